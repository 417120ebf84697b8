/*
 * Connects picking to the camera and physics through two functions that capture nothing and look
 * up the main camera at each call, so a change of camera needs no new wiring.
 */
#include "engine/input/InputWiring.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

void wireInputToCameraAndPhysics(Input& input) {
    input.setScreenToWorld([](vec2 px) {
        Camera* cam = Camera::main();
        return cam ? cam->screenToWorld(px) : vec3(px, 0.0f);
    });
    input.setPointerTargets([](vec2 p) {
        auto hits = Physics::overlapPointAll(p);
        return std::vector<Component*>(hits.begin(), hits.end());
    });
}

} // namespace engine
