/*
 * Plays a banner ad against a simulation it holds only weakly: once that is gone, calls do
 * nothing. load puts deliverLoad on the simulation's scheduler, and deliverLoad settles the
 * outcome, updates state_ and raises an event. mutex_ guards changes to the state but is released
 * before events are raised, as handlers may call back into the banner.
 */
#include "engine/ads/SimulatedBanner.h"

namespace engine::ads {

SimulatedBanner::SimulatedBanner(std::weak_ptr<SimulatedPrimaryAds> sim,
                                 SimulatedPrimaryAds::BannerState state)
    : sim_(std::move(sim)), state_(std::move(state)) {
}

void SimulatedBanner::load(const AdRequest&) {
    auto sim = sim_.lock();
    if (!sim) return;
    sim->maybeThrow(PrimaryOperation::LoadBanner, AdKind::Banner, state_.unitId);
    if (isDestroyed()) return;
    sim->record(AdKind::Banner, state_.unitId, "load");
    const auto format = sim->formatFor(AdKind::Banner, state_.unitId);
    // The format is copied now, so later changes to it do not alter this load. The weak pointer
    // lets the banner die while the load is pending, and the `this` tag lets destroy cancel it.
    sim->scheduler_.schedule(
        format.latencyFrames,
        [weak = weak_from_this(), format] {
            if (auto self = weak.lock()) self->deliverLoad(format);
        },
        this);
}

void SimulatedBanner::deliverLoad(const SimulatedPrimaryAds::Format& format) {
    auto sim = sim_.lock();
    if (!sim) return;
    std::optional<AdError> error;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        // The first match wins: an empty unit id hides a configured loadError, which in turn hides
        // a missing fill.
        if (state_.unitId.empty())
            error = SimulatedPrimaryAds::invalidRequestError();
        else if (format.loadError)
            error = format.loadError;
        else if (!format.fill)
            error = SimulatedPrimaryAds::noFillError();
        if (!error) {
            state_.loaded = true;
            // Loading also shows the banner, even if hide() was called while the load was pending.
            state_.visible = true;
        }
    }
    if (error) {
        sim->record(AdKind::Banner, state_.unitId, "failedToLoad", error->text());
        failedToLoad.raise(*error);
        return;
    }
    sim->record(AdKind::Banner, state_.unitId, "loaded");
    loaded.raise();
}

// Does not look at state_.loaded, so a banner can be marked visible before it has loaded.
void SimulatedBanner::setVisible(PrimaryOperation op, bool visible) {
    auto sim = sim_.lock();
    if (!sim) return;
    sim->maybeThrow(op, AdKind::Banner, state_.unitId);
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        state_.visible = visible;
    }
    sim->record(AdKind::Banner, state_.unitId, visible ? "show" : "hide");
}

void SimulatedBanner::show() {
    setVisible(PrimaryOperation::ShowBanner, true);
}

void SimulatedBanner::hide() {
    setVisible(PrimaryOperation::HideBanner, false);
}

void SimulatedBanner::destroy() {
    auto sim = sim_.lock();
    if (!sim) return;
    // Comes before any change, so if it throws the banner is still live and destroy can be called
    // again.
    sim->maybeThrow(PrimaryOperation::DestroyBanner, AdKind::Banner, state_.unitId);
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        destroyed_ = true;
        state_.visible = false;
    }
    // mutex_ must be free here: cancel may wait for a deliverLoad on the worker, which takes that
    // mutex.
    sim->scheduler_.cancel(this);
    loaded.clear();
    failedToLoad.clear();
    sim->record(AdKind::Banner, state_.unitId, "destroy");
}

SimulatedPrimaryAds::BannerState SimulatedBanner::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool SimulatedBanner::isDestroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

} // namespace engine::ads
