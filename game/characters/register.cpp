/*
 * Adds five component types to the engine's registry and ties three animation event names to
 * methods of CharacterManager.
 */
#include "game/register.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/ShoeAttacher.h"
#include "game/characters/Unfolded.h"

namespace park {

// The folder of characters, their clothes and shoes, and the character panel.
void registerCharacters() {
    using engine::AnimationEvents;
    using engine::Registry;
    // Each type has its own line here, so a new component of this folder has to be added by hand.
    Registry::add<CharacterManager>();
    Registry::add<CharacterBarController>();
    Registry::add<ClothAttacherObjects>();
    Registry::add<ShoeAttacher>();
    Registry::add<Unfolded>();

    // Called by the events of the characters' clips.
    AnimationEvents::add<CharacterManager>("ChangeLeftHandSorting",
                                           &CharacterManager::ChangeLeftHandSorting);
    // The string is the name the event is found by, so it must keep the clips' spelling even if
    // the method is renamed.
    AnimationEvents::add<CharacterManager>("ChangeRightHandSorting",
                                           &CharacterManager::ChangeRightHandSorting);
    AnimationEvents::add<CharacterManager>("ResetMyAnimatorEventValues",
                                           &CharacterManager::ResetMyAnimatorEventValues);
}

} // namespace park
