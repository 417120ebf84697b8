#pragma once

namespace engine {

// Makes this folder's component types known to scene files.
void registerPhysicsTypes();

} // namespace engine
