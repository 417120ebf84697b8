#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// In the scene that owns a music object of its own: coming back to that scene throws away the
// music kept from the last visit, at once, and keeps the one just loaded.
class MainScene final : public engine::Behaviour {
    ENGINE_COMPONENT(MainScene, engine::Behaviour)

    static inline engine::Ref<engine::SceneObject> BgMusic;
    static void resetStatics() { BgMusic.reset(); }

    engine::Ref<engine::SceneObject> bgMusicInstance;

    void onCreate() override;
    void onStart() override;

    static void contract(const MainScene& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("bgMusicInstance", &MainScene::bgMusicInstance);
    }
};

} // namespace park
