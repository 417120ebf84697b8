#include "game/minigames/colourmatch/BowlCheck.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/economy/CoinSystem.h"
#include "game/minigames/colourmatch/GenerateBowls.h"

namespace park {

namespace {

constexpr const char* kBar = "BarEmpty";
constexpr const char* kTimer = "Sounds";

} // namespace

void BowlCheck::onCreate() {
    barIncerement = 0.0f;
    oneTime = false;
}

void BowlCheck::onCollisionBegin(engine::Collider& other) {
    engine::SceneObject& blob = other.object();
    if (blob.name().find(name()) != std::string::npos) score(blob);
    // The panel buttons clear the flag while the scene still plays until the loading screen
    // takes over; the win object, shown until then, keeps a blob landing meanwhile from paying
    // again.
    const engine::SceneObject* shown = next.get();
    if (barIncerement >= minigame::kBarLength && !oneTime && !(shown && shown->activeSelf())) win();
}

void BowlCheck::score(engine::SceneObject& blob) {
    engine::SpriteRenderer* fill = minigame::barFill(world(), kBar, 0);
    // Without its bar the game still counts, so it can still be won.
    const float height = fill ? fill->size.y : barIncerement;
    const float v = height + kStep;
    barIncerement = v;
    blob.setName(kSpentName);
    // Traces and replays follow the bar here.
    engine::log::info("paint in a {} bowl: the bar at {:.3f}", name(), v);
    if (!fill || v < 0.0f || static_cast<double>(v) >= 5.39) return;
    fill->size = {minigame::kBarWidth, v};
    // An empty fill is authored switched off: a sliced sprite of height 0 would draw whole.
    fill->setEnabled(true);
}

void BowlCheck::win() {
    oneTime = true;
    if (engine::SceneObject* shown = next.get()) shown->setActive(true);
    if (GenerateBowls* bowls = GenerateBowls::instance.get())
        if (auto* belts = bowls->getComponent<engine::Animator>()) belts->setEnabled(false);
    minigame::celebrate(world(), levelWinParticles, kTimer);
    minigame::payWin("Mini Game Bowl Completed ");
}

void BowlCheck::next12() {
    oneTime = false;
    engine::log::info("colour match: continue to scene number {}", minigame::returnSceneNumber());
    minigame::leave(world());
}

void BowlCheck::LoadMain() {
    oneTime = false;
    engine::log::info("colour match: home to scene number {}", minigame::returnSceneNumber());
    minigame::leave(world());
}

void BowlCheck::Retry() {
    oneTime = false;
    engine::log::info("colour match: again, scene number {}", kSceneNumber);
    minigame::retry(kSceneNumber, "Mini Game Bowl Again");
}

void BowlCheck::contract(const BowlCheck& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider the blobs fall on");
    need.require(self.name() == "Blue" || self.name() == "Orange" || self.name() == "Pink" ||
                     self.name() == "Green",
                 "a colour name (\"Blue\", \"Orange\", \"Pink\", \"Green\")");
    need.set(self.next, "next");
    if (engine::SceneObject* bar = need.object(kBar))
        if (need.children(*bar, 1, "the fill"))
            need.component<engine::SpriteRenderer>(bar->transform().child(0)->object(),
                                                   "the fill's sprite");
    need.object(kTimer);
    need.single<GenerateBowls>();
    need.single<CoinSystem>();
}

} // namespace park
