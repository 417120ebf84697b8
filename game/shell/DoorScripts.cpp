/*
 * Turns taps into a door with two states. The state has no field of its own: isClosed() reads it
 * from the active flag of the closed door's object, which lockTheDoor and openTheDoor switch
 * together with the open picture and the button. Taps arrive through MainScript::OnMouseDown while
 * the component is enabled and are tested in world coordinates. The button's click saves at once
 * and leaves the loading to a routine.
 */
#include "game/shell/DoorScripts.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/input/MainScript.h"
#include "game/input/TouchClaim.h"
#include "game/shell/Navigation.h"

namespace park {

namespace {

void setActive(const engine::Ref<engine::BoxCollider>& c, bool on) {
    if (engine::BoxCollider* collider = c.get()) collider->object().setActive(on);
}

// A switched-off collider has no tap area (a ride keeps its gate shut that way).
bool hit(const engine::Ref<engine::BoxCollider>& c, engine::vec2 w) {
    const engine::BoxCollider* collider = c.get();
    return collider && collider->isActiveAndEnabled() && collider->bounds().contains(w);
}

} // namespace

void DoorScripts::onEnable() {
    MainScript::OnMouseDown.add(this, &DoorScripts::OnTouchBegin);
}

void DoorScripts::onDisable() {
    MainScript::OnMouseDown.remove(this, &DoorScripts::OnTouchBegin);
}

void DoorScripts::onStart() {
    if (engine::ui::Button* button = nextButton.get())
        button->clicked.add(this, &DoorScripts::GoToNextScene);
    // Puts pictures and button into the closed state, whatever the scene was set up with; the
    // closing sound is requested here too.
    lockTheDoor();
}

bool DoorScripts::isClosed() const {
    const engine::BoxCollider* closed = closeDoor.get();
    // A missing closeDoor counts as open, so taps then go to the openDoor areas.
    return closed && closed->object().activeSelf();
}

void DoorScripts::OnTouchBegin(engine::vec3 mousePosition) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::vec3 w3 = cam->screenToWorld(engine::vec2(mousePosition));
    const engine::vec2 w(w3.x, w3.y);
    if (isClosed()) {
        if (hit(closeDoor, w)) {
            TouchClaim::claim();
            openTheDoor();
        }
        // Leaves after a hit as well as a miss; otherwise the tap that has just opened the door
        // could hit an open area below and shut it again.
        return;
    }
    // Only the first two areas are tested, and the size check keeps a shorter list in bounds.
    for (std::size_t k = 0; k < 2 && k < openDoor.size(); ++k)
        if (hit(openDoor[k], w)) {
            TouchClaim::claim();
            lockTheDoor();
        }
}

void DoorScripts::lockTheDoor() {
    playEffect(closingSound);
    setActive(closeDoor, true);
    // Only the first area is switched. The second keeps its state but cannot react while the door
    // is closed, because OnTouchBegin tests isClosed() first.
    if (!openDoor.empty()) setActive(openDoor[0], false);
    if (engine::ui::Button* button = nextButton.get()) button->object().setActive(false);
}

void DoorScripts::openTheDoor() {
    playEffect(openingSound);
    setActive(closeDoor, false);
    if (!openDoor.empty()) setActive(openDoor[0], true);
    if (engine::ui::Button* button = nextButton.get()) button->object().setActive(true);
}

void DoorScripts::GoToNextScene() {
    // Set by the first click and not reset in this class, so further clicks during the wait
    // neither save again nor start a second routine.
    if (stop) return;
    stop = true;
    if (SoundManager* sounds = SoundManager::instance.get())
        sounds->PlayEffect(sounds->buttonClick);
    navigation::saveSceneIfAny();
    startRoutine(goToNext());
}

engine::Routine DoorScripts::goToNext() {
    co_await engine::wait(1.0f);
    if (navigation::sceneInBuild(nextSceneName, "door \"" + object().path() + "\""))
        engine::SceneManager::get().loadSceneAsync(nextSceneName);
}

void DoorScripts::contract(const DoorScripts& self, engine::SceneContract& need) {
    // The size is tested first, so a list with fewer than two entries is never indexed.
    need.require(self.openDoor.size() >= 2 && self.openDoor[0] && self.openDoor[1],
                 "two open-door tap areas in \"openDoor\"");
    need.set(self.closeDoor, "closeDoor");
    need.set(self.nextButton, "nextButton");
    need.require(engine::SceneManager::get().buildIndexOf(self.nextSceneName) >= 0,
                 "a scene of the build in \"nextSceneName\" (\"" + self.nextSceneName + "\")");
    need.single<MainScript>();
    need.mainCamera();
}

} // namespace park
