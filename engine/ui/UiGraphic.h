#pragma once

#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/ui/ScreenRect.h"

namespace engine::ui {

class Canvas;

// What images and texts share: a tint, and whether the element catches touches (a raycast
// target hides what is under it from the event system, whatever its colour, even a clear one).
class UiGraphic : public Behaviour, public Colored {
    ENGINE_COMPONENT(UiGraphic, Behaviour)

    bool raycastTarget = true;

    vec4 color() const override { return color_; }
    void setColor(vec4 color) override { color_ = color; }

    ScreenRect screenRect() const;
    Canvas* canvas() const;

    template <class V>
    static void describe(V& v) {
        v("color", &UiGraphic::color_);
        v("raycastTarget", &UiGraphic::raycastTarget);
    }

protected:
    UiGraphic() = default;

private:
    vec4 color_{1.0f};
};

} // namespace engine::ui
