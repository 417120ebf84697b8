#include "game/register.h"
#include "engine/core/Registry.h"

namespace park {

// The folder of the coin wallet, coin-priced items and video rewards.
void registerEconomy() {
    // Types are added here as the folder gets them: engine::Registry::add<T>();
}

} // namespace park
