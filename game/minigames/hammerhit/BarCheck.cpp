/*
 * Grows the hammer game's bar toward the score in `width`, and brings up the win once that reaches
 * kWinScore. The drawn length `a` follows `width` in small steps, so the bar glides instead of
 * jumping. The win test reads `width`, so it does not wait for the drawing to catch up.
 */
#include "game/minigames/hammerhit/BarCheck.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneContract.h"
#include "game/minigames/flow/MiniGameFlow.h"
#include "game/minigames/hammerhit/HammerHit.h"

namespace park {

void BarCheck::onStart() {
    width = 0.0f;
    // Found once: the scene is whole by the first start.
    fill_ = minigame::barFill(world(), kBar, 0);
}

void BarCheck::onUpdate() {
    // Kept up every frame once reached, as the targets' own ends are.
    if (width >= kWinScore) {
        HammerHit::i = 1;
        if (engine::ParticleSystem* ps = PS.get()) {
            ps->object().setActive(true);
            ps->play();
        }
        if (engine::SceneObject* o = restart.get()) o->setActive(true);
        if (engine::SceneObject* o = forward.get()) o->setActive(true);
        if (engine::SceneObject* o = backBtn.get()) o->setActive(false);
    }
    // One fixed step a frame, whatever the frame time. Equality still grows, so the bar stops just
    // past `width`, by one step at most when it catches up; it does not shrink if `width` drops.
    if (a <= width) {
        a += kGrowPerFrame;
        if (engine::SpriteRenderer* bar = fill_.get()) bar->size = {a, kFillHeight};
    }
}

void BarCheck::contract(const BarCheck& self, engine::SceneContract& need) {
    need.set(self.PS, "PS");
    need.set(self.restart, "restart");
    need.set(self.forward, "forward");
    need.set(self.backBtn, "backBtn");
    // Checks child 0, the one onStart looks up as the fill.
    if (engine::SceneObject* bar = need.object(kBar))
        if (need.children(*bar, 1, "the bar's fill"))
            need.component<engine::SpriteRenderer>(bar->transform().child(0)->object(),
                                                   "the bar's fill picture");
}

} // namespace park
