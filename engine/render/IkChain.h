#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// Bends a chain of bones toward a target in the xy plane by cyclic coordinate descent, once a
// frame after the updates and animations (onAfterUpdate). The bones are `root` (none: this
// object) and every transform between it and `effector`, the chain's tip, which must lie below
// the root. Each pass turns every bone, from the one nearest the tip to the root, about z so
// that the tip points at the target; passes stop once the tip is within `tolerance`. The solve
// starts from the last frame's pose, so a target near full stretch, where a pass gains little,
// is reached over a few frames. A target out of reach leaves the chain stretched toward it.
class IkChain : public Behaviour {
    ENGINE_COMPONENT(IkChain, Behaviour)

    Ref<Transform> root;
    Ref<Transform> effector;
    Ref<Transform> target;
    // Passes a frame at most, whatever `iterations` says.
    static constexpr int kMaxIterations = 1000;

    int iterations = 10;     // passes per frame at most
    float tolerance = 0.01f; // world units

    // The bones turned, tip end first; empty when the chain is not set up right.
    std::vector<Transform*> bones() const;
    // One solve now; true when the tip ends within tolerance of the target.
    bool solve();

    void onAfterUpdate() override;

    template <class V>
    static void describe(V& v) {
        v("root", &IkChain::root);
        v("effector", &IkChain::effector);
        v("target", &IkChain::target);
        v("iterations", &IkChain::iterations, ranges::iterations);
        v("tolerance", &IkChain::tolerance, ranges::extent);
    }

private:
    bool reported_ = false;
};

} // namespace engine
