#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace park {

// A hint: its text element shows the given words and the object's own animation plays the
// hint in.
class TextHint : public engine::Behaviour {
    ENGINE_COMPONENT(TextHint, engine::Behaviour)

    engine::Ref<engine::ui::Text> myText;

    void ShowText(const std::string& _tempText);

    static void contract(const TextHint& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("myText", &TextHint::myText);
    }
};

} // namespace park
