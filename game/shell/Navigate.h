#pragma once

#include "engine/core/Component.h"

namespace park {

// The main menu. Its Play sends the player through the loading screen into the park, without
// a full-screen ad on the way: adschecking stays set until a scene's touch dispatcher starts.
class Navigate : public engine::Behaviour {
    ENGINE_COMPONENT(Navigate, engine::Behaviour)

    static inline bool adschecking = false;

    void Play();

    static void resetStatics();
    static void contract(const Navigate& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void next();
};

} // namespace park
