/*
 * Queues joints until both of their ends are in the simulation, then makes the solver's joint for
 * them. addJoint only adds to the waiting list; connectPendingJoints works the list off in every
 * physics step, after moved bodies are synced and before the solver runs, so joints and bodies may
 * be enabled in either order. The pending_ flag decides whether a list entry still counts:
 * clearing it cancels the entry without a search.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using physics::toVec;

void PhysicsWorld::addJoint(Joint& j) {
    if (j.pending_) return;
    j.pending_ = true;
    impl_->unconnected.emplace_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
    if (j.joint_) {
        b2Joint* joint = j.joint_;
        j.joint_ = nullptr;
        impl_->sim.DestroyJoint(joint);
    }
    // Its entry in the waiting list is dropped when the list is next worked off.
    j.pending_ = false;
}

void PhysicsWorld::reconnect(Joint& j) {
    // removeJoint leaves the old list entry in place, so a waiting joint can end up with two. The
    // first to connect clears pending_, and the second is then dropped.
    removeJoint(j);
    if (j.isLive()) addJoint(j);
}

void PhysicsWorld::connectPendingJoints() {
    auto& waiting = impl_->unconnected;
    if (waiting.empty()) return;
    std::erase_if(waiting, [&](const Ref<Joint>& ref) {
        Joint* j = ref.get();
        if (!j || !j->pending_ || !j->isLive()) return true;
        if (j->joint_) {
            j->pending_ = false;
            return true;
        }
        auto problem = [&](const char* what) {
            // Returning false keeps the entry for another try in the next step; the flag stops
            // those tries from logging again.
            if (!j->reportedProblem_)
                log::error("{} on \"{}\": {}", j->typeInfo().name, j->object().path(), what);
            j->reportedProblem_ = true;
            return false;
        };
        RigidBody* own = j->getComponent<RigidBody>();
        if (!own) return problem("needs a RigidBody on the same object; it does nothing");
        if (!own->isLive() || !own->body_) return false; // waits for its body
        b2Body* other = impl_->ground;
        const vec2 anchor = vec2(j->transform().transformPoint(vec3(j->anchor_, 0.0f)));
        vec2 connected = j->connectedAnchor_;
        // A connected body that is set but not usable now makes the joint wait. Only with none set
        // does the joint hang on the static ground, with connectedAnchor_ read as a world
        // position.
        if (j->connectedBody_.raw()) {
            RigidBody* cb = j->connectedBody_.get();
            if (!cb || !cb->isLive() || !cb->body_) return false; // waits for the other body
            if (cb == own) return problem("is connected to its own body; it does nothing");
            other = cb->body_;
            connected = vec2(cb->transform().transformPoint(vec3(connected, 0.0f)));
        }
        if (j->autoConnectAnchor_) connected = anchor;
        if (!physics::finite(anchor) || !physics::finite(connected))
            return problem("has an anchor that is not a number; it does nothing");
        auto near = [](vec2 point, const b2Body& body) {
            const vec2 d = point - physics::toVec(body.GetPosition());
            return std::abs(d.x) <= physics::kMaxReach && std::abs(d.y) <= physics::kMaxReach;
        };
        // The solver squares these arms; beyond reach that overflows its floats.
        if (!near(anchor, *own->body_) || !near(connected, *other))
            return problem("has an anchor more than 100000 units from its body; it does nothing");
        j->joint_ = j->make(impl_->sim, *own->body_, *other, anchor, connected);
        if (j->joint_) {
            j->joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(j);
            j->reportedProblem_ = false;
        }
        // Also reached when make gives null: such a joint leaves the list and is not tried again
        // until it is queued anew.
        j->pending_ = false;
        return true;
    });
}

} // namespace engine
