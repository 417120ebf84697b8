#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colored.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinBinding.h"
#include "engine/render/SkinSettings.h"
#include "engine/render/SpriteLookup.h"

namespace engine {

struct Sprite;

// A skinned picture. Without bones it is drawn rigidly: its sprite at its own size around the
// pivot, moved by its object only. With bones its rectangle is split into `grid` cells whose
// corners follow the bones by their `weights` (given, or from each corner's distance to each
// bone's segment, a bone running to its first child), from the bind pose: the pose of the mesh
// and its bones when its settings were applied (a scene loaded, an object copied), before any
// animation. Settings that cannot be skinned are logged once, naming the object and the
// setting, and the mesh is drawn rigidly. A type of its own so that scenes, animation tracks and
// draw-order rules can tell it from a plain sprite.
class SpriteMesh : public Renderer, public Colored {
    ENGINE_COMPONENT(SpriteMesh, Renderer)

    std::vector<Ref<Transform>> bones;
    MeshGrid grid;
    // One list of up to four [boneIndex, weight] pairs per grid vertex, bottom row first, left
    // to right; normalised at bind. Empty: automatic.
    std::vector<std::vector<BoneWeight>> weights;

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteByName(std::string_view name) override;
    bool hasSprite() const override { return true; }
    const Sprite* sprite() const;

    vec4 color() const override { return color_; }
    void setColor(vec4 color) override { color_ = color; }

    // Takes the bind pose now from the bones and the mesh as they stand. Code that builds or
    // changes a mesh's bones, grid or weights calls it (a mesh never bound binds on its first
    // draw).
    void bindPose();
    // Bound to its bones and drawn through them (false without bones or with a fault).
    bool isSkinned() const;
    // The weights of one grid vertex as the mesh uses them (normalised, or automatic); empty
    // when it is not skinned.
    std::vector<BoneWeight> vertexWeights(int index) const;

    Bounds bounds() const override;
    bool fillDrawItem(DrawItem& item) const override;

    void onEnable() override;
    // Binds again only when the bones, grid or weights differ from the bound ones, so settings
    // applied again later (a restore) never take an animated pose for the bind pose.
    void onSettingsApplied() override;

    static void contract(const SpriteMesh& self, SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("sprite", &SpriteMesh::spriteName_, AssetKind::Sprite);
        v("color", &SpriteMesh::color_);
        v("bones", &SpriteMesh::bones);
        v("grid", &SpriteMesh::grid);
        v("weights", &SpriteMesh::weights);
    }

private:
    // Bound and every bone still there, with this pose read; else drawn rigidly.
    bool readPose() const;

    std::string spriteName_;
    vec4 color_{1.0f};
    SpriteLookup lookup_;
    mutable SkinBinding skin_;
    mutable bool bindTaken_ = false;
    mutable bool reportedGone_ = false;
    std::string fault_; // why the bones are not used, for validation
    // What the bind was taken for.
    std::vector<const Transform*> boundBones_;
    MeshGrid boundGrid_;
    std::vector<std::vector<BoneWeight>> boundWeights_;
};

} // namespace engine
