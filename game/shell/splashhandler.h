#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace park {

// The app's start-up screen: asks for the app-open ad and hides the banner, and 5 s later
// shows that ad (or asks again when none came in time), starts the ads and opens the main menu
// straight away, without the loading screen.
class splashhandler : public engine::Behaviour {
    ENGINE_COMPONENT(splashhandler, engine::Behaviour)

    static constexpr float kSplashSeconds = 5.0f;
    static constexpr const char* kMenuScene = "Main Menu";

    void onStart() override;

    static void contract(const splashhandler& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    engine::Routine startMenu();
};

} // namespace park
