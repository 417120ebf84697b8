/*
 * Turns first landings into progress and progress into a win. A landing rearms the ball's jump
 * through `BallJump::check` and widens a bar whose width all platforms share in a static. Each
 * platform polls that width every frame, and the first to find it full runs the win, with the
 * static `oneTime` turning the others away. The panel buttons clear both statics before leaving
 * the scene.
 */
#include "game/minigames/avoidbomb/Platforms.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/economy/CoinSystem.h"
#include "game/minigames/avoidbomb/BallJump.h"
#include "game/minigames/flow/MiniGameFlow.h"

namespace park {

namespace {

// Passes null through, so `bar()` can chain two steps down from the camera and test only the last
// result.
engine::Transform* firstChild(engine::Transform* t) {
    return t && t->childCount() > 0 ? t->child(0) : nullptr;
}

} // namespace

// Statics outlive the scene, so each platform clears them on creation; a width left from an
// earlier round would count towards this one.
void Platforms::onCreate() {
    barFloat = 0.0f;
    oneTime = false;
}

engine::SpriteRenderer* Platforms::bar() const {
    engine::SceneObject* cam = camera.get();
    engine::Transform* holder = firstChild(cam ? &cam->transform() : nullptr);
    engine::Transform* fill = firstChild(holder);
    return fill ? fill->object().getComponent<engine::SpriteRenderer>() : nullptr;
}

void Platforms::onCollisionBegin(engine::Collider&) {
    if (i_ != 0) return; // only a platform's first landing counts
    // A lost game grows no bar: a ball landing while its fail panel is due cannot win.
    if (const BallJump* controller = BallJump::instance.get(); controller && controller->failed())
        return;
    BallJump::check = true;
    // The shared width grows even when no bar can be drawn, so a missing sprite does not block the
    // win. Three landings on different platforms give 1.617, while a second landing on one of them
    // adds nothing.
    barFloat += kBarStep;
    if (engine::SpriteRenderer* fill = bar()) fill->size = {barFloat, fill->size.y};
    ++i_;
}

void Platforms::onUpdate() {
    if (barFloat >= minigame::kBarLength) win();
}

void Platforms::win() {
    // This stands before the `oneTime` test, so it repeats for as long as the bar is full; hiding
    // hidden buttons changes nothing.
    avoidbomb::hideJumpButtons(canvas.get());
    if (oneTime) return;
    engine::log::info("Single Call");
    // Set before the celebration and the payment, so another platform that sees the full bar in
    // the same frame cannot pay a second time.
    oneTime = true;
    if (engine::SceneObject* shown = next.get()) shown->setActive(true);
    minigame::celebrate(world(), levelWinParticles, "Sounds");
    minigame::payWin("Mini Game Bomb Completed ");
}

void Platforms::next12() {
    leaveWon();
}

void Platforms::LoadMain() {
    leaveWon();
}

void Platforms::leaveWon() {
    oneTime = false;
    // The scene stays up until the loading screen takes over: a bar left full would win, and
    // pay, again in those frames.
    barFloat = 0.0f;
    avoidbomb::logLeaving(minigame::returnSceneNumber());
    minigame::leave(world());
}

void Platforms::contract(const Platforms& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to land on");
    need.single<CoinSystem>();
    need.object("Sounds");
    if (const engine::SceneObject* cam = need.set(self.camera, "camera")) {
        // Each level is checked for a child before `child(0)` is read, so an incomplete camera is
        // reported instead of followed.
        if (need.children(*cam, 1, "the progress bar's holder as child 0")) {
            const engine::SceneObject& holder = cam->transform().child(0)->object();
            if (need.children(holder, 1, "the progress bar as child 0"))
                need.component<engine::SpriteRenderer>(holder.transform().child(0)->object(),
                                                       "the progress bar's fill");
        }
    }
    need.set(self.next, "next");
    if (const engine::SceneObject* ui = need.set(self.canvas, "canvas"))
        need.children(*ui, 2, "the two jump buttons first");
}

} // namespace park
