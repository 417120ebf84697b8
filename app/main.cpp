// parkplay: the game in a window, headless, or checking its content.
#include <cmath>
#include <cstdio>

#include "app/Options.h"
#include "app/Session.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    auto parsed = park::app::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    const park::app::Options& options = *parsed.options;
    park::app::Session session(options);
    if (!session.ready()) return 2;
    if (options.validate) return session.validate();

    // A window when there is a display (app/WindowRun.h); otherwise headless.
    if (!options.headless && park::app::displayAvailable()) return park::app::runWindow(session);
    if (!options.headless) std::printf("parkplay: no display; playing headless (--headless)\n");
    if (!session.start(session.firstScene())) return 2;
    const double seconds = options.seconds.value_or(5.0);
    const auto frames = static_cast<long>(std::llround(seconds / session.frameTime()));
    for (long i = 0; i < frames; ++i)
        session.frame();
    std::printf("parkplay: played \"%s\" for %ld frames\n", session.world().scene().name().c_str(),
                frames);
    if (!options.screenshot.empty() && !park::app::saveScreenshot(session, options.screenshot))
        return 1;
    return 0;
}
