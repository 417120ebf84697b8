/*
 * Draws a full-view test ad over the game and handles presses on it, asking the state provider
 * afresh each time. Drawing and pressing share closeBox, so the visible control and the area that
 * reacts stay the same.
 */
#include "engine/platform/sdl/AdLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "engine/platform/sdl/TextCache.h"

namespace engine::sdl {

void AdLayer::set(StateProvider state, std::function<void()> onClose) {
    state_ = std::move(state);
    onClose_ = std::move(onClose);
}

AdLayer::Box AdLayer::closeBox(const GameView& view) {
    // With y pointing up, an 800 x 600 view gives side 60 and margin 15, so the box runs from
    // (725, 525) to (785, 585).
    const float side =
        std::max(32.0f, static_cast<float>(std::min(view.width, view.height)) * 0.1f);
    const float margin = side * 0.25f;
    const vec2 max = view.size() - vec2(margin);
    return {max - vec2(side), max};
}

bool AdLayer::press(vec2 screenPixel, const GameView& view) const {
    const AdState s = state();
    if (!s.showing) return false;
    // While an ad shows, a press counts as handled even when it misses the box or comes too early,
    // so it can be kept from the game.
    if (s.secondsLeft <= 0.0f && closeBox(view).contains(screenPixel) && onClose_) onClose_();
    return true;
}

void AdLayer::draw(SDL_Renderer* renderer, TextCache& texts, const GameView& view) const {
    const AdState s = state();
    if (!s.showing || view.empty()) return;
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    SDL_RenderSetViewport(renderer, &viewport);
    const auto w = static_cast<float>(view.width);
    const auto h = static_cast<float>(view.height);

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 38, 50, 72, 255);
    SDL_RenderFillRect(renderer, nullptr);
    const SDL_FRect panel{w * 0.15f, h * 0.2f, w * 0.7f, h * 0.6f};
    SDL_SetRenderDrawColor(renderer, 245, 245, 240, 255);
    SDL_RenderFillRectF(renderer, &panel);

    const vec4 ink{0.15f, 0.18f, 0.25f, 1.0f};
    const SDL_FRect title{panel.x, panel.y, panel.w, panel.h * 0.6f};
    texts.draw("Test ad", static_cast<int>(h * 0.12f), ink, title, ui::TextAlignment::Center);
    const SDL_FRect kind{panel.x, panel.y + panel.h * 0.55f, panel.w, panel.h * 0.3f};
    texts.draw(s.kind, static_cast<int>(h * 0.05f), ink, kind, ui::TextAlignment::Center);

    // The close control: a box in the top-right corner, "X" or the seconds still to wait.
    const Box b = closeBox(view);
    // SDL's y points down, so the top edge is measured from the view's height: 600 - 585 = 15.
    const SDL_FRect box{b.min.x, h - b.max.y, b.max.x - b.min.x, b.max.y - b.min.y};
    SDL_SetRenderDrawColor(renderer, 245, 245, 240, 255);
    SDL_RenderFillRectF(renderer, &box);
    // Rounding up keeps a number on show until the wait is over: 0.2 seconds still reads 1, and
    // "X" appears just when press accepts it.
    const std::string label =
        s.secondsLeft > 0.0f ? std::to_string(static_cast<int>(std::ceil(s.secondsLeft))) : "X";
    texts.draw(label, static_cast<int>(box.h * 0.6f), ink, box, ui::TextAlignment::Center);

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetViewport(renderer, nullptr);
}

} // namespace engine::sdl
