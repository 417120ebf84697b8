#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// Plays one clip on an object tree: its clock, its passes, its pose and its events. Animators
// and simple animations hold one each.
//
// Time runs in passes over [0, length]. Each advance covers (from, to], the first one of a pass
// [from, to], so an event fires exactly once per pass however long the frames are, and once
// per loop even when a frame spans the loop point (up to kMaxPassesPerAdvance loops in one
// advance; the rest are skipped). A clip that does not loop stops at its length and holds its
// last pose. The pose is written only when the time moves (or a pass starts), so a frozen or
// finished player leaves its objects to other code; step tracks (active, sprite, sorting
// order, step keys of others) write only when their key changes.
class ClipPlayer {
public:
    static constexpr int kMaxPassesPerAdvance = 100;

    // Starts `clip` as a new pass at `time` seconds (clamped into the clip); events at that
    // time fire on the next advance.
    void start(ClipPtr clip, float time = 0.0f);
    void clear();

    const ClipPtr& clip() const { return clip_; }
    float time() const { return static_cast<float>(time_); }
    // The time as a fraction of the clip's length, 0 to 1 (0 for a clip of no length).
    float normalizedTime() const;
    // A clip that does not loop has reached its end.
    bool finished() const { return finished_; }

    // Writes every track at the current time onto `root` and the objects under it.
    void applyPose(SceneObject& root);
    // Moves `dt` seconds on: writes the pose at the new time, then calls the events passed on
    // the way in time order. Events stop early when one of them starts another pass or
    // destroys `root`.
    void advance(float dt, SceneObject& root);

private:
    struct Binding {
        Ref<SceneObject> target;
        std::size_t writtenKey = kNone; // the step key last written
        bool reportedMissing = false;
        bool reportedNoRenderer = false;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    void write(SceneObject& root, bool force);
    SceneObject* bind(std::size_t track, SceneObject& root);
    void writeTrack(std::size_t track, Binding& binding, SceneObject& target, bool force);
    void collect(double from, double to, bool includeFrom,
                 std::vector<const AnimationEvent*>& out) const;

    ClipPtr clip_;
    double time_ = 0.0;
    bool fresh_ = true; // the pass has not advanced yet: its start time's events are due
    bool finished_ = false;
    std::uint64_t generation_ = 0;
    std::vector<Binding> bindings_;
};

} // namespace engine
