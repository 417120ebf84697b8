#include "game/register.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/minigames/avoidbomb/BallJump.h"
#include "game/minigames/avoidbomb/BombTrigger.h"
#include "game/minigames/avoidbomb/Platforms.h"
#include "game/minigames/balltoss/BallDrag.h"
#include "game/minigames/balltoss/Count.h"
#include "game/minigames/balltoss/TestBallDrag.h"
#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/DestroyObjects.h"
#include "game/minigames/burger/Generate.h"
#include "game/minigames/burger/ObjDestroyer.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/minigames/colourmatch/BowlCheck.h"
#include "game/minigames/colourmatch/GenerateBowls.h"
#include "game/minigames/colourmatch/MachineTap.h"
#include "game/minigames/colourmatch/PaintBlob.h"
#include "game/minigames/dressup/ButtonControl.h"
#include "game/minigames/dressup/GlassesButtonControl.h"
#include "game/minigames/dressup/HatsButtonControl.h"
#include "game/minigames/dressup/ShoeButtonControl.h"
#include "game/minigames/hammerhit/BarCheck.h"
#include "game/minigames/hammerhit/HammerHit.h"
#include "game/minigames/hammerhit/Trigger.h"
#include "game/minigames/hitandwin/HammerHitButton.h"
#include "game/minigames/hitandwin/HitAndWinNavigation.h"
#include "game/minigames/matchcard/Check.h"
#include "game/minigames/matchcard/RandomizePosition.h"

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

    // Colour match: the machine's start button, the belt clip's new bowls, the win panel.
    engine::Registry::add<MachineTap>();
    engine::Registry::add<GenerateBowls>();
    engine::Registry::add<BowlCheck>();
    engine::Registry::add<PaintBlob>();
    AnimationEvents::add<MachineTap>("StartGamePlay", &MachineTap::StartGamePlay);
    AnimationEvents::add<GenerateBowls>("startCycle", &GenerateBowls::startCycle);
    AnimationEvents::add<BowlCheck>("next12", &BowlCheck::next12);
    AnimationEvents::add<BowlCheck>("LoadMain", &BowlCheck::LoadMain);
    AnimationEvents::add<BowlCheck>("Retry", &BowlCheck::Retry);
    // Avoid the bomb.
    {
        engine::Registry::add<BallJump>();
        engine::Registry::add<Platforms>();
        engine::Registry::add<BombTrigger>();
        AnimationEvents::add<BallJump>("StartGamePlay", &BallJump::StartGamePlay);
        AnimationEvents::add<BallJump>("singleJump", &BallJump::singleJump);
        AnimationEvents::add<BallJump>("doubleJump", &BallJump::doubleJump);
        AnimationEvents::add<BallJump>("LoadMain", &BallJump::LoadMain);
        AnimationEvents::add<BallJump>("Retry", &BallJump::Retry);
        AnimationEvents::add<Platforms>("next12", &Platforms::next12);
        AnimationEvents::add<Platforms>("LoadMain", &Platforms::LoadMain);
    }
    // Match card: the cards (their start, continue/home and retry buttons) and the deal.
    engine::Registry::add<Check>();
    engine::Registry::add<RandomizePosition>();
    AnimationEvents::add<Check>("StartGamePlay", &Check::StartGamePlay);
    AnimationEvents::add<Check>("play12", &Check::play12);
    AnimationEvents::add<Check>("Retry", &Check::Retry);
    // The ball-toss stall.
    engine::Registry::add<TestBallDrag>();
    engine::Registry::add<Count>();
    engine::Registry::add<BallDrag>();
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
    // The dress-up booth's arrows, one class per kind of item.
    engine::Registry::add<ButtonControl>();
    engine::Registry::add<GlassesButtonControl>();
    engine::Registry::add<HatsButtonControl>();
    engine::Registry::add<ShoeButtonControl>();
    // The hammer hit: the spawner, its two targets and the score bar.
    engine::Registry::add<HammerHit>();
    engine::Registry::add<Trigger>();
    engine::Registry::add<BarCheck>();
}

} // namespace park
