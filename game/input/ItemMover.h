#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneInstance.h"
#include "engine/render/Camera.h"

namespace park {

// Lets the player pick up the draggable item drawn in front under a finger, drags it within
// the background's height (scaled by its height in the scene) and, 0.1 s after the release,
// hands it to its own drop logic. While an item is held the camera does not pan.
class ItemMover : public engine::Behaviour, public engine::SceneInstance<ItemMover> {
    ENGINE_COMPONENT(ItemMover, engine::Behaviour)

    // The item being dragged; none when nothing is held.
    static engine::Ref<engine::SceneObject> selectedItem;
    // Where the item was, in the world, when it was picked up (after it left its holder).
    static engine::vec3 previousPosition;

    // Names of the object layers the pick test looks at.
    std::vector<std::string> interactableLayer{"InteractableObject"};
    // Cancels out of the scale by height; kept because scenes author it.
    float TopYLimit = 0.0f;
    // The world height at which a dragged item reaches maxScaling.
    float BottomYLimit = -2.0f;
    float minScaling = 0.4f;
    float maxScaling = 1.0f;

    // Tries to pick up an item under the screen pixel `mosPos`; does nothing while an item is
    // held or being released.
    void OnTouchBegin(engine::vec3 mosPos);
    void OnTouchMoved();
    void OnTouchEnded();
    // The release: 0.1 s later the held item (if any) is dropped and the pickers are free again.
    engine::Routine x();
    // The uniform scale an object's world height calls for.
    void ChangeMyScaleAccordingToWorld(engine::Transform& objectToScale) const;

    // The mask of `interactableLayer`.
    std::uint32_t interactableMask() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    static void resetStatics();

    // What it needs of its scene, for validate.
    static void contract(const ItemMover& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("interactableLayer", &ItemMover::interactableLayer);
        v("TopYLimit", &ItemMover::TopYLimit, engine::ranges::position);
        v("BottomYLimit", &ItemMover::BottomYLimit, engine::ranges::position);
        v("minScaling", &ItemMover::minScaling, engine::ranges::scale);
        v("maxScaling", &ItemMover::maxScaling, engine::ranges::scale);
    }

private:
    engine::Camera* camera();

    engine::Ref<engine::Camera> myCamera;
    engine::vec3 location{0.0f};
    bool stop = false;
    engine::vec3 offset{0.0f};
    engine::vec3 curScreenPoint{0.0f};
    engine::vec3 curPosition{0.0f};
    float screenMaxHeight = 0.0f;
};

} // namespace park
