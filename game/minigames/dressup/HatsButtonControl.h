#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/dressup/VariantArrows.h"

namespace park {

// An arrow of the dress-up booth's hats: "buttonLeft (2)" and "buttonRight (2)" step through the
// variants under `Hats`, one shown at a time, without wrapping; both arrows share `current`.
class HatsButtonControl : public engine::Behaviour {
    ENGINE_COMPONENT(HatsButtonControl, engine::Behaviour)

    static constexpr dressup::ArrowNames kNames{"buttonLeft (2)", "buttonRight (2)"};

    // The shown variant; every visit starts again at the one the set is authored with.
    static inline int current = dressup::kFirstShown;
    static void resetStatics() { current = dressup::kFirstShown; }

    engine::Ref<engine::SceneObject> Hats;

    void onStart() override;
    void onPress() override;

    static void contract(const HatsButtonControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("Hats", &HatsButtonControl::Hats);
    }
};

} // namespace park
