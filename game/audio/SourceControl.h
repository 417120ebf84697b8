#pragma once

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace park {

// Adds an audio source to `owner` for a sound that loops until stopped, and returns the
// object's first source (an authored one comes before the added one) set not to play on
// start, to loop, at `volume`.
engine::AudioSource& addLoopingSource(engine::SceneObject& owner, float volume);

// Stops `source` and clears its clip, so that nothing is left to play again; none does nothing.
void stopAndClear(engine::AudioSource* source);

} // namespace park
