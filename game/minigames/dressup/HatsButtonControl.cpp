/*
 * Hands presses on the hats arrows to the shared dress-up helpers.
 */
#include "game/minigames/dressup/HatsButtonControl.h"

#include "engine/scene/SceneContract.h"

namespace park {

void HatsButtonControl::onStart() {
    current = dressup::kFirstShown;
}

void HatsButtonControl::onPress() {
    dressup::press(object(), Hats, current, kNames, dressup::Click::playEffect);
}

void HatsButtonControl::contract(const HatsButtonControl& self, engine::SceneContract& need) {
    // Requires variant 5 to be shown, which makes the index set in onStart match it.
    dressup::contract(need, self.object(), self.Hats, "Hats", kNames);
}

} // namespace park
