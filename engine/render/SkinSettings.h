#pragma once

#include <fmt/format.h>

#include "engine/core/FieldTraits.h"

namespace engine {

// How much one bone pulls one vertex of a skinned mesh: a pair [boneIndex, weight] in files.
struct BoneWeight {
    int bone = 0;
    float weight = 0.0f;
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// The grid a skinned mesh splits its sprite's rectangle into: [columns, rows] in files.
struct MeshGrid {
    static constexpr int kMax = 32; // per side: (33 x 33 vertices at most)
    int columns = 1;
    int rows = 1;
    int vertexCount() const { return (columns + 1) * (rows + 1); }
    bool fits() const { return columns >= 1 && columns <= kMax && rows >= 1 && rows <= kMax; }
    friend bool operator==(const MeshGrid&, const MeshGrid&) = default;
};

namespace detail {
// Two whole numbers, or a whole number and a number, as a pair of a file.
bool readPair(const Json& j, ReadContext& ctx, bool secondWhole, const char* shape, int& first,
              double& second);
} // namespace detail

template <>
struct FieldTraits<BoneWeight> {
    static void remap(BoneWeight&, const RemapFn&) {}
    static bool read(BoneWeight& out, const Json& j, ReadContext& ctx, AssetKind) {
        double w = 0.0;
        if (!detail::readPair(j, ctx, false, "[boneIndex, weight]", out.bone, w)) return false;
        out.weight = static_cast<float>(w);
        return true;
    }
    static Json write(const BoneWeight& v) { return Json::array({v.bone, v.weight}); }
};

template <>
struct FieldTraits<MeshGrid> {
    static void remap(MeshGrid&, const RemapFn&) {}
    static bool read(MeshGrid& out, const Json& j, ReadContext& ctx, AssetKind) {
        double rows = 0.0;
        if (!detail::readPair(j, ctx, true, "[columns, rows]", out.columns, rows)) return false;
        out.rows = static_cast<int>(rows);
        return true;
    }
    static Json write(const MeshGrid& v) { return Json::array({v.columns, v.rows}); }
};

} // namespace engine
