/*
 * Turns the frame's touches into UI state: which graphic each finger is over, which button is
 * held, which is selected, and when a click fires. userInterface rebuilds the finger targets
 * through raycast, then climbs from the primary pointer's graphic to its button with buttonFor.
 * The held button and the selection last from one call to the next, while the static queries
 * answer from the targets the latest call stored.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

EventSystem::EventSystem(World& world) : WorldModule(world) {
    world.module<Input>();
}

EventSystem& EventSystem::current() {
    return World::current().module<EventSystem>();
}

bool EventSystem::isPointerOverUi() {
    return current().pointerTarget_.get() != nullptr;
}

bool EventSystem::isPointerOverUi(int fingerId) {
    for (const auto& [finger, target] : current().fingerTargets_)
        if (finger == fingerId) return target.get() != nullptr;
    return false;
}

UiGraphic* EventSystem::raycast(vec2 screenPixel) const {
    UiGraphic* top = nullptr;
    // The walk runs back to front, so each later hit overwrites the earlier one and the last is
    // the topmost.
    UiLayout::walk(world(), [&](SceneObject& o, const Canvas&,
                                const UiLayout::Placement& placement) {
        UiGraphic* hit = nullptr;
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->isLive() && g->raycastTarget)
                hit = g;
        if (hit && placement.screenRect().contains(screenPixel)) top = hit;
    });
    return top;
}

SceneObject* EventSystem::selected() const {
    Button* b = selected_.get();
    return b ? &b->object() : nullptr;
}

void EventSystem::setSelected(Button* button) {
    selected_ = button && button->canClick() ? Ref<Button>(button) : Ref<Button>();
}

// The first active, enabled button on the target's object or above it, up to its canvas.
Button* EventSystem::buttonFor(UiGraphic* target) {
    if (!target) return nullptr;
    for (const Transform* t = &target->transform(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        // An enabled button that cannot be clicked is still returned, so it shields any button
        // above it from the press.
        for (Button* b : o.getComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
        // Checked after the buttons, so one on the canvas's own object still counts.
        if (o.getComponent<Canvas>()) break;
    }
    return nullptr;
}

void EventSystem::userInterface() {
    const Input& input = world().module<Input>();
    fingerTargets_.clear();
    pointerTarget_.reset();
    for (const Touch& t : input.touches()) {
        Ref<UiGraphic> target(raycast(t.position));
        // Copied before the move below, which gives the reference away.
        if (t.fingerId == input.pointer().finger) pointerTarget_ = target;
        fingerTargets_.emplace_back(t.fingerId, std::move(target));
    }

    const Input::Pointer& pointer = input.pointer();
    if (pointer.pressed) {
        Button* b = buttonFor(pointerTarget_.get());
        pressed_ = b && b->canClick() ? Ref<Button>(b) : Ref<Button>();
        setSelected(pressed_.get());
        return;
    }
    if (!pointer.released) return;
    // The press is forgotten before the click runs, so pressedButton() is already empty inside it,
    // and a canceled release leaves nothing held.
    const Ref<Button> pressed = std::exchange(pressed_, Ref<Button>());
    if (!pressed || pointer.canceled) return;
    // Buttons are compared, not graphics: a press on a button's label and a release on its image
    // still click.
    if (buttonFor(pointerTarget_.get()) == pressed.get()) pressed->click();
}

} // namespace engine::ui
