#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/dressup/VariantArrows.h"

namespace park {

// An arrow of the dress-up booth's shoes: "ButtonLeftForShoe" and "ButtonRightForShoe" step
// through the shoe pairs under `Clothes` (the shoe set, whatever the setting's name), one shown
// at a time, without wrapping; both arrows share `current`. It clicks on the effect source itself.
class ShoeButtonControl : public engine::Behaviour {
    ENGINE_COMPONENT(ShoeButtonControl, engine::Behaviour)

    static constexpr dressup::ArrowNames kNames{"ButtonLeftForShoe", "ButtonRightForShoe"};

    // The shown variant; every visit starts again at the one the set is authored with.
    static inline int current = dressup::kFirstShown;
    static void resetStatics() { current = dressup::kFirstShown; }

    engine::Ref<engine::SceneObject> Clothes;

    void onStart() override;
    void onPress() override;

    static void contract(const ShoeButtonControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("Clothes", &ShoeButtonControl::Clothes);
    }
};

} // namespace park
