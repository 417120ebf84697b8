/*
 * Forwards a click on the object's Button to a method chosen by name on another object. Start
 * subscribes to the button, each click looks up the target anew and logs an error if the call
 * finds no taker, and the contract declares these needs for the scene.
 */
#include "engine/ui/ButtonAction.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneContract.h"
#include "engine/ui/Button.h"

namespace engine::ui {

void ButtonAction::onStart() {
    if (auto* button = object().getComponent<Button>())
        button->clicked.add(this, &ButtonAction::clicked);
}

void ButtonAction::clicked() {
    SceneObject* to = target.get();
    if (!to) {
        log::error("button \"{}\": its action \"{}\" has no target", object().path(), method);
        return;
    }
    if (!AnimationEvents::call(*to, method, argument))
        log::error("button \"{}\": no component of \"{}\" takes \"{}\"", object().path(),
                   to->path(), method);
}

void ButtonAction::contract(const ButtonAction& self, SceneContract& need) {
    need.component<Button>("a Button to listen to");
    need.set(self.target, "target");
    // Checks the name alone; whether the target has a component that takes it shows only on a
    // click.
    need.require(AnimationEvents::isRegistered(self.method),
                 "a method that some component type registered (\"" + self.method + "\")");
}

} // namespace engine::ui
