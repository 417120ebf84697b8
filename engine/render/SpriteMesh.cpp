/*
 * Draws one sprite as a rigid quad, or as a grid bent by its bones. bindPose() records the bones,
 * grid and weights it was taken for and leaves either a bound skin or a fault text. Drawing and
 * bounds then go through readPose(), which reads the bones' current pose into the shared skin
 * first, and fall back to the rigid rectangle when it fails.
 */
#include "engine/render/SpriteMesh.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/SceneContract.h"

namespace engine {

void SpriteMesh::setSpriteByName(std::string_view name) {
    spriteName_ = std::string(name);
    sprite();
}

const Sprite* SpriteMesh::sprite() const {
    return lookup_.resolve(spriteName_, *this);
}

void SpriteMesh::onEnable() {
    Renderer::onEnable();
    sprite();
}

void SpriteMesh::onSettingsApplied() {
    std::vector<const Transform*> now;
    for (const auto& b : bones)
        now.push_back(b.get());
    // Bones are compared by address and order: swapping two binds again, merely moving them does
    // not.
    if (!bindTaken_ || now != boundBones_ || grid != boundGrid_ || weights != boundWeights_)
        bindPose();
}

void SpriteMesh::bindPose() {
    // Set before anything can fail, so a faulty setup is logged once and readPose() does not bind
    // again on every draw.
    bindTaken_ = true;
    boundBones_.clear();
    for (const auto& b : bones)
        boundBones_.push_back(b.get());
    boundGrid_ = grid;
    boundWeights_ = weights;
    reportedGone_ = false;
    fault_.clear();
    skin_.reset();
    if (bones.empty()) return;
    if (auto fault = skin_.bind(transform(), bones, grid, weights)) {
        fault_ = fault->field.empty() ? fault->message
                                      : fmt::format("\"{}\" {}", fault->field, fault->message);
        log::error("SpriteMesh on \"{}\": {}; drawn without its bones", object().path(), fault_);
    }
}

void SpriteMesh::contract(const SpriteMesh& self, SceneContract& need) {
    need.require(self.fault_.empty(), fmt::format("bones it can be drawn with: {}", self.fault_));
}

// Only the number of bones is compared here, so code that puts one bone in another's place must
// call bindPose() itself.
bool SpriteMesh::readPose() const {
    // Never bound, or bones added or removed in code since: bind as they stand.
    if (!bindTaken_ || bones.size() != boundBones_.size())
        const_cast<SpriteMesh*>(this)->bindPose();
    if (!skin_.bound()) return false;
    const int gone = skin_.pose(bones);
    // Negative means every bone is there; otherwise it is the index of a lost one, 0 included.
    if (gone < 0) return true;
    if (!reportedGone_) {
        reportedGone_ = true;
        log::error("SpriteMesh on \"{}\": \"bones[{}]\" is gone; drawn without its bones",
                   object().path(), gone);
    }
    return false;
}

bool SpriteMesh::isSkinned() const {
    return !bones.empty() && readPose();
}

std::vector<BoneWeight> SpriteMesh::vertexWeights(int index) const {
    const Sprite* s = sprite();
    if (!s || !isSkinned()) return {};
    return skin_.weightsOf(index, s->localMin(), s->localMax());
}

Bounds SpriteMesh::bounds() const {
    const Sprite* s = sprite();
    if (!s) {
        // Without a sprite the box shrinks to the object's position.
        Bounds b;
        b.encapsulate(transform().position());
        return b;
    }
    if (!bones.empty() && readPose()) return skin_.bounds(s->localMin(), s->localMax());
    return SpriteGeometry::bounds(s->localMin(), s->localMax(), transform().localToWorld());
}

bool SpriteMesh::fillDrawItem(DrawItem& item) const {
    const Sprite* s = sprite();
    if (!s) return false;
    item.sprite = s->name;
    item.image = s->image;
    item.color = color_;
    // The pose is read anew for each draw, since the bones may have moved since bounds() read it.
    if (!bones.empty() && readPose()) {
        skin_.appendQuads(s->localMin(), s->localMax(), color_, item.vertices);
        return true;
    }
    thread_local std::vector<LocalQuad> quads; // kept, so a frame of meshes asks no heap
    quads.clear();
    SpriteGeometry::simple(s->localMin(), s->localMax(), quads);
    SpriteGeometry::appendVertices(quads, transform().localToWorld(), vec2(1.0f), color_,
                                   item.vertices);
    return true;
}

} // namespace engine
