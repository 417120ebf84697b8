#pragma once

#include <string>
#include <vector>

#include "engine/core/Renderable.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {

// Stand-ins for physics and the camera: a collider is a world-space box, and a screen pixel is
// a hundredth of a world unit.
class FakeCollider final : public engine::Behaviour {
    ENGINE_COMPONENT(FakeCollider, engine::Behaviour)
    engine::vec2 min{0.0f};
    engine::vec2 max{0.0f};
};

class FakeRenderer final : public engine::Behaviour, public engine::Renderable {
    ENGINE_COMPONENT(FakeRenderer, engine::Behaviour)
    std::string layer = "Default";
    int order = 0;
    const std::string& sortingLayer() const override { return layer; }
    void setSortingLayer(std::string_view l) override { layer = l; }
    int sortingOrder() const override { return order; }
    void setSortingOrder(int o) override { order = o; }
};

constexpr float kPixelsPerUnit = 100.0f;

inline void wirePointerFakes(engine::harness::TestWorld& tw) {
    engine::Input& in = tw->module<engine::Input>();
    in.setScreenToWorld([](engine::vec2 px) { return engine::vec3(px / kPixelsPerUnit, 7.0f); });
    engine::World* w = &tw.world();
    in.setPointerTargets([w](engine::vec2 p) {
        std::vector<engine::Component*> out;
        for (FakeCollider* c : w->findObjectsOfType<FakeCollider>())
            if (c->isActiveAndEnabled() && p.x >= c->min.x && p.x <= c->max.x && p.y >= c->min.y &&
                p.y <= c->max.y)
                out.push_back(c);
        return out;
    });
}

// A collider box around a world point, half a unit each way.
inline FakeCollider& addBox(engine::SceneObject& o, engine::vec2 centre) {
    auto& c = o.addComponent<FakeCollider>();
    c.min = centre - engine::vec2(0.5f);
    c.max = centre + engine::vec2(0.5f);
    return c;
}

// The screen pixel over a world point.
inline engine::vec2 pixelAt(engine::vec2 world) {
    return world * kPixelsPerUnit;
}

// Notes every pointer hook as "<object>.<hook>" in a shared list.
inline std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

class HookRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(HookRecorder, engine::Behaviour)
    std::string tagName; // tells two recorders on one object apart
    void onPress() override { note("press"); }
    void onDrag() override { note("drag"); }
    void onRelease() override { note("release"); }
    void onClick() override { note("click"); }
    void note(const std::string& hook) {
        hookLog().push_back(name() + (tagName.empty() ? "" : "/" + tagName) + "." + hook);
    }
};

} // namespace enginetest
