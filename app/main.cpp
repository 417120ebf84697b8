// parkplay: the game in a window, headless, or checking its content.
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/Options.h"
#include "app/ReplayRunner.h"
#include "app/ReplayScript.h"
#include "app/Session.h"
#include "app/Trace.h"
#include "app/WindowRun.h"
#include "engine/ads/AdServices.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace park::app;

// Where a play without a display leaves what it saw.
constexpr const char* kHeadlessPlayFolder = "out/play";

// What the window's test-ad layer draws: the simulated ad showing now, if any.
engine::sdl::AdLayer::StateProvider adState(engine::ads::AdServices& ads) {
    return [&ads] {
        engine::sdl::AdState state;
        if (auto view = ads.overlay().current()) {
            state.showing = true;
            state.kind = engine::ads::kindName(view->kind);
            state.secondsLeft = view->closeAvailable ? 0.0f : view->secondsLeft;
        }
        return state;
    };
}

int playReplay(Session& session, const Options& options, Trace* trace, bool inWindow) {
    std::string unreadable;
    const std::string text = readReplayFile(options.replay, unreadable);
    if (!unreadable.empty()) {
        std::fprintf(stderr, "replay %s: %s\n", options.replay.c_str(), unreadable.c_str());
        return 2;
    }
    const ReplayScript script = ReplayScript::parse(text);
    if (script.error) {
        std::fprintf(stderr, "replay %s: %s\n", options.replay.c_str(),
                     script.error->text().c_str());
        return 2;
    }
    if (inWindow) return runReplayInWindow(session, script, trace);
    ReplayRunner runner(session, script, trace);
    runner.setLastFrameFile(options.screenshot);
    return runner.run();
}

int playHeadless(Session& session, const Options& options, Trace* trace,
                 const std::string& screenshot) {
    if (!session.start(session.firstScene())) return 2;
    const double seconds = options.seconds.value_or(5.0);
    const auto frames = static_cast<long>(std::llround(seconds / session.frameTime()));
    long played = 0;
    // The game may leave before the time is up (the exit popup's yes): the run ends there, well.
    while (played < frames && !session.quitRequested()) {
        session.frame();
        ++played;
    }
    if (session.quitRequested()) session.world().quit();
    int status = 0;
    if (!screenshot.empty() && !session.screenshot(screenshot)) status = 1;
    if (trace) {
        trace->finish(session.world(), session.analyticsLines(), session.deviceLines(),
                      session.adsLines());
        trace->writeJson("state.json", stateDump(session.world(), session.dumpSources()));
    }
    std::printf("parkplay: played \"%s\" for %ld frames%s\n",
                session.world().scene().name().c_str(), played,
                session.quitRequested() ? " (the game quit)" : "");
    return status;
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    Options options = *parsed.options;

    // Without a display a play goes on headless and keeps its trace and a screenshot; a replay
    // simply plays headless.
    const bool replay = !options.replay.empty();
    const bool shown = !options.headless && !options.validate && displayAvailable();
    const bool windowed = !options.headless && !replay && !options.validate;
    const bool fallback = windowed && !shown;
    if (fallback) {
        if (options.trace.empty()) options.trace = std::string(kHeadlessPlayFolder) + "/trace";
        if (options.screenshot.empty())
            options.screenshot = std::string(kHeadlessPlayFolder) + "/screenshot.png";
        std::printf("parkplay: no display here; playing headless, with the trace and a "
                    "screenshot in %s/\n",
                    kHeadlessPlayFolder);
    }

    Session session(options);
    if (!session.ready()) return 2;
    if (options.validate) return session.validate();

    std::unique_ptr<Trace> trace;
    if (!options.trace.empty()) {
        trace = std::make_unique<Trace>(options.trace);
        if (!trace->ok()) return 2;
        session.world().module<engine::SceneManager>().sceneActivated.add(trace.get(),
                                                                          &Trace::onSceneActivated);
    }
    auto& ads = session.world().module<engine::ads::AdServices>();
    if (replay) {
        if (shown) showAdsWith(adState(ads), [] {});
        return playReplay(session, options, trace.get(), shown);
    }
    if (windowed && !fallback) {
        // In a window the player closes a simulated ad; it shows as the test-ad layer.
        auto settings = ads.overlay().settings();
        settings.autoCloseSeconds.reset();
        ads.overlay().setSettings(settings);
        showAdsWith(adState(ads), [&ads] { ads.overlay().close(); });
        const int status = runWindow(session);
        // The trace of a played window ends as a headless one does: what the player left.
        if (trace) {
            trace->finish(session.world(), session.analyticsLines(), session.deviceLines(),
                          session.adsLines());
            trace->writeJson("state.json", stateDump(session.world(), session.dumpSources()));
        }
        return status;
    }
    return playHeadless(session, options, trace.get(), options.screenshot);
}
