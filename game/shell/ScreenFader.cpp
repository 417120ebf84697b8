/*
 * Draws a full-screen texture whose opacity moves a little at each GUI pass, in the direction last
 * set through sceneLoaded.
 */
#include "game/shell/ScreenFader.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "engine/scene/SceneContract.h"

namespace park {

void ScreenFader::onCreate() {
    instance = this;
}

void ScreenFader::onImmediateGui() {
    // The clamp ends a fade at 0 or 1. From 1 with direction -1 and speed 0.8, half a second gives
    // 1 - 0.4 = 0.6.
    a = std::clamp(a + static_cast<float>(FadingDirection) * FadingSpeed * engine::Time::delta(),
                   0.0f, 1.0f);
    const engine::vec2 screen = engine::Screen::size();
    // The immediate drawing's own tint is white: only the opacity changes.
    engine::gui::drawTexture({0.0f, 0.0f, screen.x, screen.y}, FadingTexture,
                             engine::vec4(1.0f, 1.0f, 1.0f, a), Depth);
}

void ScreenFader::contract(const ScreenFader& self, engine::SceneContract& need) {
    need.single<ScreenFader>();
    need.require(!self.FadingTexture.empty(), "its setting \"FadingTexture\" set");
}

} // namespace park
