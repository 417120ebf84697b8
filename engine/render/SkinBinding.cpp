/*
 * Deforms a rectangular grid of vertices by the bones that hold them. bind() checks the settings
 * and stores, for each bone, the matrix from mesh space to that bone's space, along with given
 * weights if there are any. pose() then combines those matrices with the bones' present
 * transforms, and the drawing and bounds calls blend the results per vertex. The order is
 * therefore bind, then pose, then appendQuads or bounds; weightsOf needs only the bind. Automatic
 * weights are made on first use, because they depend on the sprite's rectangle, which bind() is
 * not given.
 */
#include "engine/render/SkinBinding.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

bool finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// The projection of p is clamped to the ends of the segment. A segment of no length, as a bone
// without children has, gives t = 0 and so the plain distance to its point.
float distanceToSegment(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Column 0 and row 0 lie on min, the last column and row on max. With 4 columns, i = 1 lies a
// quarter of the way across.
vec2 gridPoint(vec2 min, vec2 max, MeshGrid g, int i, int j) {
    return min + (max - min) * vec2(static_cast<float>(i) / static_cast<float>(g.columns),
                                    static_cast<float>(j) / static_cast<float>(g.rows));
}

} // namespace

std::optional<SkinBinding::Fault>
SkinBinding::bind(const Transform& mesh, const std::vector<Ref<Transform>>& bones, MeshGrid grid,
                  const std::vector<std::vector<BoneWeight>>& weights) {
    // Cleared before the first check, so that every early return below leaves the binding unbound
    // even though some members may already be overwritten. Clearing weightsMade_ makes automatic
    // weights be measured again from the new pose.
    bound_ = false;
    weightsMade_ = false;
    if (!grid.fits())
        return Fault{"grid", fmt::format("[{}, {}] is outside 1 to {}", grid.columns, grid.rows,
                                         MeshGrid::kMax)};
    const int boneCount = static_cast<int>(bones.size());
    if (boneCount > kMaxBones)
        return Fault{"bones", fmt::format("has {} bones; at most {}", boneCount, kMaxBones)};
    const glm::mat4& meshWorld = mesh.localToWorld();
    if (!finite(meshWorld)) return Fault{"", "its object's transform is not finite"};
    fromMesh_.clear();
    segmentFrom_.clear();
    segmentTo_.clear();
    for (int i = 0; i < boneCount; ++i) {
        const Transform* bone = bones[static_cast<std::size_t>(i)].get();
        const std::string field = fmt::format("bones[{}]", i);
        if (!bone) return Fault{field, "is not set (a missing reference or a destroyed object)"};
        const glm::mat4& world = bone->localToWorld();
        const float det = glm::determinant(glm::mat3(world));
        // The bone's matrix is inverted below, so it must not be flat. A scale of 0.01 on all
        // three axes gives a determinant of about 1e-6 and passes; a zero scale on one axis fails.
        if (!finite(world) || !std::isfinite(det) || std::abs(det) < 1e-12f)
            return Fault{field, fmt::format("\"{}\" has no size at bind, so it cannot carry "
                                            "vertices",
                                            bone->name())};
        // Read from right to left: mesh space to world, then world to the bone's own space, both
        // at bind. The mesh's transform is not read again after this.
        fromMesh_.push_back(glm::inverse(world) * meshWorld);
        segmentFrom_.emplace_back(world[3]);
        // A bone reaches from its own origin to that of its first child; further children do not
        // count. A bone without children is a single point.
        segmentTo_.emplace_back(bone->childCount() > 0 ? bone->child(0)->position()
                                                       : vec3(world[3]));
    }

    const int vertices = grid.vertexCount();
    influences_.clear();
    // An empty weight list asks for automatic weights; any other must have one entry per grid
    // vertex.
    automatic_ = weights.empty();
    if (!automatic_) {
        if (static_cast<int>(weights.size()) != vertices)
            return Fault{"weights", fmt::format("has {} entries; a {} x {} grid has {} vertices",
                                                weights.size(), grid.columns, grid.rows, vertices)};
        influences_.resize(static_cast<std::size_t>(vertices));
        for (int v = 0; v < vertices; ++v) {
            const auto& pairs = weights[static_cast<std::size_t>(v)];
            const std::string field = fmt::format("weights[{}]", v);
            if (pairs.empty()) return Fault{field, "has no [boneIndex, weight] pairs"};
            if (pairs.size() > kMaxInfluences)
                return Fault{field,
                             fmt::format("has {} pairs; at most {}", pairs.size(), kMaxInfluences)};
            Influence& in = influences_[static_cast<std::size_t>(v)];
            float sum = 0.0f;
            for (std::size_t p = 0; p < pairs.size(); ++p) {
                const BoneWeight& bw = pairs[p];
                const std::string pairField = fmt::format("{}[{}]", field, p);
                if (bw.bone < 0 || bw.bone >= boneCount)
                    return Fault{pairField, fmt::format("bone index {} is out of range: there {} "
                                                        "{} bone{}",
                                                        bw.bone, boneCount == 1 ? "is" : "are",
                                                        boneCount, boneCount == 1 ? "" : "s")};
                // Written as a negated comparison so that NaN is refused along with negative
                // weights.
                if (!(bw.weight >= 0.0f) || !std::isfinite(bw.weight))
                    return Fault{pairField,
                                 fmt::format("weight {} is not a number of 0 or more", bw.weight)};
                in.bone[p] = static_cast<std::uint16_t>(bw.bone);
                in.weight[p] = bw.weight;
                sum += bw.weight;
            }
            // The sum is divided by next, so it must be above zero, and it must be finite because
            // large finite weights can still overflow when added.
            if (!(sum > 0.0f) || !std::isfinite(sum))
                return Fault{field, "its weights are all zero"};
            // Weights are scaled to add up to 1, so files may use any proportions: 1 and 3 become
            // 0.25 and 0.75.
            in.count = static_cast<int>(pairs.size());
            for (int p = 0; p < in.count; ++p)
                in.weight[static_cast<std::size_t>(p)] /= sum;
        }
    } else if (boneCount == 0) {
        // Automatic weights need at least one bone to share a vertex. Given weights need no such
        // test, since without bones every index is already out of range.
        return Fault{"bones", "is empty"};
    }

    grid_ = grid;
    meshAtBind_ = meshWorld;
    // Only sized here; the maps have no meaning until pose() fills them.
    skin_.resize(fromMesh_.size());
    positions_.reserve(static_cast<std::size_t>(vertices));
    bound_ = true;
    return std::nullopt;
}

