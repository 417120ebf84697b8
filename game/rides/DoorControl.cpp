/*
 * Toggles a building door between two objects, one shown while it is open and one while it is
 * closed. Each press reads the flag, flips it, swaps the objects and plays that direction's sound.
 * The extra button follows the door only in scenes holding one of two named buildings.
 */
#include "game/rides/DoorControl.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"

namespace park {

namespace {

void setShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* obj = o.get()) obj->setActive(shown);
}

// The clip is passed as a pointer to member and read from the current instance; without one, no
// sound is played.
void play(std::string Soundsss::*clip) {
    if (Soundsss* named = Soundsss::instance.get()) playEffect(named->*clip);
}

} // namespace

void DoorControl::onPress() {
    const engine::World& w = engine::World::current();
    const bool poolParty = w.find("Pool Party") != nullptr;
    const bool dressUp = w.find("DRESS UP Building") != nullptr;
    // With the default true, the first press opens the door and leaves false for the next to close
    // it. The objects are not set before that press, so their state in the scene has to agree with
    // the flag.
    if (open) {
        if (poolParty) setShown(upButton, true);
        if (dressUp) {
            setShown(upButton, true);
            engine::log::info("asdasd");
        }
        open = false;
        setShown(openDoor, true);
        setShown(closeDoor, false);
        play(&Soundsss::sound3);
    } else {
        if (poolParty || dressUp) setShown(upButton, false);
        open = true;
        setShown(openDoor, false);
        setShown(closeDoor, true);
        play(&Soundsss::sound2);
    }
}

void DoorControl::contract(const DoorControl& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.set(self.openDoor, "openDoor");
    need.set(self.closeDoor, "closeDoor");
    need.single<Soundsss>();
}

} // namespace park
