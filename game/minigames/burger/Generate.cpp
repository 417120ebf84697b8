/*
 * Feeds the burger round with ingredients. StartGamePlay() hides the popup and makes the first
 * drop; drop() copies a random template and then schedules itself again, so the stream is a chain
 * of delayed calls. The pending call also serves as the sign that the stream is running, and the
 * chain ends when drop() finds BurgerDrag::done set.
 */
#include "game/minigames/burger/Generate.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/minigames/burger/BurgerDrag.h"

namespace park {

void Generate::onCreate() {
    if (engine::SceneObject* p = popUp.get()) p->setActive(true);
}

void Generate::StartGamePlay() {
    // A second press (a double tap) starts no second stream of ingredients.
    if (isCallPending(&Generate::drop)) return;
    // Has to come before drop(), which returns at once while the flag is set.
    BurgerDrag::done = false;
    if (engine::SceneObject* p = popUp.get()) p->setActive(false);
    drop();
}

void Generate::drop() {
    // Leaving without scheduling another call is what ends the stream.
    if (BurgerDrag::done) return;
    // 1 cheese, 2 cucumber, 3 leaf, 4 patty, 5 top bun.
    const std::array<engine::SceneObject*, 5> templates{cheese.get(), cucumber.get(), leaf.get(),
                                                        patty.get(), top.get()};
    // The upper bound is left out, so the pick is 1 to 5 and pick - 1 indexes the five templates.
    const int pick = engine::Random::range(1, 6);
    const float x = engine::Random::range(kMinX, kMaxX);
    ++sortingOrder_;
    if (engine::SceneObject* original = templates[static_cast<std::size_t>(pick - 1)]) {
        engine::SceneObject& copy = world().instantiate(*original, {x, kDropY, 0.0f},
                                                        engine::quatFromEuler(engine::vec3(0.0f)));
        if (auto* sprite = copy.getComponent<engine::SpriteRenderer>())
            sprite->setSortingOrder(sortingOrder_);
        // The templates are kept inactive, so a copy has to be switched on; its sorting order is
        // set by then.
        copy.setActive(true);
        // Where each piece falls from, for traces and replays that follow it with the tray.
        engine::log::info("burger: piece {} falls from x {:.3f}", pick, x);
    } else {
        engine::log::error("burger: ingredient {} has no template", pick);
    }
    // Also reached when a template was missing, so one gap does not stop the stream.
    callLater(&Generate::drop, kInterval);
}

void Generate::contract(const Generate& self, engine::SceneContract& need) {
    need.set(self.popUp, "popUp");
    const std::array<std::pair<const engine::Ref<engine::SceneObject>*, const char*>, 5> all{
        {{&self.cheese, "cheese"},
         {&self.cucumber, "cucumber"},
         {&self.leaf, "leaf"},
         {&self.patty, "patty"},
         {&self.top, "top"}}};
    for (const auto& [ref, name] : all)
        if (const engine::SceneObject* o = need.set(*ref, name)) {
            // An active template would itself be in play as an ingredient.
            need.require(!o->activeSelf(), std::string("the template \"") + name + "\" inactive");
            need.component<engine::SpriteRenderer>(*o, "a sprite to draw the ingredient");
            need.component<engine::RigidBody>(*o, "a body to fall by");
            need.component<engine::BoxCollider>(*o, "a box to land on the tray with");
        }
    // BurgerDrag knows the top bun by name alone; under another name it would be caught as an
    // ordinary piece.
    if (const engine::SceneObject* t = self.top.get())
        need.require(t->name() == "top", "the top bun's template named \"top\"");
}

} // namespace park
