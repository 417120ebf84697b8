/*
 * Keeps a line drawn through a list of transforms by copying their world positions into the
 * LineRenderer's vertices on each update. takeLine matches the vertex count to the point count,
 * and drawThrough calls it again when the line is absent or the number of points has changed, so
 * length stays a valid bound for both lists.
 */
#include "game/interaction/ThreadRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void ThreadRenderer::takeLine() {
    myThreadRenderer = getComponent<engine::LineRenderer>();
    length = static_cast<int>(arrayOfThreadPoints.size());
    if (engine::LineRenderer* l = myThreadRenderer.get()) {
        // The vertices are the points' world positions.
        l->useWorldSpace = true;
        // Added vertices start at this object's own position, so a point that was never set is
        // drawn there. Vertices that already exist keep their places.
        l->points.resize(static_cast<std::size_t>(length), transform().position());
    }
}

void ThreadRenderer::onStart() {
    takeLine();
}

void ThreadRenderer::onUpdate() {
    drawThrough();
}

void ThreadRenderer::drawThrough() {
    // The item may pull the end before this thread's first frame.
    if (!myThreadRenderer || length != static_cast<int>(arrayOfThreadPoints.size())) takeLine();
    engine::LineRenderer* l = myThreadRenderer.get();
    // Without a LineRenderer nothing is drawn, and the lookup is repeated on the next call.
    if (!l) return;
    for (int k = 0; k < length; ++k)
        // A point destroyed under the thread keeps its last place.
        if (const engine::Transform* p = arrayOfThreadPoints[static_cast<std::size_t>(k)].get())
            l->points[static_cast<std::size_t>(k)] = p->position();
}

void ThreadRenderer::contract(const ThreadRenderer& self, engine::SceneContract& need) {
    need.component<engine::LineRenderer>("the line it draws");
    need.require(self.arrayOfThreadPoints.size() >= 2,
                 "at least two points in \"arrayOfThreadPoints\", the anchor's and the item's");
    need.require(std::all_of(self.arrayOfThreadPoints.begin(), self.arrayOfThreadPoints.end(),
                             [](const auto& p) { return p.get() != nullptr; }),
                 "every entry of \"arrayOfThreadPoints\" set");
}

} // namespace park
