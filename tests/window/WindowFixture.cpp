// The real window on the window test's scene: a box whose pointer hooks are logged (and print
// to stdout) as "probe Box: onPress", "... onDrag", "... onRelease at (x, y)"; dragging moves
// it; the app's own pointer wiring picks the box by its collider.
#include <cstdio>
#include <memory>

#include "app/Options.h"
#include "app/Session.h"
#include "app/Trace.h"
#include "app/WindowRun.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/PaintSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace engine;

vec3 pointerInWorld() {
    const Camera* cam = Camera::main();
    // Without a main camera the pointer counts as the origin both on press and on drag, so the box
    // stays where it is.
    return cam ? cam->screenToWorld(Input::pointerPosition()) : vec3(0.0f);
}

class PointerProbe : public Behaviour {
    ENGINE_COMPONENT(PointerProbe, Behaviour)

    void onPress() override {
        // Keeps the offset from pointer to box, so the box does not jump to the pointer. Pressed
        // at (2.5, 1) with the box at (2, 1), the offset is (-0.5, 0); dragging to (4, 3) puts the
        // box at (3.5, 3).
        grab_ = transform().position() - pointerInWorld();
        say("onPress");
    }
    void onDrag() override {
        const vec3 p = pointerInWorld() + grab_;
        // Depth is taken from the box itself, so dragging changes only x and y.
        transform().setPosition({p.x, p.y, transform().position().z});
        say("onDrag");
    }
    void onRelease() override {
        const vec3 p = transform().position();
        say(fmt::format("onRelease at ({:.2f}, {:.2f})", p.x, p.y));
    }

private:
    void say(const std::string& what) const {
        log::info("probe {}: {}", object().name(), what);
        std::printf("probe %s: %s\n", object().name().c_str(), what.c_str());
        // Output to a pipe is buffered in blocks; flushing lets a reading process see each line
        // while the window is still open.
        std::fflush(stdout);
    }

    vec3 grab_{0.0f};
};

} // namespace

int main(int argc, char** argv) {
    auto parsed = park::app::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    park::app::Session session(*parsed.options);
    if (!session.ready()) return 2;
    Registry::add<PointerProbe>();
    Sprites::loadFile(PARKPLAY_TEST_FIXTURES "/art/sprites.json");
    sdl::PaintSettings::setArtFolder(PARKPLAY_FIXTURE_ART);

    // Declared outside the condition so that the trace lives until runWindow returns, and after
    // the session so that it is destroyed first.
    std::unique_ptr<park::app::Trace> trace;
    if (!parsed.options->trace.empty())
        trace = std::make_unique<park::app::Trace>(parsed.options->trace);

    if (!park::app::displayAvailable()) {
        std::printf("window fixture: no display\n");
        // Differs from the 2 returned for a session that is not ready, so a caller can tell the
        // two apart.
        return 77;
    }
    return park::app::runWindow(session);
}
