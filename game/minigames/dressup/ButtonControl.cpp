/*
 * Hands presses on the clothes arrows to the shared dress-up helpers.
 */
#include "game/minigames/dressup/ButtonControl.h"

#include "engine/scene/SceneContract.h"

namespace park {

void ButtonControl::onStart() {
    current = dressup::kFirstShown;
}

void ButtonControl::onPress() {
    // `current` goes by reference, so one arrow continues where the other stopped.
    dressup::press(object(), Clothes, current, kNames, dressup::Click::playEffect);
}

void ButtonControl::contract(const ButtonControl& self, engine::SceneContract& need) {
    dressup::contract(need, self.object(), self.Clothes, "Clothes", kNames);
}

} // namespace park
