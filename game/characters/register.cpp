#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/characters/Unfolded.h"

namespace park {

// The folder of characters, their clothes and shoes, and the character panel.
void registerCharacters() {
    using engine::Registry;
    Registry::add<CharacterManager>();
    Registry::add<CharacterBarController>();
    Registry::add<ClothAttacherObjects>();
    Registry::add<ShoeAttacher>();
    Registry::add<Unfolded>();
}

} // namespace park
