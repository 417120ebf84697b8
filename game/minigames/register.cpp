#include "game/register.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/DestroyObjects.h"
#include "game/minigames/burger/Generate.h"
#include "game/minigames/burger/ObjDestroyer.h"
#include "game/minigames/carousel/MiniGameSelection.h"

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

    // The burger game.
    {
        using B = BurgerDrag;
        engine::Registry::add<B>();
        engine::Registry::add<Generate>();
        engine::Registry::add<DestroyObjects>();
        engine::Registry::add<ObjDestroyer>();
        AnimationEvents::add<Generate>("StartGamePlay", &Generate::StartGamePlay);
        AnimationEvents::add<B>("next12", &B::next12);
        AnimationEvents::add<B>("LoadMain", &B::LoadMain);
        AnimationEvents::add<B>("Retry", &B::Retry);
    }
}

} // namespace park
