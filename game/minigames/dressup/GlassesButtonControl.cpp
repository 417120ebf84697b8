/*
 * Hands presses on the glasses arrows to the shared dress-up helpers.
 */
#include "game/minigames/dressup/GlassesButtonControl.h"

#include "engine/scene/SceneContract.h"

namespace park {

void GlassesButtonControl::onStart() {
    // Both arrows reset the one index to the same value, so their start order does not matter.
    current = dressup::kFirstShown;
}

void GlassesButtonControl::onPress() {
    dressup::press(object(), Glasses, current, kNames, dressup::Click::playEffect);
}

void GlassesButtonControl::contract(const GlassesButtonControl& self, engine::SceneContract& need) {
    dressup::contract(need, self.object(), self.Glasses, "Glasses", kNames);
}

} // namespace park
