#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace park {

// Draws a thread as a line through a chain of points, from the anchor to the item; the points
// between move as the thread's own joints make them.
class ThreadRenderer : public engine::Behaviour {
    ENGINE_COMPONENT(ThreadRenderer, engine::Behaviour)

    std::vector<engine::Ref<engine::Transform>> arrayOfThreadPoints;

    engine::LineRenderer* line() const { return myThreadRenderer.get(); }
    // The line through the points as they are now. Whoever moves a point late in the frame
    // (the item's end) draws again after it.
    void drawThrough();

    void onStart() override;
    void onUpdate() override;

    static void contract(const ThreadRenderer& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints);
    }

private:
    void takeLine();

    engine::Ref<engine::LineRenderer> myThreadRenderer;
    int length = 0;
};

} // namespace park
