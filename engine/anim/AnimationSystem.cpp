/*
 * Advances the enrolled players in the order they were added, skipping owners that are not live
 * and dropping destroyed ones after the pass.
 */
#include "engine/anim/AnimationSystem.h"

namespace engine {

void AnimationSystem::add(Behaviour& owner, Player& player) {
    entries_.push_back(Entry{Ref<Behaviour>(owner), &player});
}

void AnimationSystem::animate() {
    const float dt = world().clock().delta;
    // The count is taken once, so entries added by events wait for the next frame. Erasing waits
    // until the loop is over because it shifts indices.
    const std::size_t n = entries_.size();
    bool anyDead = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = entries_[i]; // an event may add entries and move the vector
        Behaviour* owner = e.owner.get();
        if (!owner) {
            anyDead = true;
            continue;
        }
        if (owner->isLive())
            world().invoke(*owner, "animation", [&] { e.player->advanceAnimation(dt); });
    }
    if (anyDead) std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

} // namespace engine
