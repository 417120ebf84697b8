#pragma once

#include <string>

#include "engine/ui/UiGraphic.h"

namespace engine::ui {

// A sprite (by name; none draws a plain rectangle of the colour) stretched over the element's
// rectangle. A fill amount below 1 draws only the left part, e.g. a progress bar; the whole
// rectangle still catches touches.
class Image final : public UiGraphic {
    ENGINE_COMPONENT(Image, UiGraphic)

    std::string sprite;

    // In [0, 1].
    float fillAmount() const;
    void setFillAmount(float amount);

    template <class V>
    static void describe(V& v) {
        v("sprite", &Image::sprite, AssetKind::Sprite);
        v("fillAmount", &Image::fillAmount_);
    }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine::ui
