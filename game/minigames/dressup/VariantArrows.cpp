/*
 * Moves the shown variant along a set's children: press takes the direction from the arrow's name,
 * plays the click, and swaps the shown child for its neighbour. The caller owns the index, which
 * changes only together with a swap. press does not look at which child is active, so it relies on
 * the starting state that contract asks for.
 */
#include "game/minigames/dressup/VariantArrows.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"

namespace park::dressup {

namespace {

void playClick(Click click) {
    const Soundsss* named = Soundsss::instance.get();
    // Without the sound object or its clip, both kinds of click stay silent.
    if (!named || named->sound1.empty()) return;
    if (click == Click::playEffect) {
        playEffect(named->sound1);
        return;
    }
    const SoundManager* sm = SoundManager::instance.get();
    if (engine::AudioSource* source = sm ? sm->effectSource.get() : nullptr)
        source->playOnce(named->sound1);
}

} // namespace

void press(const engine::SceneObject& arrow, const engine::Ref<engine::SceneObject>& set,
           int& current, ArrowNames names, Click click) {
    const std::string& name = arrow.name();
    // Left gives -1, right 1 and another name 0, which ends the press before the click.
    const int by = name == names.left ? -1 : name == names.right ? 1 : 0;
    if (by == 0) return;
    // Comes before the checks on the set, so an arrow at the end of its row still clicks.
    playClick(click);
    const engine::SceneObject* variants = set.get();
    if (!variants) return;
    const engine::Transform& t = variants->transform();
    // Guards the child lookups below: with four children and `current` at 5, the press logs and
    // changes nothing.
    if (current < 0 || current >= t.childCount()) {
        engine::log::error("\"{}\": variant {} is not among the {} of \"{}\"", name, current,
                           t.childCount(), variants->name());
        return;
    }
    const int next = current + by;
    // With eight children, 7 + 1 gives 8, so variant 7 stays shown.
    if (next < 0 || next >= t.childCount()) return;
    t.child(current)->object().setActive(false);
    current = next;
    t.child(current)->object().setActive(true);
    engine::log::info("{}", current);
}

void contract(engine::SceneContract& need, const engine::SceneObject& arrow,
              const engine::Ref<engine::SceneObject>& set, std::string_view setting,
              ArrowNames names) {
    const std::string& name = arrow.name();
    need.require(name == names.left || name == names.right,
                 fmt::format("its object named \"{}\" or \"{}\"", names.left, names.right));
    need.component<engine::Collider>("a collider to be pressed on");
    need.single<SoundManager>();
    need.single<Soundsss>();
    const engine::SceneObject* variants = need.set(set, setting);
    // kFirstShown is an index, so showing variant 5 takes 5 + 1 = 6 children.
    if (!variants || !need.children(*variants, kFirstShown + 1, "its variants")) return;
    const engine::Transform& t = variants->transform();
    bool onlyFirstShown = true;
    // Child 5 has to be active and the others not; one mismatch keeps the flag false to the end.
    for (int i = 0; i < t.childCount(); ++i)
        onlyFirstShown = onlyFirstShown && t.child(i)->object().activeSelf() == (i == kFirstShown);
    need.require(onlyFirstShown, fmt::format("\"{}\" to show its variant {} and no other",
                                             variants->name(), kFirstShown));
}

} // namespace park::dressup
