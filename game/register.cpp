#include "game/register.h"

namespace park {

void registerGame() {
}

} // namespace park
