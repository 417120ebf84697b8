#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"

namespace park {

// The restart and forward buttons at the end of the stall games: by the active scene and the
// button's name ("restart" or "forward"), one load through the loading screen.
class HitAndWinNavigation : public engine::Behaviour {
    ENGINE_COMPONENT(HitAndWinNavigation, engine::Behaviour)

    void onPress() override;

    // The scene number a button leads to from a scene; none where it leads nowhere.
    static std::optional<int> destination(std::string_view scene, std::string_view button);

    static void contract(const HitAndWinNavigation& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
