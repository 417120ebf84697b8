#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Interactable.h"

namespace park {

// A pair of shoes standing for one shoe variant: its two children are the two shoes. Dropped
// on a character it fits, the two swap pairs (in the panel too); dropped where nothing takes
// it, it stays where it was let go.
class ShoeAttacher : public Interactable {
    ENGINE_COMPONENT(ShoeAttacher, Interactable)

    // Indexed like the characters' two shoe arrays.
    std::vector<std::string> arrayOfShoeTexture1;
    std::vector<std::string> arrayOfShoeTexture2;
    int currentIndexHolding = 0;
    std::string targetObjectTag;
    // Authored like a cloth's; nothing reads it.
    std::vector<std::string> arrayOfunFoldedTextures;

    void InteractedWith() override;
    void GoToGround();
    // Stands for `index` from now on (a restored scene).
    void holdVariant(int index);

    void onStart() override;

    static void contract(const ShoeAttacher& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("arrayOfShoeTexture1", &ShoeAttacher::arrayOfShoeTexture1, AssetKind::Sprite);
        v("arrayOfShoeTexture2", &ShoeAttacher::arrayOfShoeTexture2, AssetKind::Sprite);
        v("currentIndexHolding", &ShoeAttacher::currentIndexHolding, engine::ranges::count);
        v("targetObjectTag", &ShoeAttacher::targetObjectTag);
        v("arrayOfunFoldedTextures", &ShoeAttacher::arrayOfunFoldedTextures, AssetKind::Sprite);
    }

private:
    // The start place as a world position.
    engine::vec3 startPlace() const;

    engine::Ref<engine::SpriteRenderer> mySpriteRenderer1;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer2;
};

} // namespace park
