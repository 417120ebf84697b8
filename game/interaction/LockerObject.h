#pragma once

#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace park {

enum class lockerState { open = 0, close = 1 };

// A cupboard or chest that opens and closes when tapped. While closed, the items in its drop
// areas cannot be picked up, the areas take no items and, if so set, are hidden. It either
// turns about the vertical axis to an open angle or swaps an open and a closed picture.
class LockerObject : public engine::Behaviour {
    ENGINE_COMPONENT(LockerObject, engine::Behaviour)

    // The colliders of the drop areas inside the locker.
    std::vector<engine::Ref<engine::Collider>> arrayOfAreaUnderConsidration;
    bool isToHideAlsoWhenClosed = false;
    // Reacts to the player's taps itself; otherwise only other components open and close it.
    bool isWorkingIndependently = true;
    // Turns; otherwise swaps pictures.
    bool isAngleBased = true;
    // Rotation about y of the open locker, degrees.
    float rotationAngleY = 0.0f;
    engine::Ref<engine::SceneObject> OpenStateImage;
    engine::Ref<engine::SceneObject> CloseStateImage;
    // Take the pictures' bounds from their colliders instead of their sprites.
    bool isColliderBased = false;
    // Only a tap whose point test hits the picture's own collider counts.
    bool doRayCast = false;
    std::string openingSound;
    std::string closingSound;

    lockerState CurrentState() const { return currentState; }
    // Stores the state and opens or closes as a tap would, without any hit test.
    void CurrentState(lockerState value);

    void OpenTheLocker();
    void CloseTheLocker();
    void LockObjects();
    void UnlockObjects();

    // Any tap on the scene that the touch dispatcher reports (screen pixels).
    void OnTouchBegin(engine::vec3 mousePosition);
    void OnTouchEnded() {}

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    // What it needs of its scene, for validate.
    static void contract(const LockerObject& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("arrayOfAreaUnderConsidration", &LockerObject::arrayOfAreaUnderConsidration);
        v("isToHideAlsoWhenClosed", &LockerObject::isToHideAlsoWhenClosed);
        v("isWorkingIndependently", &LockerObject::isWorkingIndependently);
        v("isAngleBased", &LockerObject::isAngleBased);
        v("rotationAngleY", &LockerObject::rotationAngleY, engine::ranges::angle);
        v("OpenStateImage", &LockerObject::OpenStateImage);
        v("CloseStateImage", &LockerObject::CloseStateImage);
        v("isColliderBased", &LockerObject::isColliderBased);
        v("doRayCast", &LockerObject::doRayCast);
        v("openingSound", &LockerObject::openingSound, AssetKind::AudioClip);
        v("closingSound", &LockerObject::closingSound, AssetKind::AudioClip);
    }

private:
    void toggle();
    void setContentsUsable(bool usable);
    bool tapHitsSelf(engine::vec3 mousePosition) const;
    void turnTo(float angleY, bool unlockWhenDone);
    // Two seconds after start: the contents follow the state the locker is in by then.
    void settleContents();
    engine::Bounds boundsOf(const engine::Ref<engine::SceneObject>& image) const;

    lockerState currentState = lockerState::open;
    float defaultRotationY = 0.0f;
    // A turn is in progress.
    bool stop = false;
    engine::Bounds openStateBound;
    engine::Bounds closeStateBound;
    engine::tween::Handle turn_;
};

} // namespace park

ENGINE_ENUM_NAMES(park::lockerState, "open", "close")
