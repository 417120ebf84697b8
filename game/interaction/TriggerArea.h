#pragma once

namespace engine {
class SceneContract;
class SceneObject;
} // namespace engine

// What the bin and the net share: the things they take, and the body their trigger needs.
namespace park::trigger {

// Plates and glasses are found by their object's name.
bool isPlateOrGlass(const engine::SceneObject& o);
// Items are plain colliders moved by hand, and two plain colliders never report touching: the
// trigger rides a body that keeps still.
void needStillBody(engine::SceneContract& need);

} // namespace park::trigger
