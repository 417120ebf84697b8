/*
 * Holds the tween records in one vector and advances them each frame. Code outside refers to a
 * record by id, or by owning object through forTarget; both ways skip finished records, which stay
 * in the vector until the end of the next pass.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Advances every running tween once a frame, after the routines.
class TweenSystem final : public WorldModule {
public:
    enum class Kind {
        Move,
        LocalMove,
        MoveX,
        MoveY,
        LocalMoveX,
        LocalMoveY,
        Rotate,
        LocalRotate,
        RotateAround,
        Scale,
        ScaleX,
        ScaleY,
        Color,
        Value
    };

    // One animation with its settings, progress and callbacks. `started` tells whether the start
    // value has been captured.
    struct Tween {
        std::uint64_t id = 0;
        Kind kind = Kind::Move;
        Ref<Component> target;              // the transform or the coloured component
        const SceneObject* owner = nullptr; // for pause and kill by target; checked via target
        float duration = 0.0f;
        float elapsed = 0.0f;
        float delay = 0.0f;
        Ease easing = Ease::OutQuad;
        RotateMode rotateMode = RotateMode::Shortest;
        bool unscaled = false;
        bool paused = false;
        bool started = false;
        bool finished = false;
        std::uint64_t createdFrame = 0;
        // The meaning follows the kind: xyz for positions, scales and Euler degrees, a colour, one
        // number in all components, or in `to` an axis with its angle in w.
        vec4 from{0.0f};
        vec4 to{0.0f};
        quat qFrom{1, 0, 0, 0};
        quat qTo{1, 0, 0, 0};
        std::function<void(float)> apply;
        std::function<void()> complete;
        std::function<void()> step;
    };

    explicit TweenSystem(World& world) : WorldModule(world) {}

    std::uint64_t add(Tween tween);
    Tween* find(std::uint64_t id);
    void advanceTweens() override;
    // Includes paused tweens and finished ones not yet removed.
    std::size_t count() const { return tweens_.size(); }

    // f must not add tweens: growing the vector would break this loop.
    template <class F>
    void forTarget(const SceneObject& target, F&& f) {
        for (auto& t : tweens_)
            if (!t.finished && t.owner == &target && t.target) f(t);
    }

private:
    void begin(Tween& t);
    void applyAt(Tween& t, float e);

    std::vector<Tween> tweens_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine::tween
