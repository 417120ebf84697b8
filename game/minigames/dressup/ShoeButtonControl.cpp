/*
 * Hands presses on the shoe arrows to the shared dress-up helpers.
 */
#include "game/minigames/dressup/ShoeButtonControl.h"

#include "engine/scene/SceneContract.h"

namespace park {

void ShoeButtonControl::onStart() {
    current = dressup::kFirstShown;
}

void ShoeButtonControl::onPress() {
    // With this kind of click, a missing effect source only silences the press; the step still
    // happens.
    dressup::press(object(), Clothes, current, kNames, dressup::Click::effectSource);
}

void ShoeButtonControl::contract(const ShoeButtonControl& self, engine::SceneContract& need) {
    dressup::contract(need, self.object(), self.Clothes, "Clothes", kNames);
}

} // namespace park
