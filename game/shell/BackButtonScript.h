#pragma once

#include <string>

#include "engine/core/Component.h"

namespace park {

// The device back key: the first press saves the scene (when it has a saver) and opens
// goToSceneName directly; later presses in the same scene do nothing.
class BackButtonScript : public engine::Behaviour {
    ENGINE_COMPONENT(BackButtonScript, engine::Behaviour)

    std::string goToSceneName;

    void onUpdate() override;

    static void contract(const BackButtonScript& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("goToSceneName", &BackButtonScript::goToSceneName);
    }

private:
    bool stop = false;
};

} // namespace park
