#pragma once

namespace engine::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The eased progress for a linear progress t in [0, 1]; 0 maps to 0 and 1 to 1.
float ease(Ease kind, float t);

} // namespace engine::tween
