/*
 * Turns requests to animate something into records held by the world's TweenSystem and plays them
 * frame by frame. The makers check the target, add a record and return a handle that holds just
 * its id; each handle call looks the record up again, so it does nothing once the tween is over.
 * The frame pass waits out the delay, captures the start value, writes the eased value and runs
 * the callbacks. Ending a tween only sets its finished flag; the pass removes flagged records at
 * its end.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Colored.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

using Kind = TweenSystem::Kind;

// Null without a world or when findModule finds no system; handle and by-target calls then do
// nothing.
TweenSystem* system() {
    return World::exists() ? World::current().findModule<TweenSystem>() : nullptr;
}

// A rejected target yields a handle with id 0, which find() never resolves, so chained settings on
// it are ignored.
Handle make(Component& target, Kind kind, vec4 to, float seconds) {
    if (target.isDestroyed() || !target.isAttached() || target.object().isDestroyed()) {
        log::error("tween on a destroyed target");
        return {};
    }
    TweenSystem::Tween t;
    t.kind = kind;
    t.target = Ref<Component>(&target);
    t.owner = &target.object();
    t.duration = seconds;
    t.to = to;
    return target.world().module<TweenSystem>().add(std::move(t));
}

Handle makeRotation(Transform& tr, Kind kind, vec3 degrees, float seconds, RotateMode mode) {
    Handle h = make(tr, kind, vec4(degrees, 0.0f), seconds);
    // The record is already stored, so the rotation fields are filled in through find(). The
    // degrees stay in `to` for Euler mode, while qTo serves the shortest way and the exact end
    // pose.
    if (auto* t = system() ? system()->find(h.id()) : nullptr) {
        t->rotateMode = mode;
        t->qTo = quatFromEuler(degrees);
    }
    return h;
}

} // namespace

// ---- handle -----------------------------------------------------------------------------------

Handle& Handle::onComplete(std::function<void()> fn) {
    if (auto* t = system() ? system()->find(id_) : nullptr) t->complete = std::move(fn);
    return *this;
}

Handle& Handle::onStep(std::function<void()> fn) {
    if (auto* t = system() ? system()->find(id_) : nullptr) t->step = std::move(fn);
    return *this;
}

Handle& Handle::ease(Ease kind) {
    if (auto* t = system() ? system()->find(id_) : nullptr) t->easing = kind;
    return *this;
}

Handle& Handle::unscaled(bool on) {
    if (auto* t = system() ? system()->find(id_) : nullptr) t->unscaled = on;
    return *this;
}

Handle& Handle::delay(float seconds) {
    // A negative delay counts as none.
    if (auto* t = system() ? system()->find(id_) : nullptr) t->delay = std::max(seconds, 0.0f);
    return *this;
}

void Handle::kill() {
    // Only flags the record: kill may run inside a callback of the frame pass, where erasing would
    // shift the indices. find() hides the tween at once, and its completion callback does not run.
    if (auto* t = system() ? system()->find(id_) : nullptr) t->finished = true;
}

bool Handle::isActive() const {
    auto* t = system() ? system()->find(id_) : nullptr;
    // Paused and delayed tweens count as active; a tween whose target died does not, even before
    // the pass removes it.
    return t && t->target;
}

// ---- makers -----------------------------------------------------------------------------------

Handle move(Transform& t, vec3 to, float s) {
    return make(t, Kind::Move, vec4(to, 0), s);
}
Handle localMove(Transform& t, vec3 to, float s) {
    return make(t, Kind::LocalMove, vec4(to, 0), s);
}
Handle moveX(Transform& t, float x, float s) {
    // A single number fills all four components, so applyAt can read v.x for an X kind and v.y for
    // a Y kind.
    return make(t, Kind::MoveX, vec4(x), s);
}
Handle moveY(Transform& t, float y, float s) {
    return make(t, Kind::MoveY, vec4(y), s);
}
Handle localMoveX(Transform& t, float x, float s) {
    return make(t, Kind::LocalMoveX, vec4(x), s);
}
Handle localMoveY(Transform& t, float y, float s) {
    return make(t, Kind::LocalMoveY, vec4(y), s);
}
Handle rotate(Transform& t, vec3 degrees, float s, RotateMode mode) {
    return makeRotation(t, Kind::Rotate, degrees, s, mode);
}
Handle localRotate(Transform& t, vec3 degrees, float s, RotateMode mode) {
    return makeRotation(t, Kind::LocalRotate, degrees, s, mode);
}
Handle rotateAround(Transform& t, vec3 axis, float degrees, float s) {
    // Packs the unit axis into xyz and the angle into w. The axis must not have zero length, since
    // normalizing divides by it.
    Handle h = make(t, Kind::RotateAround, vec4(glm::normalize(axis), degrees), s);
    return h;
}
Handle scale(Transform& t, vec3 to, float s) {
    return make(t, Kind::Scale, vec4(to, 0), s);
}
Handle scaleX(Transform& t, float x, float s) {
    return make(t, Kind::ScaleX, vec4(x), s);
}
Handle scaleY(Transform& t, float y, float s) {
    return make(t, Kind::ScaleY, vec4(y), s);
}

Handle color(Component& colored, vec4 to, float s) {
    // begin() and applyAt() cast to Colored by reference, which throws on a mismatch, so other
    // components are turned away here.
    if (!dynamic_cast<Colored*>(&colored)) {
        log::error("color tween: {} has no colour", colored.typeInfo().name);
        return {};
    }
    return make(colored, Kind::Color, to, s);
}

Handle value(SceneObject& owner, float from, float to, float s, std::function<void(float)> apply) {
    // Bound to the owner's transform, so the tween ends when the object goes. The start value is
    // set below because begin() captures none for this kind.
    Handle h = make(owner.transform(), Kind::Value, vec4(to), s);
    if (auto* t = system() ? system()->find(h.id()) : nullptr) {
        t->from = vec4(from);
        t->apply = std::move(apply);
    }
    return h;
}

// ---- by target --------------------------------------------------------------------------------

void pause(const SceneObject& target) {
    // A paused tween is skipped before its delay is counted, so the delay stands still too.
    if (auto* s = system()) s->forTarget(target, [](auto& t) { t.paused = true; });
}
void resume(const SceneObject& target) {
    if (auto* s = system()) s->forTarget(target, [](auto& t) { t.paused = false; });
}
void kill(const SceneObject& target) {
    if (auto* s = system()) s->forTarget(target, [](auto& t) { t.finished = true; });
}
bool isTweening(const SceneObject& target) {
    bool any = false;
    if (auto* s = system()) s->forTarget(target, [&](auto&) { any = true; });
    return any;
}
void pause(const Component& target) {
    pause(target.object());
}
void resume(const Component& target) {
    resume(target.object());
}
void kill(const Component& target) {
    kill(target.object());
}
bool isTweening(const Component& target) {
    return isTweening(target.object());
}

// ---- system -----------------------------------------------------------------------------------

std::uint64_t TweenSystem::add(Tween tween) {
    // Ids count up from 1 and are not reused, leaving 0 for the empty handle.
    tween.id = nextId_++;
    tween.createdFrame = world().clock().frame;
    tweens_.push_back(std::move(tween));
    return tweens_.back().id;
}

// The pointer aims into the vector: use it at once, since adding a tween or the sweep after a
// frame can invalidate it. Finished records are reported as missing.
TweenSystem::Tween* TweenSystem::find(std::uint64_t id) {
    if (id == 0) return nullptr;
    // Handles are mostly used right after the tween is made: look from the back.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->id == id) return it->finished ? nullptr : &*it;
    return nullptr;
}

void TweenSystem::begin(Tween& t) {
    auto& tr = static_cast<Transform&>(*t.target.get());
    switch (t.kind) {
    case Kind::Move:
    case Kind::MoveX:
    case Kind::MoveY:
        t.from = vec4(tr.position(), 0);
        break;
    case Kind::LocalMove:
    case Kind::LocalMoveX:
    case Kind::LocalMoveY:
        t.from = vec4(tr.localPosition(), 0);
        break;
    case Kind::Rotate:
        // Both forms are kept: the quaternion for the shortest way, the angles for Euler mode.
        t.qFrom = tr.rotation();
        t.from = vec4(tr.eulerAngles(), 0);
        break;
    case Kind::LocalRotate:
    case Kind::RotateAround:
        t.qFrom = tr.localRotation();
        t.from = vec4(tr.localEulerAngles(), 0);
        break;
    case Kind::Scale:
    case Kind::ScaleX:
    case Kind::ScaleY:
        t.from = vec4(tr.localScale(), 0);
        break;
    case Kind::Color:
        t.from = dynamic_cast<Colored&>(*t.target.get()).color();
        break;
    case Kind::Value:
        break;
    }
    t.started = true;
}

void TweenSystem::applyAt(Tween& t, float e) {
    Component& target = *t.target.get();
    // A finished tween lies exactly on its target (heights turn into drawing orders by
    // truncation, where one ulp short is a whole order).
    const vec4 v = e >= 1.0f ? t.to : t.from + (t.to - t.from) * e;
    // Comes before the Transform cast because a coloured target is another kind of component.
    if (t.kind == Kind::Color) {
        dynamic_cast<Colored&>(target).setColor(v);
        return;
    }
    auto& tr = static_cast<Transform&>(target);
    switch (t.kind) {
    case Kind::Move:
        tr.setPosition(vec3(v));
        break;
    case Kind::LocalMove:
        tr.setLocalPosition(vec3(v));
        break;
    case Kind::MoveX: {
        vec3 p = tr.position();
        p.x = v.x;
        tr.setPosition(p);
        break;
    }
    case Kind::MoveY: {
        // Only y follows the tween; x and z follow whatever else moves the object.
        vec3 p = tr.position();
        p.y = v.y;
        tr.setPosition(p);
        break;
    }
    case Kind::LocalMoveX: {
        vec3 p = tr.localPosition();
        p.x = v.x;
        tr.setLocalPosition(p);
        break;
    }
    case Kind::LocalMoveY: {
        vec3 p = tr.localPosition();
        p.y = v.y;
        tr.setLocalPosition(p);
        break;
    }
    case Kind::Rotate:
    case Kind::LocalRotate: {
        // If the angle reads 350 and the goal is 10, Shortest turns 20 degrees through 0, while
        // Euler counts down through 340 degrees.
        quat q = t.rotateMode == RotateMode::Shortest ? glm::slerp(t.qFrom, t.qTo, e)
                                                      : quatFromEuler(vec3(v));
        if (e >= 1.0f) q = t.qTo;
        if (t.kind == Kind::Rotate)
            tr.setRotation(q);
        else
            tr.setLocalRotation(q);
        break;
    }
    case Kind::RotateAround:
        // Each step starts again from qFrom, so rounding does not pile up and whole turns survive:
        // 720 degrees at e = 0.25 is a half turn. Multiplying on the right makes the axis local.
        tr.setLocalRotation(t.qFrom * glm::angleAxis(glm::radians(t.to.w * e), vec3(t.to)));
        break;
    case Kind::Scale:
        tr.setLocalScale(vec3(v));
        break;
    case Kind::ScaleX: {
        vec3 s = tr.localScale();
        s.x = v.x;
        tr.setLocalScale(s);
        break;
    }
    case Kind::ScaleY: {
        vec3 s = tr.localScale();
        s.y = v.y;
        tr.setLocalScale(s);
        break;
    }
    case Kind::Value:
        if (t.apply) t.apply(v.x);
        break;
    case Kind::Color:
        break;
    }
}

void TweenSystem::advanceTweens() {
    const Clock& clock = world().clock();
    // Tweens added by callbacks lie past n and wait for a later pass. Nothing is erased inside the
    // loop, so index i keeps meaning the same tween.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = &tweens_[i];
        if (t->finished || t->paused) continue;
        if (!t->target) {
            t->finished = true; // the target died: end without a word
            continue;
        }
        // No progress in the frame of creation, which leaves the caller time to chain settings
        // such as delay or easing.
        if (t->createdFrame == clock.frame) continue;
        float dt = t->unscaled ? clock.unscaledDelta : clock.delta;
        if (t->delay > 0.0f) {
            t->delay -= dt;
            if (t->delay > 0.0f) continue;
            // The part of the frame beyond the delay counts as progress: a delay of 0.1 with
            // frames of 0.04 ends in the third frame at -0.02, so the tween advances by 0.02.
            dt = -t->delay;
            t->delay = 0.0f;
        }
        // Captured after the delay, so the start value includes whatever moved the target
        // meanwhile.
        if (!t->started) begin(*t);
        t->elapsed += dt;
        // A zero or negative duration completes in its first step, without a division by zero.
        const float p = t->duration <= 0.0f ? 1.0f : std::min(t->elapsed / t->duration, 1.0f);
        applyAt(*t, p >= 1.0f ? 1.0f : ease(t->easing, p));
        // Callbacks may add tweens (moving the vector): copy what they need first.
        if (t->step) {
            auto step = t->step;
            step();
            t = &tweens_[i];
        }
        // The step callback may have killed this tween; then completion must not run.
        if (p >= 1.0f && !t->finished) {
            // Set before the callback, so that code asking there finds this tween already over.
            t->finished = true;
            // The target is checked again because a callback in this step may have destroyed it.
            if (t->complete && t->target) {
                auto complete = std::move(t->complete);
                complete();
            }
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
}

} // namespace engine::tween
