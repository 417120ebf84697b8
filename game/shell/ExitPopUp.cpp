/*
 * Opens the quit question on the back key and handles its two answers. onUpdate polls the key and
 * calls setPopup(true) when nothing blocks it; NoButton calls setPopup(false), and YesButton asks
 * the device to quit. Whether the popup is open is read from ExitPopBg's active flag rather than
 * kept in a field.
 */
#include "game/shell/ExitPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneContract.h"
#include "game/minigames/carousel/MiniGameSelection.h"

namespace park {

namespace {
bool shown(const engine::Ref<engine::SceneObject>& o) {
    const engine::SceneObject* p = o.get();
    return p && p->activeSelf();
}
} // namespace

void ExitPopUp::onStart() {
    if (engine::SceneObject* bg = ExitPopBg.get()) bg->setActive(false);
    if (engine::SceneObject* dim = blackTexture.get()) dim->setActive(false);
}

bool ExitPopUp::miniGameCarouselOpen() const {
    // A MiniGameSelection with an empty gamesIcon is passed over; one with icons is enough to
    // block the popup.
    for (const MiniGameSelection* m : world().findObjectsOfType<MiniGameSelection>())
        if (!m->gamesIcon.empty()) return true;
    return false;
}

void ExitPopUp::onUpdate() {
    if (!engine::Input::backHeld() && !engine::Input::backDown()) return;
    // A held key passes the test above frame after frame, so shown(ExitPopBg) is what keeps one
    // long press from opening the popup repeatedly. An unset pp_Page counts as not shown.
    if (!ExitPopBg.get() || shown(ExitPopBg) || shown(pp_Page) || miniGameCarouselOpen()) return;
    engine::log::info("Exit Button Pressed");
    setPopup(true);
}

void ExitPopUp::setPopup(bool open) {
    if (engine::SceneObject* bg = ExitPopBg.get()) bg->setActive(open);
    if (engine::SceneObject* dim = blackTexture.get()) dim->setActive(open);
    // The listed buttons get the opposite of the popup's state. Closing activates each one that is
    // set, even if it was inactive before the popup opened.
    for (const auto& o : arrayOfButtonsToHide)
        if (engine::SceneObject* b = o.get()) b->setActive(!open);
}

void ExitPopUp::click() {
    if (engine::AudioSource* source = buttonAudioSource.get())
        if (!buttonClickSound.empty()) source->playOnce(buttonClickSound);
}

void ExitPopUp::YesButton() {
    click();
    world().module<engine::Device>().requestQuit();
}

void ExitPopUp::NoButton() {
    click();
    setPopup(false);
}

void ExitPopUp::contract(const ExitPopUp& self, engine::SceneContract& need) {
    need.set(self.ExitPopBg, "ExitPopBg");
    need.set(self.blackTexture, "blackTexture");
}

} // namespace park
