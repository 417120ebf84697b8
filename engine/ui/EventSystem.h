#pragma once

#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine::ui {

class Button;
class UiGraphic;

// The UI's part of the frame, right after input: which element each finger is over (the
// topmost raycast target under it), the selected element, and button clicks. A press selects
// the button it lands on, or clears the selection when it lands on none; a button is clicked by
// the primary pointer's press and release over it (a release elsewhere, or a cancel, clicks
// nothing). Touches reach the colliders below whether or not they are over the UI.
class EventSystem final : public WorldModule {
public:
    explicit EventSystem(World& world);

    static EventSystem& current();
    // Whether the primary pointer (while down, and in the frame it is released) is over a
    // raycast target this frame.
    static bool isPointerOverUi();
    // Whether that finger's touch this frame is over a raycast target.
    static bool isPointerOverUi(int fingerId);

    // The topmost raycast target at a screen pixel: the last drawn whose rectangle holds it.
    UiGraphic* raycast(vec2 screenPixel) const;
    // The element under the primary pointer this frame, or none.
    UiGraphic* pointerTarget() const { return pointerTarget_.get(); }

    SceneObject* selected() const;
    // Selects a button's object; none, or a button that cannot be clicked, clears the selection.
    void setSelected(Button* button);
    // The button the current press landed on, while the pointer is held.
    Button* pressedButton() const { return pressed_.get(); }

    void userInterface() override;

private:
    static Button* buttonFor(UiGraphic* target);

    std::vector<std::pair<int, Ref<UiGraphic>>> fingerTargets_;
    Ref<UiGraphic> pointerTarget_;
    Ref<Button> pressed_;
    Ref<Button> selected_;
};

} // namespace engine::ui
