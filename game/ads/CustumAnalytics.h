#pragma once

#include "engine/core/Component.h"

namespace park {

// Reports the start of the scene it sits in, and quitting the app from it.
class CustumAnalytics final : public engine::Behaviour {
    ENGINE_COMPONENT(CustumAnalytics, engine::Behaviour)

    void onStart() override;
    void onQuit() override;

    // It looks nothing up in its scene.
    static void contract(const CustumAnalytics&, engine::SceneContract&) {}
};

} // namespace park
