/*
 * Turns a press on a colour button into a falling copy of that colour's blob, and gates the
 * buttons through their colliders. The colliders go off at creation, on in StartGamePlay, off
 * again at a drop, and back on through the delayed wakeButtons. The gate is shared: one button's
 * press rests its neighbours too, because setButtonsEnabled works on the machine's children.
 */
#include "game/minigames/colourmatch/MachineTap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"

namespace park {

namespace {

constexpr const char* kMachine = "Machine";

} // namespace

void MachineTap::onCreate() {
    if (engine::SceneObject* popup = popUp.get()) popup->setActive(true);
    // Each button repeats this for the whole group; the order they are created in makes no
    // difference, as they switch the same way.
    setButtonsEnabled(false);
}

void MachineTap::StartGamePlay() {
    if (engine::SceneObject* popup = popUp.get()) popup->setActive(false);
    for (const auto& belt : beltAnimator)
        if (engine::Animator* a = belt.get()) a->setEnabled(true);
    setButtonsEnabled(true);
}

void MachineTap::onPress() {
    // Once the win object is on, the press ends before the sound, the rest and the drop.
    if (engine::SceneObject* won = nextBtn.get(); won && won->activeSelf()) return;
    // A press that reaches a resting button (called, not touched) drops nothing either.
    if (const auto* own = getComponent<engine::Collider>(); own && !own->enabled()) return;
    if (const AudioSounds* clips = AudioSounds::instance.get()) playEffect(clips->button1);

    // The rest begins before the blob is looked up, so a button without a blob still rests the
    // group and wakes it 0.35 s later.
    setButtonsEnabled(false);
    callLater(&MachineTap::wakeButtons, kRestSeconds);

    const engine::SceneObject* blob = templateOf(name());
    if (!blob) {
        engine::log::error("MachineTap on \"{}\": no blob for this colour", object().path());
        return;
    }
    engine::SceneObject& copy =
        world().instantiate(*blob, kNozzle, transform().rotation(), nullptr);
    // The template is kept inactive, so the copy is switched on explicitly while the template
    // stays hidden for the next drop.
    copy.setActive(true);
}

// The match is exact and case-sensitive. Null also comes back for a colour whose blob is unset, so
// onPress and contract treat both cases alike.
engine::SceneObject* MachineTap::templateOf(const std::string& buttonName) const {
    if (buttonName == "Blue") return blue.get();
    if (buttonName == "Orange") return orange.get();
    if (buttonName == "Pink") return pink.get();
    if (buttonName == "Green") return green.get();
    return nullptr;
}

void MachineTap::setButtonsEnabled(bool on) {
    engine::SceneObject* machine = world().find(kMachine);
    if (!machine) return;
    // Goes by child order, not by name: children past the fourth keep their state.
    const int n = std::min(machine->transform().childCount(), kButtons);
    for (int i = 0; i < n; ++i)
        if (auto* collider =
                machine->transform().child(i)->object().getComponent<engine::Collider>())
            collider->setEnabled(on);
}

void MachineTap::contract(const MachineTap& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.require(self.templateOf(self.name()) != nullptr,
                 "a colour name (\"Blue\", \"Orange\", \"Pink\", \"Green\") and that blob set");
    need.set(self.nextBtn, "nextBtn");
    for (const auto& belt : self.beltAnimator)
        need.set(belt, "beltAnimator");
    if (engine::SceneObject* machine = need.object(kMachine)) {
        // The loop reads children 0 to 3 without a bound of its own, so the count has to hold
        // first.
        if (need.children(*machine, kButtons, "the four colour buttons"))
            for (int i = 0; i < kButtons; ++i)
                need.component<engine::Collider>(machine->transform().child(i)->object(),
                                                 "a collider to be pressed on");
    }
    need.require(self.transform().parent() &&
                     self.transform().parent()->object().name() == kMachine,
                 "to be a button under \"Machine\"");
    need.single<AudioSounds>();
    need.single<SoundManager>();
}

} // namespace park
