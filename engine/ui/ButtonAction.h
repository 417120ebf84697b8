#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

// A click binding authored in the scene: a click of the Button on the same object calls
// `method` on the components of `target` that registered it (see AnimationEvents, the one
// table of methods that scene data may call by name), passing `argument` to a method that takes
// a number or a switch (0 is false).
class ButtonAction final : public Behaviour {
    ENGINE_COMPONENT(ButtonAction, Behaviour)

    Ref<SceneObject> target;
    std::string method;
    int argument = 0;

    void onStart() override;

    static void contract(const ButtonAction& self, SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("target", &ButtonAction::target);
        v("method", &ButtonAction::method);
        v("argument", &ButtonAction::argument);
    }

private:
    void clicked();
};

} // namespace engine::ui
