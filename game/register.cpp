#include "game/register.h"

namespace park {

void registerGame() {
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
