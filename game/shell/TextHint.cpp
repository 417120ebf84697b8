/*
 * Puts given words into a text element, enabling it first, and plays the animation on its own
 * object. Text and animation are handled separately: if one is missing, the other still works.
 */
#include "game/shell/TextHint.h"

#include "engine/anim/SimpleAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void TextHint::ShowText(const std::string& _tempText) {
    if (engine::ui::Text* text = myText.get()) {
        text->setEnabled(true);
        text->text = _tempText;
    }
    if (auto* animation = getComponent<engine::SimpleAnimation>()) animation->play();
}

void TextHint::contract(const TextHint& self, engine::SceneContract& need) {
    need.set(self.myText, "myText");
    need.component<engine::SimpleAnimation>("an animation whose clip shows the hint");
}

} // namespace park
