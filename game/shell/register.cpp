/*
 * Makes the shell's components and their actions known to the engine. The first part registers the
 * component types; the second ties action names to member functions, each under its own class.
 * Scenes refer to these actions by the strings, so renaming a method in C++ is harmless as long as
 * its string stays, while changing a string breaks the scenes that use it.
 */
#include "game/register.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/shell/AspectRatio.h"
#include "game/shell/AspectRatioMiniGame.h"
#include "game/shell/BackButtonScript.h"
#include "game/shell/BacktoMainMenu.h"
#include "game/shell/CustumSpriteAnimation.h"
#include "game/shell/DoorScripts.h"
#include "game/shell/ExitPopUp.h"
#include "game/shell/GoBackMainScene.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MainSceneSelection.h"
#include "game/shell/MoveLeft.h"
#include "game/shell/Navigate.h"
#include "game/shell/PrivacyPolicy.h"
#include "game/shell/RateUsScript.h"
#include "game/shell/ScreenFader.h"
#include "game/shell/SelectionScene.h"
#include "game/shell/SplashController.h"
#include "game/shell/TextHint.h"
#include "game/shell/splashhandler.h"

namespace park {

// The folder of the loading screen, menus, splash and exit, hub navigation and screen utilities.
void registerShell() {
    using engine::Registry;
    Registry::add<LoadingScene>();
    Registry::add<Navigate>();
    Registry::add<MainSceneSelection>();
    Registry::add<GoBackMainScene>();
    Registry::add<BacktoMainMenu>();
    Registry::add<BackButtonScript>();
    Registry::add<SelectionScene>();
    Registry::add<DoorScripts>();
    Registry::add<AspectRatio>();
    Registry::add<AspectRatioMiniGame>();
    Registry::add<CustumSpriteAnimation>();
    Registry::add<TextHint>();
    Registry::add<ScreenFader>();
    Registry::add<MoveLeft>();
    Registry::add<RateUsScript>();
    Registry::add<PrivacyPolicy>();
    Registry::add<ExitPopUp>();
    // splashhandler and SplashController are separate types: the first waits and opens the menu,
    // the second plays the splash's clips and handles its button.
    Registry::add<splashhandler>();
    Registry::add<SplashController>();

    // Button actions that scenes bind by name.
    engine::AnimationEvents::add<Navigate>("Play", &Navigate::Play);
    engine::AnimationEvents::add<Navigate>("Yes", &Navigate::Yes);
    // Privay has an empty body, so firing this action changes nothing; the name is still
    // registered for scenes that bind it.
    engine::AnimationEvents::add<Navigate>("Privay", &Navigate::Privay);
    engine::AnimationEvents::add<Navigate>("url", &Navigate::url);
    engine::AnimationEvents::add<Navigate>("rateus", &Navigate::rateus);
    engine::AnimationEvents::add<MoveLeft>("RateBtnClicked", &MoveLeft::RateBtnClicked);
    // Both of these set the time scale back to 1 before hiding the popup. An action that closed it
    // through hide alone would leave the game standing still.
    engine::AnimationEvents::add<RateUsScript>("rateUsButton", &RateUsScript::rateUsButton);
    engine::AnimationEvents::add<RateUsScript>("WillRateUsLaterButton",
                                               &RateUsScript::WillRateUsLaterButton);
    engine::AnimationEvents::add<PrivacyPolicy>("OnDisablePolicy", &PrivacyPolicy::OnDisablePolicy);
    // Empty like Privay: OnDisablePolicy above closes the panel, but this one does not open it.
    engine::AnimationEvents::add<PrivacyPolicy>("OnEnablePolicy", &PrivacyPolicy::OnEnablePolicy);
    engine::AnimationEvents::add<ExitPopUp>("YesButton", &ExitPopUp::YesButton);
    engine::AnimationEvents::add<ExitPopUp>("NoButton", &ExitPopUp::NoButton);
    engine::AnimationEvents::add<BacktoMainMenu>("LoadMainMenu", &BacktoMainMenu::LoadMainMenu);
    engine::AnimationEvents::add<DoorScripts>("GoToNextScene", &DoorScripts::GoToNextScene);
    // A building entered through a button of its own (the button behind its door).
    engine::AnimationEvents::add<MainSceneSelection>("Enter", &MainSceneSelection::Enter);
    // Navigate has a next of its own, but that one is private and runs from Play's delay, so it is
    // not bound here.
    engine::AnimationEvents::add<SplashController>("next", &SplashController::next);
    // The splash's opening clip reveals its next button when it ends.
    engine::AnimationEvents::add<SplashController>("CloseSplash", &SplashController::CloseSplash);
    // Screen utilities that authored events may drive.
    engine::AnimationEvents::add<CustumSpriteAnimation>(
        "StopCoroutine_Custum", &CustumSpriteAnimation::StopCoroutine_Custum);
    // Unlike the Navigate, RateUsScript and SplashController actions above, ShowText takes an
    // argument: the words to display.
    engine::AnimationEvents::add<TextHint>("ShowText", &TextHint::ShowText);
}

} // namespace park
