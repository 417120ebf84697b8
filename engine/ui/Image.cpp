#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

namespace {
float clampFill(float amount) {
    // Not a number counts as empty, rather than poisoning the draw.
    return amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}
} // namespace

float Image::fillAmount() const {
    // A setting loaded from data may lie outside the range.
    return clampFill(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = clampFill(amount);
}

} // namespace engine::ui
