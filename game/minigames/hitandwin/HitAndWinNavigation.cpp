/*
 * A press looks up the active scene's name and the button's own name in a fixed table and loads
 * the scene number found. Without a matching row it logs an error and loads nothing.
 */
#include "game/minigames/hitandwin/HitAndWinNavigation.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/shell/LoadingScene.h"

namespace park {

namespace {

struct Route {
    std::string_view scene;
    std::string_view button;
    int to;
};

// The button's name alone does not decide: "restart" leads to 3 from "Hit & Win" but to 2 from
// "Hammer Hit".
constexpr std::array<Route, 4> kRoutes{{
    {"Hit & Win", "restart", 3},
    {"Hit & Win", "forward", 5},
    {"Hammer Hit", "restart", 2},
    {"Hammer Hit", "forward", 0},
}};

} // namespace

std::optional<int> HitAndWinNavigation::destination(std::string_view scene,
                                                    std::string_view button) {
    // Both names must match exactly, so renaming a scene or a button needs its row changed too.
    for (const Route& r : kRoutes)
        if (r.scene == scene && r.button == button) return r.to;
    return std::nullopt;
}

void HitAndWinNavigation::onPress() {
    const std::string& scene = world().scene().name();
    if (const auto to = destination(scene, object().name()))
        LoadingScene::LoadScene(*to);
    else
        engine::log::error("\"{}\" leads nowhere from \"{}\"", object().name(), scene);
}

void HitAndWinNavigation::contract(const HitAndWinNavigation& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    const std::string& name = self.object().name();
    // Only the name is tested here; a scene without a route shows up at the press.
    need.require(name == "restart" || name == "forward",
                 "to sit on an object named \"restart\" or \"forward\"");
}

} // namespace park