// Must run again whenever the bones have moved, since the drawing calls read only the stored maps.
// A missing bone stops the loop, leaving the maps before it new and the rest as they were. A list
// of another length than at bind answers 0 before any map is touched.
int SkinBinding::pose(const std::vector<Ref<Transform>>& bones) {
    if (bones.size() != fromMesh_.size()) return 0;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].get();
        if (!bone) return static_cast<int>(i);
        // Points of the mesh lie on z = 0, so the z column of the product is never needed.
        const glm::mat4& world = bone->localToWorld();
        const glm::mat4& from = fromMesh_[i];
        skin_[i] = {vec3(world * from[0]), vec3(world * from[1]), vec3(world * from[3])};
    }
    return -1;
}

void SkinBinding::automaticWeights(vec2 min, vec2 max) {
    // The inverse fourth power of the distance to each bone's segment at bind, the nearest four
    // kept: a vertex on a segment is held by that bone alone (to a hair), one at a joint by both
    // halves, and a bend stays near its joint.
    const int vertices = grid_.vertexCount();
    influences_.assign(static_cast<std::size_t>(vertices), Influence{});
    // Distances are measured in world units at bind, as the bone segments are, so the rectangle's
    // corners are taken there too.
    const vec2 lo(meshAtBind_ * vec4(min, 0.0f, 1.0f));
    const vec2 hi(meshAtBind_ * vec4(max, 0.0f, 1.0f));
    // Keeps the weight finite for a vertex right on a segment. An unscaled 3 x 4 rectangle has a
    // diagonal of 5, so soft is 0.05: a bone at distance 0 pulls with 1 / 0.0025², or 160000, and
    // one at distance 1 with about 0.995. The lower limit covers a rectangle of no size.
    const float soft = std::max(0.01f * glm::length(hi - lo), 1e-6f);
    struct Pull {
        float weight;
        int bone;
    };
    std::vector<Pull> pulls(fromMesh_.size());
    for (int j = 0; j <= grid_.rows; ++j)
        for (int i = 0; i <= grid_.columns; ++i) {
            const vec2 at(meshAtBind_ * vec4(gridPoint(min, max, grid_, i, j), 0.0f, 1.0f));
            // Every slot is written again for each vertex, because the sort below leaves them in
            // another order.
            for (std::size_t b = 0; b < pulls.size(); ++b) {
                const float d = distanceToSegment(at, segmentFrom_[b], segmentTo_[b]);
                const float near = d * d + soft * soft;
                pulls[b] = {1.0f / (near * near), static_cast<int>(b)};
            }
            const auto kept = std::min<std::size_t>(pulls.size(), kMaxInfluences);
            // Only the kept entries need to be in order. Equal pulls are settled by the lower bone
            // index, so the choice among equally distant bones is the same every time.
            std::partial_sort(pulls.begin(), pulls.begin() + static_cast<long>(kept), pulls.end(),
                              [](const Pull& a, const Pull& b) {
                                  return a.weight != b.weight ? a.weight > b.weight
                                                              : a.bone < b.bone;
                              });
            // Vertices are stored row by row from the bottom. With 2 columns a row holds 3, so i =
            // 1, j = 2 is vertex 7. skinGrid() and weightsOf() rely on the same order.
            Influence& in = influences_[static_cast<std::size_t>(j * (grid_.columns + 1) + i)];
            float sum = 0.0f;
            for (std::size_t k = 0; k < kept; ++k)
                sum += pulls[k].weight;
            in.count = static_cast<int>(kept);
            for (std::size_t k = 0; k < kept; ++k) {
                in.bone[k] = static_cast<std::uint16_t>(pulls[k].bone);
                // Divided by the sum of the kept pulls alone, so the weights add up to 1 even when
                // further bones were left out.
                in.weight[k] = pulls[k].weight / sum;
            }
        }
    // Remembered so that influences() can tell when the rectangle has changed.
    weightsMin_ = min;
    weightsMax_ = max;
    weightsMade_ = true;
}

