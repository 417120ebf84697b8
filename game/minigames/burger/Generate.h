#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// Drops the burger game's ingredients: one the moment play starts, then one a second, each a
// copy of a random template at a random point along the top, drawn in front of the ones before.
class Generate : public engine::Behaviour {
    ENGINE_COMPONENT(Generate, engine::Behaviour)

    static constexpr float kMinX = 22.0f;
    static constexpr float kMaxX = 27.5f;
    static constexpr float kDropY = 4.0f;
    static constexpr float kInterval = 1.0f;

    engine::Ref<engine::SceneObject> cheese;
    engine::Ref<engine::SceneObject> cucumber;
    engine::Ref<engine::SceneObject> leaf;
    engine::Ref<engine::SceneObject> patty;
    engine::Ref<engine::SceneObject> top;
    engine::Ref<engine::SceneObject> popUp;

    void onCreate() override;

    // The start popup's play button.
    void StartGamePlay();

    int sortingOrder() const { return sortingOrder_; }

    static void contract(const Generate& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("cheese", &Generate::cheese);
        v("cucumber", &Generate::cucumber);
        v("leaf", &Generate::leaf);
        v("patty", &Generate::patty);
        v("top", &Generate::top);
        v("popUp", &Generate::popUp);
    }

private:
    void drop();

    int sortingOrder_ = 0;
};

} // namespace park
