#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawItem.h"
#include "engine/render/SkinSettings.h"

namespace engine {

// The bind pose of a bone-weighted grid and the grid drawn through the bones' current pose.
// A vertex lands at sum_i w_i * bone_i * inverse(bone_i at bind) * mesh at bind * vertex: each
// bone carries the vertices it holds from where they were when the pose was taken. Only bone
// relations are kept, so moving the whole tree moves the mesh with it.
class SkinBinding {
public:
    static constexpr int kMaxInfluences = 4;
    static constexpr int kMaxBones = 256;

    // What is wrong with the settings, by the setting that holds it ("weights[3][1]").
    struct Fault {
        std::string field;
        std::string message;
    };

    // Takes the pose of `mesh` and `bones` now; on a fault nothing is bound.
    std::optional<Fault> bind(const Transform& mesh, const std::vector<Ref<Transform>>& bones,
                              MeshGrid grid, const std::vector<std::vector<BoneWeight>>& weights);
    void reset() { bound_ = false; }
    bool bound() const { return bound_; }

    // Reads the bones' pose for the calls below; the index of a bone gone since the bind, or
    // -1 when all are there.
    int pose(const std::vector<Ref<Transform>>& bones);
    // The grid over the sprite's local rectangle [min, max], one quad of four vertices a cell.
    void appendQuads(vec2 min, vec2 max, vec4 color, std::vector<DrawVertex>& out);
    Bounds bounds(vec2 min, vec2 max);

    // The weights of grid vertex `index` (bottom row first) as bone and weight pairs.
    std::vector<BoneWeight> weightsOf(int index, vec2 min, vec2 max);

private:
    struct Influence {
        std::array<std::uint16_t, kMaxInfluences> bone{};
        std::array<float, kMaxInfluences> weight{};
        int count = 0;
    };
    // A frame's map of a local point on z = 0: x * ax + y * ay + origin.
    struct Affine {
        vec3 ax;
        vec3 ay;
        vec3 origin;
    };

    const std::vector<Influence>& influences(vec2 min, vec2 max);
    void automaticWeights(vec2 min, vec2 max);
    // Fills positions_ with the grid's skinned vertices.
    void skinGrid(vec2 min, vec2 max);

    bool bound_ = false;
    bool automatic_ = false;
    MeshGrid grid_;
    glm::mat4 meshAtBind_{1.0f};
    std::vector<glm::mat4> fromMesh_; // inverse(bone at bind) * mesh at bind, per bone
    std::vector<vec2> segmentFrom_;   // each bone's segment at bind, world x and y
    std::vector<vec2> segmentTo_;
    std::vector<Affine> skin_; // this pose's map per bone
    std::vector<Influence> influences_;
    vec2 weightsMin_{0.0f}; // the rectangle automatic weights were made for
    vec2 weightsMax_{0.0f};
    bool weightsMade_ = false;
    std::vector<vec3> positions_;
};

} // namespace engine
