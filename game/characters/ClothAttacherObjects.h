#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Interactable.h"

namespace park {

// A cloth item standing for one dress variant. Dropped on a character it fits, the two swap:
// the character wears this variant and the item becomes the one the character wore, folded,
// and falls to the floor. Elsewhere it lands like any item, and hangs unfolded where an area
// with Unfolded takes it.
class ClothAttacherObjects : public Interactable {
    ENGINE_COMPONENT(ClothAttacherObjects, Interactable)

    // Indexed like the characters' dresses.
    std::vector<std::string> arrayOfFoldedTextures;
    int currentIndexHolding = 0;
    // Tag of the characters this cloth fits.
    std::string targetObjectTag;
    std::vector<std::string> arrayOfunFoldedTextures;

    void InteractedWith() override;
    // Falls to the nearest object tagged "Ground" and re-sorts where it lands.
    void GoToGround();
    // Shows the unfolded look.
    void open();
    // Stands for `index` from now on, folded or, hanging on an area that unfolds, unfolded
    // (a restored scene).
    void holdVariant(int index);

    void onStart() override;

    static void contract(const ClothAttacherObjects& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("arrayOfFoldedTextures", &ClothAttacherObjects::arrayOfFoldedTextures, AssetKind::Sprite);
        v("currentIndexHolding", &ClothAttacherObjects::currentIndexHolding, engine::ranges::count);
        v("targetObjectTag", &ClothAttacherObjects::targetObjectTag);
        v("arrayOfunFoldedTextures", &ClothAttacherObjects::arrayOfunFoldedTextures,
          AssetKind::Sprite);
    }

private:
    // Back to the start place.
    void ResetMe();
    // On a point of a listed area: the near rule sounds, may use the cloth up and plays the
    // place's clip on whatever carries the point; the downward rule is silent.
    void placeOnPoint(PlacingObjectData& area, int point, bool downward);
    // The start place as a world position.
    engine::vec3 startPlace() const;
    // The picture of the held variant from `sprites`, with the collider fitted to it.
    void showVariant(const std::vector<std::string>& sprites);
    void fitCollider();

    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
};

} // namespace park
