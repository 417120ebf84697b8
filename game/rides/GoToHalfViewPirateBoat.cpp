/*
 * Takes the pirate boat from its ride view back to boarding. One press starts two timelines: next1
 * shows the buttons after 2.5 s, while toBoardingView stops the music, waits for the fade, moves
 * the camera and a second later runs next, which puts the boat and its riders back. The parts
 * pirateBoat and front get the same place, scale and reset, so they stay together.
 */
#include "game/rides/GoToHalfViewPirateBoat.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/rides/PirateBoatView.h"
#include "game/rides/RideButtons.h"
#include "game/shell/Navigation.h"

namespace park {

namespace {

void resetSwing(const engine::Ref<engine::Animator>& part) {
    if (engine::Animator* animator = part.get()) {
        // Without the reset, disabling would keep the part at whatever angle its swing had
        // reached.
        animator->resetToFirstPose();
        animator->setEnabled(false);
    }
}

} // namespace

void GoToHalfViewPirateBoat::onPress() {
    navigation::playClick();
    // next runs one second after the fade's wait, so at normal time scale the buttons come after
    // it as long as the fade is shorter than 1.5 s: a fade of 1 s puts next at 2 s and the buttons
    // at 2.5 s.
    callLater(&GoToHalfViewPirateBoat::next1, 2.5f);
    startRoutine(toBoardingView());
}

engine::Routine GoToHalfViewPirateBoat::toBoardingView() {
    ridebuttons::stopMusic();
    ridebuttons::fade(1);
    co_await engine::waitRealtime(ridebuttons::fadeSeconds());
    ridebuttons::moveCamera(world(), pirateboat::kBoardingView);
    callLater(&GoToHalfViewPirateBoat::next, 1.0f);
}

void GoToHalfViewPirateBoat::next() {
    ridebuttons::show(PS, false);
    pirateboat::placeBoat(pirateBoat, pirateboat::kBoardingPlace, pirateboat::kBoardingScale);
    pirateboat::placeBoat(front, pirateboat::kBoardingPlace, pirateboat::kBoardingScale);
    // This only sets the fader's direction; the swing resets below still happen in the same call,
    // before the screen has begun to clear.
    ridebuttons::fade(-1);
    resetSwing(pirateBoat);
    resetSwing(front);
    ridebuttons::show(character, true);
    pirateboat::setRidersTouchable(world(), true);
}

void GoToHalfViewPirateBoat::next1() {
    ridebuttons::show(back, true);
    ridebuttons::show(miniGameBtn, true);
}

void GoToHalfViewPirateBoat::contract(const GoToHalfViewPirateBoat& self,
                                      engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.set(self.character, "character");
    need.set(self.back, "back");
    need.set(self.pirateBoat, "pirateBoat");
    need.set(self.front, "front");
    need.set(self.PS, "PS");
    need.set(self.miniGameBtn, "miniGameBtn");
    pirateboat::contract(need);
}

} // namespace park
