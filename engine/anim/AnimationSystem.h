#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Advances every live animator and simple animation once a frame, in the frame's animation
// phase (after tweens), by the frame's game time: each writes its pose, then calls its events.
class AnimationSystem final : public WorldModule {
public:
    // A behaviour that plays clips.
    class Player {
    public:
        virtual ~Player() = default;
        virtual void advanceAnimation(float dt) = 0;
    };

    explicit AnimationSystem(World& world) : WorldModule(world) {}

    // Called once per behaviour (on its first enable); it is advanced while it is live and
    // forgotten once it is destroyed. Behaviours added during the phase start next frame.
    void add(Behaviour& owner, Player& player);
    void animate() override;
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Behaviour> owner;
        Player* player = nullptr;
    };
    std::vector<Entry> entries_;
};

} // namespace engine
