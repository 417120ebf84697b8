#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace park {

class PlacingObjectData;

// A draggable pretend-play item. The item mover picks it up; when the player lets go, its drop
// logic (InteractedWith) finds where it lands: a free point of one of its drop areas that it
// touches, inside such an area without points, where it lies if that is ground, an area or the
// ground straight below, or else back at its start place.
//
// Its parts are the sprite renderers and sprite meshes of the item and its descendants; their
// sorting layer and order change together, keeping their offsets.
class Interactable : public engine::Behaviour {
    ENGINE_COMPONENT(Interactable, engine::Behaviour)

    // Handler shapes of OnTouchDown and OnTouchEnded.
    using OnTocuhStart = void();
    using OnTocuhEnded = void();

    // The colliders of the drop areas this item may land in.
    std::vector<engine::Ref<engine::Collider>> arrayOfAreasToCollideWith;
    bool isAllowToDrag = true;
    // Landing on neither area nor ground: look straight below (else fall to the ground below).
    bool isCheckDownwards = true;
    // Cleared while an item placed onto this one drives this one's animation.
    bool isAllowToChangeAnimation = true;
    std::string animationToTrigger;
    // Authored; nothing reads it.
    bool isAllowToResetAnimationOnTouch = true;
    std::string tappingSound;
    std::vector<std::string> arrayOfObjectPlacedSounds;
    // The item's own placed sound loops on its own source.
    bool isLoopType = false;
    float ClipVolume = 0.5f;

    engine::Ref<engine::AudioSource> myAudioSource;
    engine::vec3 originalScale{1.0f};
    engine::vec3 originalPosition{0.0f};
    engine::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The drop area (or item) this one last landed on; its animation and loop are undone at
    // the next pick-up.
    engine::Ref<engine::SceneObject> lastInteractedWithObject;

    engine::Event<> OnTouchDown;
    engine::Event<> OnTouchEnded;

    // What an item with its own drop logic may do differently; the defaults are an item's.
    struct Landing {
        bool downward = false;
        // The place's placed sound, or the item's own.
        bool sound = true;
        // By the near rule an item takes the point's scale (1), not its own.
        bool unitScaleNear = true;
        // The place's shrink-and-reset, and the item's animationToTrigger.
        bool itemRules = true;
        // The place's clip plays on the item's topmost ancestor, not on the item.
        bool clipOnTopmost = false;
        // The place is remembered in lastInteractedWithObject.
        bool remember = true;
    };

    // The drop logic, run 0.1 s after the release.
    virtual void InteractedWith();
    // The point of area `Index` this item should take: the one it already sits on, else the
    // nearest free one (lower index on ties); -1 when every point is taken.
    int FindNearestAvailableChildPointInArea(int Index);
    // The place's sounds first (looping on `mySource` when `isLoop`), else the item's own.
    void PlayARandomPlaceOrItemSound(const std::vector<std::string>& PODSounds, bool isLoop,
                                     engine::AudioSource* mySource);
    void DetectNearestGround(bool onGround);
    // Back to the start place at once. A start point another item has taken meanwhile is not
    // shared: the item takes the nearest free point of that place, or the floor below it; with
    // no floor below either, it stays on its start point.
    void ResetMe();
    void StartAction();
    void EndAction();
    // Scale and drawing order from the item's height: lower items draw in front.
    void ChangeMySortingOrderAccordingToWorld();
    // Of the item's parts; 0 for an item without parts.
    int GetLowesetSortingOrder() const;
    int GetHighestSortingOrder() const;
    // Moves every part to `sortingOrderLayer`, the lowest part to order `l`, keeping offsets.
    void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
    void PlayLoopSound();
    void StopLoopSound();

    // The sprite renderers and sprite meshes of the item and its descendants, in hierarchy
    // order; those on active objects only when asked.
    std::vector<engine::Renderer*> parts(bool activeOnly = false) const;
    // Ends a landing still in progress (slide, shrink-and-reset), so that a finger or a
    // generator that takes the item is not fought by it.
    void stopLanding();

    void onCreate() override;
    void onStart() override;

    // What it needs of its scene, for validate.
    static void contract(const Interactable& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("arrayOfAreasToCollideWith", &Interactable::arrayOfAreasToCollideWith);
        v("isAllowToDrag", &Interactable::isAllowToDrag);
        v("isCheckDownwards", &Interactable::isCheckDownwards);
        v("isAllowToChangeAnimation", &Interactable::isAllowToChangeAnimation);
        v("animationToTrigger", &Interactable::animationToTrigger, AssetKind::AnimationClip);
        v("isAllowToResetAnimationOnTouch", &Interactable::isAllowToResetAnimationOnTouch);
        v("tappingSound", &Interactable::tappingSound, AssetKind::AudioClip);
        v("arrayOfObjectPlacedSounds", &Interactable::arrayOfObjectPlacedSounds,
          AssetKind::AudioClip);
        v("isLoopType", &Interactable::isLoopType);
        v("ClipVolume", &Interactable::ClipVolume);
    }

protected:
    // Landing rules shared with the items that bring their own drop logic. The near rule is the
    // one for an area the item touches; the downward rule for one found straight below.
    void landOnPoint(PlacingObjectData& area, int point, bool downward);
    void landInside(PlacingObjectData& area, bool downward);
    void landOnPoint(PlacingObjectData& area, int point, const Landing& how);
    void landInside(PlacingObjectData& area, const Landing& how);
    // Switches this item's own animator to `state`; an item without one is reported.
    void playOwnAnimation(const std::string& state);
    // The same on the animator of the item's topmost ancestor (the item itself at the root).
    void playTopmostAnimation(const std::string& state);

    engine::Ref<engine::Transform> initParent;
    int initSortingOrder = 0;
    bool initAllowToDrag = true;

private:
    engine::Transform* homePoint(bool& toGround) const;
    // Which listed area a hit collider stands for, tried in list order; true once landed.
    bool tryArea(engine::Collider& hit, bool downward, bool& groundSeen);

    // Width of the first sprite; a quarter of it is the radius of the landing test.
    float boundsArea = 0.25f;
};

} // namespace park
