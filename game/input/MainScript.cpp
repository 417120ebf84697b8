#include "game/input/MainScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/input/UiPointer.h"
#include "game/shell/Navigate.h"

namespace park {

float MainScript::maxHeightFromCenter = 0.0f;

namespace {

// Hundredths of a stored height, cut toward zero, in a range that cannot overflow.
std::int64_t hundredths(float v) {
    const double x = std::trunc(100.0 * static_cast<double>(v));
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (!(x >= lo)) return static_cast<std::int64_t>(lo); // NaN too
    return static_cast<std::int64_t>(std::min(x, hi));
}

} // namespace

int MainScript::depthOrderOf(float y) {
    const std::int64_t d = std::abs(hundredths(maxHeightFromCenter) - hundredths(y));
    return static_cast<int>(std::min<std::int64_t>(d, std::numeric_limits<int>::max()));
}
engine::Event<engine::vec3> MainScript::OnMouseDown;
engine::Event<> MainScript::OnMouseMoved;
engine::Event<> MainScript::OnMouseEnded;

void MainScript::onCreate() {
    instance = this;
    // Entering a pretend-play scene lets the next loading screen show its full-screen ad.
    Navigate::adschecking = false;
}

void MainScript::onEnable() {
    // Enabling runs before any first-frame start, so readers that copy the value at start see it.
    const auto* bg =
        bgTransform ? bgTransform->object().getComponent<engine::SpriteRenderer>() : nullptr;
    if (!bg) {
        engine::log::error("MainScript on \"{}\": bgTransform has no sprite renderer",
                           object().path());
        return;
    }
    maxHeightFromCenter = 0.5f * bg->bounds().size().y;
}

void MainScript::onUpdate() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::touch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // Only the begin is filtered: a touch begun on the UI still reports its moves and end.
        if (pointerClaimedByUi()) return;
        OnMouseDown.raise(engine::vec3(touch.position, 0.0f));
        break;
    case engine::TouchPhase::Moved:
        OnMouseMoved.raise();
        break;
    case engine::TouchPhase::Ended:
        OnMouseEnded.raise();
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

void MainScript::resetStatics() {
    resetInstance();
    maxHeightFromCenter = 0.0f;
    OnMouseDown.clear();
    OnMouseMoved.clear();
    OnMouseEnded.clear();
}

void MainScript::contract(const MainScript& self, engine::SceneContract& need) {
    need.single<MainScript>();
    if (const engine::Transform* bg = need.set(self.bgTransform, "bgTransform"))
        need.component<engine::SpriteRenderer>(bg->object(), "the scene's extent");
}

} // namespace park
