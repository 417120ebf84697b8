#include "game/register.h"

#include "engine/core/Layers.h"
#include "engine/render/SortingLayers.h"

namespace park {

void registerGame() {
    // The sorting layers the game draws in, back to front.
    engine::SortingLayers::define({"Default", "Character_Layer", "Drag_Layer"});
    // The object layers scene files put objects in.
    engine::Layers::declare({"InteractableObject"});

    registerInput();
    registerInteraction();
    registerCharacters();
    registerPersistence();
    registerRides();
    registerMinigames();
    registerEconomy();
    registerShell();
    registerAudio();
    registerAds();
    registerFeedback();
}

} // namespace park
