/*
 * Keeps one ad slot: begin fills it, advance adds time and decides when the reward is earned or
 * the ad ends, and close or cancel empties it. State sits behind one mutex; callbacks are taken
 * out under the lock and run after it is released, so they may call back into the overlay. Methods
 * ending in Locked expect the caller to hold mutex_.
 */
#include "engine/ads/AdOverlay.h"

#include <algorithm>

namespace engine::ads {

std::optional<AdOverlay::Token> AdOverlay::begin(Showing showing) {
    std::lock_guard lock(mutex_);
    if (active_) return std::nullopt;
    const Token token = nextToken_++;
    active_ = Active{token, std::move(showing), 0.0f, false};
    return token;
}

// The token check keeps a late cancel for an ad that has already closed from taking down its
// successor.
void AdOverlay::cancel(Token token) {
    std::lock_guard lock(mutex_);
    if (active_ && active_->token == token) active_.reset();
}

float AdOverlay::countdownLocked() const {
    return active_ && active_->showing.countdown ? settings_.countdownSeconds : 0.0f;
}

// Needs active_ to be set. The slot is emptied before onClosed runs, so that callback can begin
// the next ad.
std::function<void()> AdOverlay::finishLocked() {
    Active done = std::move(*active_);
    active_.reset();
    if (!done.showing.onClosed) return {};
    return [cb = std::move(done.showing.onClosed), earned = done.earned] { cb(earned); };
}

void AdOverlay::advance(float realSeconds) {
    std::function<void()> earned;
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex_);
        if (!active_) return;
        Active& a = *active_;
        a.shown += realSeconds;
        const float countdown = countdownLocked();
        // With a 5 s countdown and 1 s auto-close, the reward falls due at 5 s and the close at 6
        // s. A single step of 7 s does both, reward first; a skipped ad closes at 5 s with earned
        // still false.
        if (a.showing.countdown && !a.earned && a.shown >= countdown) {
            if (a.showing.skip) {
                closed = finishLocked();
            } else {
                a.earned = true;
                earned = a.showing.onEarned;
            }
        }
        // finishLocked may have emptied the slot above, so active_ is tested before `a` is read
        // again.
        if (active_ && settings_.autoCloseSeconds &&
            a.shown >= countdown + *settings_.autoCloseSeconds)
            closed = finishLocked();
    }
    if (earned) earned();
    if (closed) closed();
}

void AdOverlay::close() {
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex_);
        if (!active_) return;
        closed = finishLocked();
    }
    if (closed) closed();
}

void AdOverlay::click() {
    std::function<void()> clicked;
    {
        std::lock_guard lock(mutex_);
        if (active_) clicked = active_->showing.onClicked;
    }
    if (clicked) clicked();
}

bool AdOverlay::isShowing() const {
    std::lock_guard lock(mutex_);
    return active_.has_value();
}

std::optional<AdOverlay::View> AdOverlay::current() const {
    std::lock_guard lock(mutex_);
    if (!active_) return std::nullopt;
    const Active& a = *active_;
    // 5 s less 3.5 s shown leaves 1.5; without a countdown the result clamps to 0, so closing is
    // available at once.
    const float left = std::max(0.0f, countdownLocked() - a.shown);
    return View{a.showing.network, a.showing.kind, a.showing.id, a.shown, left, left <= 0.0f};
}

AdOverlay::Settings AdOverlay::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void AdOverlay::setSettings(const Settings& settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

} // namespace engine::ads
