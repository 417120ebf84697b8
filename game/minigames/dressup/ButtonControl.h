#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/dressup/VariantArrows.h"

namespace park {

// An arrow of the dress-up booth's clothes: "buttonLeft" and "buttonRight" step through the
// variants under `Clothes`, one shown at a time, without wrapping; both arrows share `current`.
class ButtonControl : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonControl, engine::Behaviour)

    static constexpr dressup::ArrowNames kNames{"buttonLeft", "buttonRight"};

    // The shown variant; every visit starts again at the one the set is authored with.
    static inline int current = dressup::kFirstShown;
    static void resetStatics() { current = dressup::kFirstShown; }

    engine::Ref<engine::SceneObject> Clothes;

    void onStart() override;
    void onPress() override;

    static void contract(const ButtonControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("Clothes", &ButtonControl::Clothes);
    }
};

} // namespace park
