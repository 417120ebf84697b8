#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/ReplayRunner.h"
#include "app/ReplayScript.h"
#include "app/Session.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/MixerAudioBackend.h"
#include "engine/platform/sdl/PaintSettings.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/platform/sdl/Window.h"
#include "engine/scene/Content.h"

namespace park::app {
namespace {

constexpr float kFirstFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 1.0f / 15.0f;

// The pictures built from content/art: beside the executable's folder in a build tree, else
// where this build put them. A folder set beforehand (a test's) is kept.
void findArt() {
    namespace fs = std::filesystem;
    if (!engine::sdl::PaintSettings::artFolder().empty()) return;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path().parent_path() / "content" / "art";
        if (fs::is_directory(beside, ec)) {
            engine::sdl::PaintSettings::setArtFolder(beside);
            return;
        }
    }
    engine::sdl::PaintSettings::setArtFolder(PARKPLAY_BUILT_ART_DIR);
}

// Sounds on the mixer: synthesised at build time beside the built pictures.
void useMixer(engine::World& world) {
    std::filesystem::path sounds = engine::sdl::PaintSettings::artFolder().parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(sounds / "sounds", ec)) sounds = engine::Content::root();
    if (auto audio = engine::sdl::MixerAudioBackend::open(sounds))
        world.module<engine::AudioSystem>().setBackend(std::move(audio));
}

struct AdHook {
    engine::sdl::AdLayer::StateProvider state;
    std::function<void()> onClose;
};

AdHook& adHook() {
    static AdHook hook;
    return hook;
}

} // namespace

void showAdsWith(engine::sdl::AdLayer::StateProvider state, std::function<void()> onClose) {
    adHook() = {std::move(state), std::move(onClose)};
}

bool displayAvailable() {
    return engine::sdl::Window::displayAvailable();
}

int runWindow(Session& session) {
    findArt();
    const Options& options = session.options();
    engine::sdl::WindowOptions wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    engine::sdl::Window window(wo);
    if (!window.isOpen()) {
        std::fprintf(stderr, "parkplay: the window cannot open; try --headless\n");
        return 1;
    }
    if (adHook().state) window.ads().set(adHook().state, adHook().onClose);
    engine::World& world = session.world();
    window.attachInput(world.module<engine::Input>());
    // Before the scene starts, so that sounds played on its start are heard.
    useMixer(world);
    if (!session.start(session.firstScene())) return 2;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double played = 0.0;
    float dt = kFirstFrame;
    while (window.pumpEvents()) {
        window.layout();
        session.setFrameTime(dt);
        session.frame();
        window.present(world);
        played += dt;
        if (session.quitRequested()) {
            world.quit();
            break;
        }
        if (options.seconds && played >= *options.seconds) break;
        const auto now = Clock::now();
        dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, kLongestFrame);
        last = now;
    }
    if (!options.screenshot.empty() && !saveScreenshot(session, options.screenshot)) return 1;
    return 0;
}

int runReplayInWindow(Session& session, const ReplayScript& script, Trace* trace) {
    findArt();
    // The replay's screen, not the window's: the run is the one headless plays, only shown.
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    if (const ReplayCommand* screen = script.setting("screen")) {
        width = static_cast<int>(screen->numbers[0]);
        height = static_cast<int>(screen->numbers[1]);
    }
    engine::sdl::WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.fullscreen = session.options().fullscreen;
    wo.title = "parkplay replay";
    engine::sdl::Window window(wo);
    if (!window.isOpen()) {
        std::fprintf(stderr, "parkplay: the window cannot open; try --headless\n");
        return 2;
    }
    engine::Screen::setSize(width, height);
    // The ads show as they play headless; the viewer cannot close one.
    if (adHook().state) window.ads().set(adHook().state, [] {});
    // The replay's scripted input stays the input: the window's own events only close it.
    useMixer(session.world());

    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    ReplayRunner runner(session, script, trace);
    runner.setLastFrameFile(session.options().screenshot);
    runner.setAfterFrame([&] {
        if (!window.pumpEvents()) return false;
        window.layout();
        engine::Screen::setSize(width, height);
        window.present(session.world());
        due += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(session.frameTime()));
        const auto now = Clock::now();
        if (due > now)
            std::this_thread::sleep_until(due);
        else if (now - due > std::chrono::milliseconds(250))
            due = now; // fell far behind (a slow machine): go on from here, not in a rush
        return true;
    });
    return runner.run();
}

bool saveScreenshot(Session& session, const std::string& path) {
    findArt();
    return engine::sdl::saveScreenshot(session.world(), path, engine::Screen::width(),
                                       engine::Screen::height());
}

} // namespace park::app
