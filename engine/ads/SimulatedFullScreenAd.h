/*
 * Plays the life of one loaded full-screen ad from show to close, with the behaviour in one
 * template and three small classes that fit it to the interstitial, rewarded and app-open
 * interfaces. showWith claims the ad, offers an entry to the shared overlay and reports the
 * outcome on the next frame. The overlay's callbacks take the same path: later schedules a step,
 * and deliver records the event and raises it unless the ad was destroyed. The ad must be owned by
 * a shared_ptr, since later reaches it through weak_from_this.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/ads/SimulatedPrimaryAds.h"

namespace engine::ads {

// A simulated interstitial, rewarded or app-open ad. Showing it puts it on the overlay; its
// events follow as callbacks: opened, impression and paid at once, the reward when the
// countdown ends, clicked on a click, closed when it leaves the screen.
template <class Base>
class SimulatedFullScreenAd : public Base,
                              public std::enable_shared_from_this<SimulatedFullScreenAd<Base>> {
public:
    SimulatedFullScreenAd(std::weak_ptr<SimulatedPrimaryAds> sim, AdKind kind, std::string unitId,
                          ResponseInfo info)
        : sim_(std::move(sim)), kind_(kind), unitId_(std::move(unitId)), info_(std::move(info)) {}

    // The simulated failure comes first, so this can throw even for an ad that is destroyed or
    // already shown. After that, such an ad answers false whatever the settings say.
    bool canShow() const override {
        auto sim = sim_.lock();
        if (!sim) return false;
        sim->maybeThrow(PrimaryOperation::CanShow, kind_, unitId_);
        {
            std::lock_guard lock(mutex_);
            if (destroyed_ || shown_) return false;
        }
        // formatFor locks the simulation's own mutex, so the ad's lock is released first and the
        // two are not held together.
        return sim->formatFor(kind_, unitId_).showable;
    }

    // A repeated call stops at the flag and records nothing, though it can still throw when the
    // settings ask for it.
    void destroy() override {
        auto sim = sim_.lock();
        if (!sim) return;
        sim->maybeThrow(PrimaryOperation::DestroyAd, kind_, unitId_);
        AdOverlay::Token token = 0;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            destroyed_ = true;
            // The token is copied so that the overlay is called without the lock, because the
            // entry's onClosed locks mutex_ as well.
            token = token_;
        }
        if (token) sim->overlay().cancel(token);
        // The tag is the one that later passes to schedule, which ties the cancel to this ad's own
        // callbacks.
        sim->scheduler_.cancel(this);
        // These four events share one type and fit in one list; failedToOpen and paid carry a
        // value and are cleared separately.
        for (auto* e : {&this->opened, &this->closed, &this->impression, &this->clicked})
            e->clear();
        this->failedToOpen.clear();
        this->paid.clear();
        sim->record(kind_, unitId_, "destroy");
    }

    ResponseInfo responseInfo() const override {
        if (auto sim = sim_.lock()) sim->maybeThrow(PrimaryOperation::ResponseInfo, kind_, unitId_);
        return info_;
    }

protected:
    // Does nothing if the simulation is gone or the ad destroyed. Otherwise success and failure
    // alike are reported through later, so no handler runs inside the call to show.
    void showWith(std::function<void(const Reward&)> onReward) {
        auto sim = sim_.lock();
        if (!sim) return;
        sim->maybeThrow(PrimaryOperation::Show, kind_, unitId_);
        const auto format = sim->formatFor(kind_, unitId_);
        std::optional<AdError> error;
        {
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
            // An earlier show wins over a configured showError. With showError the ad stays
            // unshown, so it can be shown once that setting is removed. Setting shown_ under the
            // lock lets just one of two concurrent calls go on to the overlay.
            if (shown_)
                error = SimulatedPrimaryAds::alreadyShownError();
            else if (format.showError)
                error = format.showError;
            else
                shown_ = true;
            onReward_ = std::move(onReward);
        }
        if (!error) {
            auto token = sim->overlay().begin(overlayEntry(format));
            if (token) {
                std::lock_guard lock(mutex_);
                token_ = *token;
            } else {
                error = SimulatedPrimaryAds::busyError();
                std::lock_guard lock(mutex_);
                // The overlay refused the entry, so the claim is undone and the same ad can be
                // shown again later.
                shown_ = false;
            }
        }
        if (error) {
            sim->record(kind_, unitId_, "show", "failed");
            // The error is copied into the callback because the local one is gone by the time it
            // runs.
            later([e = *error](SimulatedFullScreenAd& ad) {
                ad.deliver("failedToOpen", e.text(), [&] { ad.failedToOpen.raise(e); });
            });
            return;
        }
        sim->record(kind_, unitId_, "show");
        // One callback raises the three events in this order. Each deliver checks destroyed_
        // again, so an opened handler that destroys the ad also stops impression and paid.
        later([](SimulatedFullScreenAd& ad) {
            ad.deliver("opened", "", [&] { ad.opened.raise(); });
            ad.deliver("impression", "", [&] { ad.impression.raise(); });
            if (auto s = ad.sim_.lock()) {
                const AdValue value = s->paidSetting();
                // With the default settings the recorded result is "1500 USD".
                ad.deliver("paid", fmt::format("{} {}", value.micros, value.currencyCode),
                           [&] { ad.paid.raise(value); });
            }
        });
    }

private:
    // The overlay may outlive this ad (a handle let go while on screen), so its callbacks
    // hold the ad weakly.
    AdOverlay::Showing overlayEntry(const SimulatedPrimaryAds::Format& format) {
        AdOverlay::Showing s;
        s.network = Network::Primary;
        s.kind = kind_;
        s.id = unitId_;
        s.countdown = kind_ == AdKind::Rewarded;
        s.skip = format.skipReward;
        auto weak = this->weak_from_this();
        s.onEarned = [weak] {
            if (auto self = weak.lock())
                self->later([](SimulatedFullScreenAd& ad) {
                    auto sim = ad.sim_.lock();
                    if (!sim) return;
                    // The reward is read when the callback runs, so a change made to the setting
                    // during the showing still counts.
                    const Reward reward = sim->rewardSetting();
                    std::function<void(const Reward&)> cb;
                    {
                        std::lock_guard lock(ad.mutex_);
                        // The function is copied under the lock and called outside it, so the
                        // game's code may call canShow or destroy on this ad without a deadlock.
                        cb = ad.onReward_;
                    }
                    ad.deliver("reward", fmt::format("{} {}", reward.type, reward.amount), [&] {
                        if (cb) cb(reward);
                    });
                });
        };
        s.onClicked = [weak] {
            if (auto self = weak.lock())
                self->later([](SimulatedFullScreenAd& ad) {
                    ad.deliver("clicked", "", [&] { ad.clicked.raise(); });
                });
        };
        s.onClosed = [weak](bool earned) {
            auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard lock(self->mutex_);
                // Cleared at once rather than in the later callback, so a destroy in between does
                // not cancel a showing that has already ended.
                self->token_ = 0;
            }
            const bool rewarded = self->kind_ == AdKind::Rewarded;
            self->later([rewarded, earned](SimulatedFullScreenAd& ad) {
                ad.deliver("closed", rewarded ? (earned ? "earned" : "not earned") : "",
                           [&] { ad.closed.raise(); });
            });
        };
        return s;
    }

    // Runs `f` on this ad as a callback of the next frame, unless the ad is gone by then.
    template <class F>
    void later(F f) {
        auto sim = sim_.lock();
        if (!sim) return;
        // The callback holds the ad weakly, so a waiting event does not keep it alive; the locked
        // pointer then keeps it alive while f runs.
        sim->scheduler_.schedule(
            1,
            [weak = this->weak_from_this(), f = std::move(f)] {
                if (auto self = weak.lock()) f(*self);
            },
            this);
    }

    template <class Raise>
    void deliver(const char* event, const std::string& result, Raise&& raise) {
        {
            // The lock covers just the check, since a handler run by raise may call destroy, which
            // takes the same mutex. If the simulation is gone, the event is raised without being
            // recorded.
            std::lock_guard lock(mutex_);
            if (destroyed_) return;
        }
        if (auto sim = sim_.lock()) sim->record(kind_, unitId_, event, result);
        raise();
    }

    std::weak_ptr<SimulatedPrimaryAds> sim_;
    const AdKind kind_;
    const std::string unitId_;
    const ResponseInfo info_;
    // Guards shown_, destroyed_, token_ and onReward_, which the game's thread and a callback
    // worker may both use.
    mutable std::mutex mutex_;
    bool shown_ = false;
    bool destroyed_ = false;
    // Zero means there is no showing for destroy to cancel.
    AdOverlay::Token token_ = 0;
    std::function<void(const Reward&)> onReward_;
};

class SimulatedInterstitialAd final : public SimulatedFullScreenAd<InterstitialAd> {
public:
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    // An interstitial has no reward, so it passes an empty function, which the reward step checks
    // for before calling.
    void show() override { showWith({}); }
};

class SimulatedRewardedAd final : public SimulatedFullScreenAd<RewardedAd> {
public:
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    void show(std::function<void(const Reward&)> onReward) override {
        showWith(std::move(onReward));
    }
};

class SimulatedAppOpenAd final : public SimulatedFullScreenAd<AppOpenAd> {
public:
    using SimulatedFullScreenAd::SimulatedFullScreenAd;
    void show() override { showWith({}); }
};

} // namespace engine::ads