// Weights given to bind() are returned as they are, whatever the rectangle.
const std::vector<SkinBinding::Influence>& SkinBinding::influences(vec2 min, vec2 max) {
    // Automatic weights belong to the rectangle they were measured on; a new sprite of another
    // size measures again, from the same bind pose.
    if (automatic_ && (!weightsMade_ || min != weightsMin_ || max != weightsMax_))
        automaticWeights(min, max);
    return influences_;
}

// Each bone moves the vertex on its own and the results are averaged by weight. As the weights add
// up to 1, a shift shared by all the bones moves the vertex by exactly that shift, up to rounding.
void SkinBinding::skinGrid(vec2 min, vec2 max) {
    const std::vector<Influence>& weights = influences(min, max);
    positions_.clear();
    for (int j = 0; j <= grid_.rows; ++j)
        for (int i = 0; i <= grid_.columns; ++i) {
            const vec2 p = gridPoint(min, max, grid_, i, j);
            const Influence& in = weights[static_cast<std::size_t>(j * (grid_.columns + 1) + i)];
            vec3 at(0.0f);
            for (int k = 0; k < in.count; ++k) {
                const Affine& s = skin_[in.bone[static_cast<std::size_t>(k)]];
                at += in.weight[static_cast<std::size_t>(k)] * (s.ax * p.x + s.ay * p.y + s.origin);
            }
            positions_.push_back(at);
        }
}

// Adds to whatever `out` already holds. Cells do not share vertices: a 2 x 1 grid has 6 grid
// points but yields 8 vertices.
void SkinBinding::appendQuads(vec2 min, vec2 max, vec4 color, std::vector<DrawVertex>& out) {
    skinGrid(min, max);
    const int stride = grid_.columns + 1;
    out.reserve(out.size() + static_cast<std::size_t>(grid_.columns * grid_.rows * 4));
    auto put = [&](int i, int j) {
        // The picture runs up the grid; v runs down the image.
        const vec2 uv{static_cast<float>(i) / static_cast<float>(grid_.columns),
                      1.0f - static_cast<float>(j) / static_cast<float>(grid_.rows)};
        out.push_back({vec2(positions_[static_cast<std::size_t>(j * stride + i)]), uv, color});
    };
    for (int j = 0; j < grid_.rows; ++j)
        for (int i = 0; i < grid_.columns; ++i) {
            // Corners run bottom left, bottom right, top right, top left in the grid's own frame.
            put(i, j);
            put(i + 1, j);
            put(i + 1, j + 1);
            put(i, j + 1);
        }
}

// Skins the whole grid again rather than using positions from an earlier draw, so it follows the
// latest pose() and the rectangle passed in.
Bounds SkinBinding::bounds(vec2 min, vec2 max) {
    skinGrid(min, max);
    Bounds b;
    for (const vec3& p : positions_)
        b.encapsulate(p);
    return b;
}

// May have to make the automatic weights first, which is why it takes the rectangle. An unbound
// grid or an index out of range gives an empty list.
std::vector<BoneWeight> SkinBinding::weightsOf(int index, vec2 min, vec2 max) {
    std::vector<BoneWeight> out;
    if (!bound_ || index < 0 || index >= grid_.vertexCount()) return out;
    const Influence& in = influences(min, max)[static_cast<std::size_t>(index)];
    for (int k = 0; k < in.count; ++k)
        out.push_back(
            {in.bone[static_cast<std::size_t>(k)], in.weight[static_cast<std::size_t>(k)]});
    return out;
}

} // namespace engine
