#pragma once

namespace engine {

// Makes the runtime's own component types known to scene files, and lets the loader check
// that sprites, clips, sounds and templates named by settings exist.
void registerEngineTypes();

// Loads what content/ holds for the libraries: the sprite manifest, the animation clips and
// the sound list. Problems go to the log; the game goes on without what failed.
void loadContentLibraries();

} // namespace engine
