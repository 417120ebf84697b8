#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"

namespace park {

// The conveyor's bowls: its animator carries the four belts under the machine, and each pass
// of the clip calls `startCycle`, which shows one bowl of a random colour on every belt.
class GenerateBowls : public engine::Behaviour, public engine::SceneInstance<GenerateBowls> {
    ENGINE_COMPONENT(GenerateBowls, engine::Behaviour)

    static constexpr int kColours = 4;

    engine::Ref<engine::SceneObject> belt1;
    engine::Ref<engine::SceneObject> belt3;
    engine::Ref<engine::SceneObject> belt4;
    engine::Ref<engine::SceneObject> belt5;

    // Bound as an event of the belt clip.
    void startCycle();

    void onCreate() override { instance = this; }

    static void contract(const GenerateBowls& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("belt1", &GenerateBowls::belt1);
        v("belt3", &GenerateBowls::belt3);
        v("belt4", &GenerateBowls::belt4);
        v("belt5", &GenerateBowls::belt5);
    }
};

} // namespace park
