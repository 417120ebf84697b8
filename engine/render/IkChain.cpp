#include "engine/render/IkChain.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Closer than this, a bone cannot tell which way the tip or the target lies.
constexpr float kTooClose = 1e-6f;

float wrapAngle(float a) {
    while (a > glm::pi<float>())
        a -= glm::two_pi<float>();
    while (a < -glm::pi<float>())
        a += glm::two_pi<float>();
    return a;
}

// Turns `bone` so that its world frame turns by `radians` about world z. Under a mirrored
// parent a turn of the local frame shows the other way round, so the sign follows the parent.
void turnAboutWorldZ(Transform& bone, float radians) {
    const Transform* parent = bone.parent();
    const quat parentRotation = parent ? parent->rotation() : quat(1, 0, 0, 0);
    const float mirror =
        parent && glm::determinant(glm::mat3(parent->localToWorld())) < 0.0f ? -1.0f : 1.0f;
    const vec3 axis = glm::inverse(parentRotation) * vec3(0, 0, 1);
    bone.setLocalRotation(glm::angleAxis(radians * mirror, axis) * bone.localRotation());
}

} // namespace

std::vector<Transform*> IkChain::bones() const {
    Transform* tip = effector.get();
    Transform* top = root.get() ? root.get() : &transform();
    std::vector<Transform*> out;
    if (!tip || tip == top || !tip->isChildOf(*top)) return out;
    for (Transform* t = tip->parent(); t; t = t->parent()) {
        out.push_back(t);
        if (t == top) break;
    }
    return out;
}

bool IkChain::solve() {
    Transform* goal = target.get();
    Transform* tip = effector.get();
    if (!goal || !tip) return false;
    const std::vector<Transform*> chain = bones();
    if (chain.empty()) {
        if (!reported_) {
            reported_ = true;
            log::error("IkChain on \"{}\": the effector is not below the root of the chain",
                       object().path());
        }
        return false;
    }
    const vec2 aim(goal->position());
    auto close = [&] { return glm::length(vec2(tip->position()) - aim) <= tolerance; };
    const int passes = std::clamp(iterations, 0, kMaxIterations);
    for (int pass = 0; pass < passes && !close(); ++pass)
        for (Transform* bone : chain) {
            const vec2 joint(bone->position());
            const vec2 toTip = vec2(tip->position()) - joint;
            const vec2 toAim = aim - joint;
            if (glm::length(toTip) < kTooClose || glm::length(toAim) < kTooClose) continue;
            const float turn =
                wrapAngle(std::atan2(toAim.y, toAim.x) - std::atan2(toTip.y, toTip.x));
            turnAboutWorldZ(*bone, turn);
        }
    return close();
}

void IkChain::onAfterUpdate() {
    solve();
}

} // namespace engine
