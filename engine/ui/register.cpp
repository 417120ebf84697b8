/*
 * Adds the UI's component types to the engine's Registry in one call; UiGraphic, the shared base
 * of Image and Text, is not added itself.
 */
#include "engine/ui/register.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

void registerUiTypes() {
    Registry::add<ui::Canvas>();
    Registry::add<ui::UiRect>();
    Registry::add<ui::Image>();
    Registry::add<ui::Text>();
    Registry::add<ui::Button>();
    Registry::add<ui::ButtonAction>();
}

} // namespace engine
