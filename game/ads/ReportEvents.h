#pragma once

#include "engine/core/Component.h"

namespace park {

// Carried by some scenes; its level number is authored but read by nothing.
class ReportEvents final : public engine::Behaviour {
    ENGINE_COMPONENT(ReportEvents, engine::Behaviour)

    int levelNo = 0;

    // It looks nothing up in its scene.
    static void contract(const ReportEvents&, engine::SceneContract&) {}

    template <class V>
    static void describe(V& v) {
        v("levelNo", &ReportEvents::levelNo);
    }
};

} // namespace park
