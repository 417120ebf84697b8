#pragma once

#include "engine/core/Component.h"

namespace park {

// The privacy panel's own close action.
class PrivacyPolicy : public engine::Behaviour {
    ENGINE_COMPONENT(PrivacyPolicy, engine::Behaviour)

    void OnDisablePolicy();
    void OnEnablePolicy() {}

    static void contract(const PrivacyPolicy&, engine::SceneContract&) {}

    template <class V>
    static void describe(V&) {}
};

} // namespace park
