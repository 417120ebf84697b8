/*
 * Turns a release on a building into a scene load: the object's own name is the key into a small
 * table, and the number found there goes to the loading screen. The lock check runs before the
 * lookup, so nothing is loaded or logged while it returns false. A name that matches neither the
 * table nor the booth does nothing.
 */
#include "game/rides/RidesSelection.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/economy/UnlockingItems.h"
#include "game/shell/LoadingScene.h"

namespace park {

namespace {

// Building name -> the scene number of its ride.
constexpr std::array<std::pair<std::string_view, int>, 5> kRides{{
    {"FerrisWheel", 1},
    {"Chair Swing", 0},
    {"Merrygo Round", 6},
    {"Pirate Boat", 7},
    {"Roller Coaster", 10},
}};

} // namespace

void RidesSelection::onRelease() {
    if (!UnlockingItems::openOrOfferPurchase(object())) return;
    const std::string& name = object().name();
    for (const auto& [building, scene] : kRides)
        if (name == building) {
            LoadingScene::LoadScene(scene);
            return;
        }
    if (name == "Tickets Booth") engine::log::info("Tickets");
}

void RidesSelection::contract(const RidesSelection& self, engine::SceneContract& need) {
    UnlockingItems::requireOfferable(
        self.object(), need.component<engine::Collider>("a collider to be pressed on"), need);
}

} // namespace park
