/*
 * Holds the scene steps shared by the boat's two sequences. Objects are looked up by name at each
 * call and nothing is cached; when one is missing the call does nothing. contract asks for the
 * same names, and for the same layout of holders and seats that setRidersTouchable walks.
 */
#include "game/rides/PirateBoatView.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/rides/RideButtons.h"
#include "game/shell/ScreenFader.h"

namespace park::pirateboat {

void setBackButton(engine::World& world, bool on) {
    ridebuttons::setCollider(world.find("BackButton (1)"), on);
}

void setRidersTouchable(engine::World& world, bool on) {
    engine::SceneObject* boat = world.find("Boat");
    if (!boat) return;
    const engine::Transform& holders = boat->transform();
    // Both bounds matter: of six children only the first four count as seat holders, and with two
    // the loop ends before reaching past the last.
    for (int i = 0; i < kSeatHolders && i < holders.childCount(); ++i) {
        const engine::Transform& holder = *holders.child(i);
        if (holder.childCount() == 0) continue;
        // The path is boat, holder, the holder's first child as the seat, then the rider on it.
        const engine::Transform& seat = *holder.child(0);
        // Two objects on a seat are no rider; an empty seat has none.
        if (seat.childCount() == 1) ridebuttons::setCollider(&seat.child(0)->object(), on);
    }
}

void placeBoat(const engine::Ref<engine::Animator>& part, engine::vec3 place, float scale) {
    engine::Animator* animator = part.get();
    if (!animator) return;
    animator->transform().setPosition(place);
    // Only width and height change: a scale of 0.33 gives {0.33, 0.33, 1}, the depth staying at 1.
    animator->transform().setLocalScale({scale, scale, 1.0f});
}

void contract(engine::SceneContract& need) {
    need.object<engine::Collider>("BackButton (1)");
    // The seats are looked at only when the holders are all there, since child(i) would otherwise
    // reach for one that does not exist.
    if (engine::SceneObject* boat = need.object("Boat"))
        if (need.children(*boat, kSeatHolders, "the boat's seat holders"))
            for (int i = 0; i < kSeatHolders; ++i)
                need.children(boat->transform().child(i)->object(), 1, "a seat");
    need.mainCamera();
    need.single<ScreenFader>();
    need.single<SoundManager>();
    need.single<Soundsss>();
}

} // namespace park::pirateboat
