/*
 * Runs one burger round from the tray's side. onCreate() draws the number of catches owed,
 * onCollisionBegin() sorts each falling body into a catch or a miss, and onUpdate() pays out when
 * the count reaches zero. A caught ingredient becomes a child of the tray, so the child count
 * serves as the stack's height and the last child is the stack top the next landing is measured
 * against. The static `done` marks the end for a win and a failure alike, and the dropper and the
 * flying ingredients read it too.
 */
#include "game/minigames/burger/BurgerDrag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/burger/DestroyObjects.h"
#include "game/minigames/burger/ObjDestroyer.h"

namespace park {

namespace {

constexpr const char* kBar = "Bar";
constexpr int kBarFill = 1;
// Float rounding of world positions must not turn a centre exactly on the window's edge away.
constexpr double kCatchSlack = 1e-4;
constexpr float kMissTurn = 120.0f;
constexpr float kMissSeconds = 0.5f;
constexpr float kSqueezeSeconds = 1.0f;

// The stack's height, as the tray's child count, at which it is squeezed to stay on screen.
struct Squeeze {
    int children;
    float scaleY;
};
// Heights are matched exactly, not as thresholds. A tray that starts with one child reaches 9
// after its eighth catch and keeps the 0.97 scale until it has 12.
constexpr std::array<Squeeze, 4> kSqueezes{{{9, 0.97f}, {12, 0.95f}, {14, 0.9f}, {17, 0.85f}}};

// Dropped pieces are copies, so the name with the clone suffix counts as well as the template's
// own.
bool isTopBun(const engine::SceneObject& o) {
    return o.name() == "top" || o.name() == "top(Clone)";
}

} // namespace

void BurgerDrag::onCreate() {
    // `done` is static and outlives the scene, so a value left by the last round has to be
    // cleared.
    done = false;
    // The integer range leaves out its upper bound; the + 1 lets kMaxCount itself be drawn, giving
    // 9 to 16.
    count_ = engine::Random::range(kMinCount, kMaxCount + 1);
    showCount();
    // One catch's share of the bar: with 10 owed each catch adds a tenth, and the last owed catch
    // fills it.
    forBar_ = minigame::kBarLength / static_cast<float>(count_);
    engine::log::info("{}", forBar_);
    // f_ and f1_ start from the authored collider's vertical offset and height; catchIngredient()
    // adds one step to both per catch and writes them back.
    if (auto* box = getComponent<engine::BoxCollider>()) {
        f_ = box->offset().y;
        f1_ = box->size().y;
    }
}

void BurgerDrag::onPress() {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return;
    // Keeps the distance between finger and tray, so the tray does not jump to the finger when the
    // drag starts.
    offset_ = transform().position() - cam->screenToWorld(engine::Input::pointerPosition());
}

void BurgerDrag::onDrag() {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return;
    const engine::vec3 pointer = cam->screenToWorld(engine::Input::pointerPosition());
    transform().setPosition({pointer.x + offset_.x, kTrayY, 0.0f});
}

void BurgerDrag::onUpdate() {
    if (count_ == 0) done = true;
    // Runs ahead of the early return so that the winning catch can still shrink the stack: 16
    // catches on one starting child make 17, the last entry of kSqueezes.
    squeeze();
    engine::SceneObject* win = winPanel.get();
    if (!done || paid_ || (win != nullptr && win->activeSelf())) return;
    // Paid once per tray, even if the panel were missing or hidden again.
    paid_ = true;
    if (win != nullptr) win->setActive(true);
    minigame::celebrate(world(), winParticles, ObjDestroyer::kName);
    engine::log::error("Game Completed");
    minigame::payWin("Mini Game Burger Completed ");
}

void BurgerDrag::squeeze() {
    const int children = transform().childCount();
    if (children == squeezedAt_) return;
    for (const Squeeze& s : kSqueezes)
        if (s.children == children) {
            // Once per height reached: the tween runs its second out rather than restarting.
            squeezedAt_ = children;
            engine::tween::scaleY(transform(), s.scaleY, kSqueezeSeconds);
        }
}

void BurgerDrag::onCollisionBegin(engine::Collider& other) {
    engine::SceneObject& ingredient = other.object();
    // Ingredients already caught have lost their body, so they are passed over here.
    if (ingredient.getComponent<engine::RigidBody>() == nullptr) return;
    const engine::Transform& tray = transform();
    const int n = tray.childCount();
    // The window follows the top piece, not the tray's middle, so a stack built askew moves it.
    // With the top at x 25.00, a piece at 25.15 is caught and one at 25.30 is missed.
    const float topX = n > 0 ? tray.child(n - 1)->position().x : tray.position().x;
    const double gap = std::abs(static_cast<double>(ingredient.transform().position().x) - topX);
    if (gap <= kCatchWindow + kCatchSlack)
        catchIngredient(ingredient);
    else
        miss(ingredient, topX);
}

void BurgerDrag::catchIngredient(engine::SceneObject& ingredient) {
    engine::World& w = world();
    // Without body and box the piece stops falling and colliding; the tray's own box grows below
    // to stand in for it.
    if (auto* body = ingredient.getComponent<engine::RigidBody>()) w.destroyNow(body);
    if (auto* box = ingredient.getComponent<engine::BoxCollider>()) w.destroyNow(box);
    // A caught ingredient is part of the burger now: the end of the game leaves it on the tray.
    if (auto* fleeting = ingredient.getComponent<DestroyObjects>()) w.destroyNow(fleeting);
    // onCollisionBegin() takes the last child for the stack top, so the new piece must come after
    // the earlier ones.
    ingredient.transform().setParent(&transform(), true);

    if (AudioSounds* clips = AudioSounds::instance.get()) playEffect(clips->itemdrop1);
    // Tested before the count goes down: a top bun caught as the last owed piece, with count_
    // still 1, fails the round. The bookkeeping below runs even then.
    if (isTopBun(ingredient) && count_ != 0) fail();

    // The offset step is half the size step: the bottom edge moves by 0.1278044 - 0.2556088 / 2 =
    // 0, and the top rises by 0.2556088.
    f_ += kOffsetStep;
    f1_ += kSizeStep;
    if (auto* box = getComponent<engine::BoxCollider>()) {
        box->setOffset({box->offset().x, f_});
        box->setSize({box->size().x, f1_});
    }
    if (count_ != 0) {
        growBar();
        --count_;
    }
    showCount();
}

void BurgerDrag::miss(engine::SceneObject& ingredient, float stackTopX) {
    // As a trigger the piece no longer rests on the stack and can drop past it.
    if (auto* box = ingredient.getComponent<engine::BoxCollider>()) box->setTrigger(true);
    const bool right = ingredient.transform().position().x > stackTopX;
    engine::tween::rotate(ingredient.transform(), {0.0f, 0.0f, right ? -kMissTurn : kMissTurn},
                          kMissSeconds);
}

void BurgerDrag::growBar() {
    engine::SpriteRenderer* fill = minigame::barFill(world(), kBar, kBarFill);
    if (fill == nullptr) return;
    // The fill's own height is the running total; a negative one counts as empty.
    fill->size = {minigame::kBarWidth, std::max(fill->size.y, 0.0f) + forBar_};
}

void BurgerDrag::showCount() {
    if (engine::ui::Text* text = counter.get()) text->text = std::to_string(count_);
}

void BurgerDrag::fail() {
    engine::Time::setScale(0.0f);
    done = true;
    if (engine::SceneObject* panel = failPanel.get()) panel->setActive(true);
    // onUpdate() takes `done` with paid_ still false for a win, so the tray must stop updating
    // after a failure.
    object().setActive(false);
    minigame::reportFail("Mini Game Burger Fail");
}

void BurgerDrag::next12() {
    minigame::leave(world());
}

void BurgerDrag::LoadMain() {
    minigame::leave(world());
}

void BurgerDrag::Retry() {
    minigame::retry(kSceneNumber, "Mini Game Burger Again");
}

void BurgerDrag::contract(const BurgerDrag& self, engine::SceneContract& need) {
    need.set(self.failPanel, "failPanel");
    need.set(self.winPanel, "winPanel");
    need.require(!self.winParticles.empty(), "\"winParticles\" for the win celebration");
    for (const auto& p : self.winParticles)
        need.set(p, "winParticles");
    need.set(self.counter, "counter");
    need.component<engine::BoxCollider>("a box collider that catches the ingredients");
    // The tray then also passes for a non-ingredient in the body test of onCollisionBegin().
    need.require(self.object().getComponent<engine::RigidBody>() == nullptr,
                 "no RigidBody: the tray is moved by the finger, not by physics");
    need.require(self.transform().childCount() > 0, "a child under the stack (the bottom bun)");
    need.mainCamera();
    need.single<AudioSounds>();
    if (engine::SceneObject* bar = need.object(kBar))
        if (need.children(*bar, kBarFill + 1, "the bar's fill at child 1"))
            if (auto* fill = need.component<engine::SpriteRenderer>(
                    bar->transform().child(kBarFill)->object(), "the bar's fill"))
                need.require(fill->drawMode != engine::SpriteRenderer::DrawMode::Simple,
                             "the bar's fill drawn sliced or tiled, so that its size grows");
    need.object(ObjDestroyer::kName);
}

} // namespace park
