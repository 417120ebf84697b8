#include "game/register.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/minigames/hammerhit/BarCheck.h"
#include "game/minigames/hammerhit/HammerHit.h"
#include "game/minigames/hammerhit/Trigger.h"
#include "game/minigames/hitandwin/HammerHitButton.h"
#include "game/minigames/hitandwin/HitAndWinNavigation.h"

namespace park {

// The folder of the mini-game carousel and the games, one folder each.
void registerMinigames() {
    using engine::AnimationEvents;
    using M = MiniGameSelection;
    engine::Registry::add<M>();

    // Button actions that scenes bind by name (the number is the button's argument).
    AnimationEvents::add<M>("NextBackBtnClicked", &M::NextBackBtnClicked);
    AnimationEvents::add<M>("ActivatePanel", &M::ActivatePanel);
    AnimationEvents::add<M>("ClosePanel", &M::ClosePanel);
    AnimationEvents::add<M>("GameIconClicked", &M::GameIconClicked);
    AnimationEvents::add<M>("LoadSelectedGame", &M::LoadSelectedGame);

    // The stalls' entry and end buttons, shared by the hammer hit and the ball toss.
    engine::Registry::add<HammerHitButton>();
    engine::Registry::add<HitAndWinNavigation>();

    // The hammer hit: the spawner, its two targets and the score bar.
    engine::Registry::add<HammerHit>();
    engine::Registry::add<Trigger>();
    engine::Registry::add<BarCheck>();
}

} // namespace park
