#pragma once

namespace engine {

class Input;

// Gives `input` the runtime's own conversions: screen pixels to the world through the main
// camera (pixels as they are while there is none), and the colliders under a world point from
// the physics point query. What a game session and a test of game code both want.
void wireInputToCameraAndPhysics(Input& input);

} // namespace engine
