#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

// A click binding authored in the scene: a click of the Button on the same object calls
// `method` on the components of `target` that registered it (see AnimationEvents, the one
// table of methods that scene data may call by name).
class ButtonAction final : public Behaviour {
    ENGINE_COMPONENT(ButtonAction, Behaviour)

    Ref<SceneObject> target;
    std::string method;

    void onStart() override;

    static void contract(const ButtonAction& self, SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("target", &ButtonAction::target);
        v("method", &ButtonAction::method);
    }

private:
    void clicked();
};

} // namespace engine::ui
