// parkplay: the game in a window, headless, or checking its content.
#include <cmath>
#include <cstdio>

#include "app/Options.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    auto parsed = park::app::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    const park::app::Options& options = *parsed.options;
    park::app::Session session(options);
    if (!session.ready()) return 2;
    if (options.validate) return session.validate();

    if (!options.headless)
        std::printf("parkplay: no window yet in this build; playing headless (--headless)\n");
    if (!session.start(session.firstScene())) return 2;
    const double seconds = options.seconds.value_or(5.0);
    const auto frames = static_cast<long>(std::llround(seconds / session.frameTime()));
    for (long i = 0; i < frames; ++i)
        session.frame();
    std::printf("parkplay: played \"%s\" for %ld frames\n", session.world().scene().name().c_str(),
                frames);
    return 0;
}
