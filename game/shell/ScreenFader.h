#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace park {

// A texture over the whole screen whose opacity moves toward covered or clear: a scene opens
// covered and clears; a ride covers the screen while it changes the view.
class ScreenFader : public engine::Behaviour, public engine::SceneInstance<ScreenFader> {
    ENGINE_COMPONENT(ScreenFader, engine::Behaviour)

    std::string FadingTexture;
    // Opacity per second; callers also wait this many seconds for a fade.
    float FadingSpeed = 0.8f;
    // -1 clears, 1 covers.
    int FadingDirection = -1;

    void sceneLoaded(int direction) { FadingDirection = direction; }
    // 0 clear to 1 covered.
    float opacity() const { return a; }

    void onCreate() override;
    void onImmediateGui() override;

    static void contract(const ScreenFader& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("FadingTexture", &ScreenFader::FadingTexture, engine::AssetKind::Sprite);
        v("FadingSpeed", &ScreenFader::FadingSpeed);
    }

private:
    float a = 1.0f;
    // In front of the other immediate drawing.
    int Depth = -1000;
};

} // namespace park
