/*
 * Works out the letterboxed rectangle in whole pixels, keeping the target's full size beside it.
 */
#include "engine/platform/sdl/GameView.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

GameView GameView::fit(int targetWidth, int targetHeight, float aspect) {
    GameView v;
    v.targetWidth = std::max(targetWidth, 0);
    v.targetHeight = std::max(targetHeight, 0);
    v.width = v.targetWidth;
    v.height = v.targetHeight;
    if (aspect <= 0.0f || v.width == 0 || v.height == 0) return v;
    // A 1920x1080 target with aspect 4/3: 1.78 is above 1.33, so the width becomes 1080 * 4/3 =
    // 1440 and x is (1920 - 1440) / 2 = 240.
    const float targetAspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    if (targetAspect > aspect) // wider than the view: bars left and right
        v.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(v.height) * aspect)));
    else
        v.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(v.width) / aspect)));
    v.x = (v.targetWidth - v.width) / 2;
    v.y = (v.targetHeight - v.height) / 2;
    return v;
}

} // namespace engine::sdl
