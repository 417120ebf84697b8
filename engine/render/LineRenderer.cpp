/*
 * Turns a list of points into a strip of quads with a width and colour that change along its
 * length. Points go to world space first, where both the box and the geometry are worked out. The
 * geometry pass drops repeats, measures the length up to each point, gives each point a left and a
 * right edge vertex, then joins neighbouring pairs into quads.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// A mitre may reach this many half widths from the line before it is cut short.
constexpr float kMitreLimit = 4.0f;
constexpr float kSamePoint = 1e-6f;

// The unit normal to the left of the direction of travel: going along +x gives (0, 1). The two
// points must differ, or normalize would divide by zero.
vec2 normalOf(vec2 from, vec2 to) {
    const vec2 d = glm::normalize(to - from);
    return {-d.y, d.x};
}

} // namespace

std::vector<vec3> LineRenderer::worldPoints() const {
    if (useWorldSpace) return points;
    std::vector<vec3> out;
    out.reserve(points.size());
    const Transform& t = transform();
    for (vec3 p : points)
        out.push_back(t.transformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    Bounds b;
    const float half = std::max(std::abs(startWidth), std::abs(endWidth)) * 0.5f;
    for (vec3 p : worldPoints()) {
        b.encapsulate(p - vec3(half, half, 0.0f));
        b.encapsulate(p + vec3(half, half, 0.0f));
    }
    // Without points the box shrinks to the object's own position instead of staying empty.
    if (b.empty()) b.encapsulate(transform().position());
    return b;
}

bool LineRenderer::fillDrawItem(DrawItem& item) const {
    // Repeated points would have no direction; drop them.
    std::vector<vec2> p;
    // Only x and y are compared, against the last point kept, so points that differ in z alone
    // count as repeats.
    for (vec3 q : worldPoints())
        if (p.empty() || glm::length(vec2(q) - p.back()) > kSamePoint) p.emplace_back(q);
    if (p.size() < 2) return false;

    std::vector<float> along(p.size(), 0.0f);
    for (std::size_t i = 1; i < p.size(); ++i)
        along[i] = along[i - 1] + glm::length(p[i] - p[i - 1]);
    const float total = along.back();

    // Each point's two edge vertices, offset along the mitred normal.
    std::vector<DrawVertex> left(p.size()), right(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        const float half = glm::mix(startWidth, endWidth, t) * 0.5f;
        const vec4 colour = glm::mix(startColor, endColor, t);
        vec2 n;
        float reach = 1.0f;
        if (i == 0) {
            n = normalOf(p[0], p[1]);
        } else if (i + 1 == p.size()) {
            n = normalOf(p[i - 1], p[i]);
        } else {
            const vec2 a = normalOf(p[i - 1], p[i]);
            const vec2 b = normalOf(p[i], p[i + 1]);
            const vec2 sum = a + b;
            if (glm::length(sum) < 1e-4f) {
                n = b; // the line turns straight back
            } else {
                n = glm::normalize(sum);
                // The mitre grows by one over the cosine of half the bend, which keeps both
                // segments at full width. A right-angle corner has dot(n, b) = 0.707 and so a
                // reach of 1.414.
                reach = std::min(1.0f / std::max(glm::dot(n, b), 1e-4f), kMitreLimit);
            }
        }
        const vec2 o = n * half * reach;
        left[i] = {p[i] + o, {t, 0.0f}, colour};
        right[i] = {p[i] - o, {t, 1.0f}, colour};
    }

    item.color = startColor;
    item.vertices.reserve((p.size() - 1) * 4);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // Neighbouring quads use the same pair of edge vertices, so no gap opens at a corner.
        item.vertices.push_back(right[i]);
        item.vertices.push_back(right[i + 1]);
        item.vertices.push_back(left[i + 1]);
        item.vertices.push_back(left[i]);
    }
    return true;
}

} // namespace engine
