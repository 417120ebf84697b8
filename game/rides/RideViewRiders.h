#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace park {

// The Ferris wheel's ride view turns a wheel of its own, far from the one the cast boarded:
// whenever the view is shown, each of its cabins shows the face of whoever sits in the
// boarding wheel's cabin of the same number (and nobody where that cabin is empty).
class RideViewRiders : public engine::Behaviour {
    ENGINE_COMPONENT(RideViewRiders, engine::Behaviour)

    // The boarding wheel's cabins, cabin by cabin; a character anywhere inside one rides it.
    std::vector<engine::Ref<engine::Transform>> cabins;
    // In the ride view's cabins (drawn like the boarding ones), in the same order: the face to
    // show, with children named after the character's head parts ("HairBack", "Head", "Hair"),
    // each with a sprite renderer. It goes where the rider's head is in the boarding cabin.
    std::vector<engine::Ref<engine::SceneObject>> faces;
    // How far above a seated character's feet its head's picture is centred, at its own size.
    float headHeight = 1.35f;

    void onEnable() override;
    // Fills the faces from the cabins as they are now.
    void refresh();

    static void contract(const RideViewRiders& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("cabins", &RideViewRiders::cabins);
        v("faces", &RideViewRiders::faces);
        v("headHeight", &RideViewRiders::headHeight);
    }
};

} // namespace park
