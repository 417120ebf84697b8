#pragma once

namespace park {

// Registers the game's component types and its class-wide state with the engine.
void registerGame();

} // namespace park
