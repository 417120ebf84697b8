#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/dressup/VariantArrows.h"

namespace park {

// An arrow of the dress-up booth's glasses: "buttonLeft (1)" and "buttonRight (1)" step through the
// variants under `Glasses`, one shown at a time, without wrapping; both arrows share `current`.
class GlassesButtonControl : public engine::Behaviour {
    ENGINE_COMPONENT(GlassesButtonControl, engine::Behaviour)

    static constexpr dressup::ArrowNames kNames{"buttonLeft (1)", "buttonRight (1)"};

    // The shown variant; every visit starts again at the one the set is authored with.
    static inline int current = dressup::kFirstShown;
    static void resetStatics() { current = dressup::kFirstShown; }

    engine::Ref<engine::SceneObject> Glasses;

    void onStart() override;
    void onPress() override;

    static void contract(const GlassesButtonControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("Glasses", &GlassesButtonControl::Glasses);
    }
};

} // namespace park
