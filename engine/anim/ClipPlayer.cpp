/*
 * Moves a clip's clock, writes the pose for the new time and then calls the events that were
 * passed. advance gathers due events with collect before it touches the scene, write resolves each
 * track's object through bind, and writeTrack sets the property. Scene hooks and event handlers
 * can re-enter the player, so start raises generation_ and the running loops compare it to notice
 * that their pass was replaced.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Range.h"
#include "engine/core/Renderable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
void ClipPlayer::start(ClipPtr clip, float time) {
    // Bindings are indexed by track, so they are rebuilt only for a different clip. Restarting the
    // same one keeps the objects found and the faults already reported.
    if (clip != clip_) bindings_.assign(clip ? clip->tracks.size() : 0, Binding{});
    // Forgetting the written keys makes step tracks write again in the new pass.
    for (auto& b : bindings_)
        b.writtenKey = kNone;
    clip_ = std::move(clip);
    time_ = clip_ ? std::clamp(static_cast<double>(time), 0.0, double{clip_->length}) : 0.0;
    fresh_ = true;
    finished_ = false;
    // Raised even when the same clip restarts, which comparing clip pointers would not reveal.
    ++generation_;
}

void ClipPlayer::clear() {
    start(nullptr);
}

float ClipPlayer::normalizedTime() const {
    if (!clip_ || clip_->length <= 0.0f) return 0.0f;
    return static_cast<float>(time_ / clip_->length);
}

void ClipPlayer::applyPose(SceneObject& root) {
    if (clip_) write(root, true);
}

void ClipPlayer::advance(float dt, SceneObject& root) {
    if (!clip_ || finished_) return;
    const ClipPtr clip = clip_; // an event may start another clip; this one must stay alive
    const std::uint64_t generation = generation_;
    const double length = clip->length;
    // A fresh pass counts as moved even when dt is 0, so its first pose is written.
    const bool moved = dt > 0.0f || fresh_;
    std::vector<const AnimationEvent*> due;

    // A looping clip of no length is handled here too, since the wrapping below would take fmod by
    // 0.
    if (!clip->loop || length <= 0.0) {
        const double to = std::min(time_ + dt, length);
        collect(time_, to, fresh_, due);
        finished_ = to + Time::kTolerance >= length;
        time_ = finished_ ? length : to;
    } else {
        double from = time_;
        double end = time_ + dt;
        bool includeFrom = fresh_;
        // With length 1.0, time 0.9 and dt 0.3, end is 1.2: the loop collects (0.9, 1.0] and
        // leaves end at 0.2, then the call after it collects [0, 0.2].
        for (int passes = 0; end + Time::kTolerance >= length; ++passes) {
            if (passes == kMaxPassesPerAdvance) {
                // Drops the remaining whole loops. From 0 with length 1 and dt 150.25, 100 passes
                // are collected, end is 50.25 by then, and fmod leaves 0.25.
                end = std::fmod(end, length);
                from = 0.0;
                includeFrom = true;
                break;
            }
            collect(from, length, includeFrom, due);
            end -= length;
            from = 0.0;
            includeFrom = true;
        }
        // The loop also wraps when end is just short of length, within the tolerance, which leaves
        // end slightly below 0.
        end = std::clamp(end, 0.0, length);
        collect(from, end, includeFrom, due);
        time_ = end;
    }
    fresh_ = false;

    // The pose comes before the events, so handlers see the object at its new time.
    if (moved) write(root, false);
    const Ref<SceneObject> alive(root);
    for (const AnimationEvent* e : due) {
        if (generation_ != generation || !alive) break;
        AnimationEvents::dispatch(root, *clip, *e);
    }
}

// An exclusive start skips just what the previous range accepted at its end, because both sides
// use the same tolerance. An event near a frame boundary is thus neither repeated nor lost. The
// pointers refer into the clip, which advance keeps alive.
void ClipPlayer::collect(double from, double to, bool includeFrom,
                         std::vector<const AnimationEvent*>& out) const {
    for (const AnimationEvent& e : clip_->events) {
        const double t = e.time;
        const bool afterFrom =
            includeFrom ? t + Time::kTolerance >= from : t > from + Time::kTolerance;
        if (afterFrom && t <= to + Time::kTolerance) out.push_back(&e);
    }
}

void ClipPlayer::write(SceneObject& root, bool force) {
    // A track that deactivates an object runs hooks, which may start another pass: stop then.
    const std::uint64_t generation = generation_;
    const Ref<SceneObject> alive(root);
    for (std::size_t i = 0; i < clip_->tracks.size(); ++i) {
        if (generation_ != generation || !alive) return;
        if (SceneObject* target = bind(i, root)) writeTrack(i, bindings_[i], *target, force);
    }
}

SceneObject* ClipPlayer::bind(std::size_t track, SceneObject& root) {
    Binding& b = bindings_[track];
    // A bound object that was destroyed or moved out from under the root is looked up again.
    if (SceneObject* bound = b.target.get())
        if (bound->transform().isChildOf(root.transform())) return bound;
    const std::string& path = clip_->tracks[track].path;
    SceneObject* found = &root;
    if (!path.empty()) {
        Transform* t = root.transform().find(path);
        found = t ? &t->object() : nullptr;
    }
    if (!found) {
        // The flag silences only the message. The lookup is repeated on each write, so an object
        // that appears at the path later is picked up.
        if (!b.reportedMissing)
            log::error("animation clip \"{}\" ({}) track {} (path \"{}\"): no object at that path "
                       "under \"{}\"",
                       clip_->name, clip_->source, clip_->tracks[track].index, path, root.path());
        b.reportedMissing = true;
        return nullptr;
    }
    b.target = Ref<SceneObject>(found);
    // The newly found object has not received the current step key yet.
    b.writtenKey = kNone;
    return found;
}

void ClipPlayer::writeTrack(std::size_t index, Binding& b, SceneObject& target, bool force) {
    const AnimationTrack& track = clip_->tracks[index];
    const float t = static_cast<float>(time_);
    Transform& tr = target.transform();
    // The track must hold at least one key, as the index is used directly. The last key counts as
    // stepping because there is no later key to blend toward.
    const std::size_t key = track.keyIndexAt(t);
    // A step key holds its value: writing it again would only undo other code's changes.
    const bool stepping = track.keys[key].step || key + 1 >= track.keys.size();
    if (stepping && !force && key == b.writtenKey) return;
    // Blending stores kNone, so the next step key reached is written. This is stored before the
    // property is set, because setActive may run hooks that restart the player and replace the
    // bindings that b refers to.
    b.writtenKey = stepping ? key : kNone;

    switch (track.property) {
    case TrackProperty::Position: {
        vec3 v = track.valueAt(t);
        // A track that sets no z keeps the object's current depth.
        if (!track.setsZ) v.z = tr.localPosition().z;
        tr.setLocalPosition(v);
        return;
    }
    case TrackProperty::Rotation:
        tr.setLocalEulerAngles(track.valueAt(t));
        return;
    case TrackProperty::Scale: {
        vec3 v = track.valueAt(t);
        if (!track.setsZ) v.z = tr.localScale().z;
        tr.setLocalScale(v);
        return;
    }
    case TrackProperty::Active:
        // The switch is stored as a number in x: 1 activates and 0 deactivates.
        target.setActive(track.keys[key].value.x > 0.5f);
        return;
    case TrackProperty::Sprite:
    case TrackProperty::SortingOrder: {
        const std::vector<Renderable*> renderers = target.getComponents<Renderable>();
        if (renderers.empty() && !b.reportedNoRenderer) {
            b.reportedNoRenderer = true;
            log::error("animation clip \"{}\" ({}) track {} (path \"{}\"): \"{}\" has no "
                       "renderer for its {} keys",
                       clip_->name, clip_->source, track.index, track.path, target.path(),
                       toString(track.property));
        }
        // Each renderer on the object gets the key. Orders are rounded before the clamp, so 2.6
        // becomes 3.
        for (Renderable* r : renderers) {
            if (track.property == TrackProperty::Sprite)
                r->setSpriteByName(track.keys[key].sprite);
            else
                // Held to the orders a file may hold: a huge key must not wrap.
                r->setSortingOrder(static_cast<int>(ranges::sortingOrder.clamp(
                    std::round(static_cast<double>(track.keys[key].value.x)))));
        }
        return;
    }
    }
}

} // namespace engine
