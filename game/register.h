#pragma once

namespace park {

// Registers the game's component types and its class-wide state with the engine.
void registerGame();

// One per folder of the game; each registers its folder's types (engine::Registry::add<T>,
// which also registers a type's class-wide reset) and whatever else the folder owns.
void registerInput();
void registerInteraction();
void registerCharacters();
void registerPersistence();
void registerRides();
void registerMinigames();
void registerEconomy();
void registerShell();
void registerAudio();
void registerAds();
// Looks that follow what the game does and change none of it.
void registerFeedback();

} // namespace park
