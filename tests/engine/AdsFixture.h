/*
 * A gtest fixture over the simulated ads world that turns asynchronous callbacks into values a
 * test can read. The load helpers start a request and return an Answer at once, which stays empty
 * until the test advances frames and the callback fills it. For a loaded ad, listen() writes its
 * events as text into `heard`, in the order they arrive.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/SimulatedAdsWorld.h"

namespace enginetest {

using engine::harness::SimulatedAdsWorld;

// A world with the simulated ads SDKs, and what their callbacks said, in order.
class AdsFixture : public ::testing::Test, protected SimulatedAdsWorld {
protected:
    // Grows until a test clears it; a test that checks two shows in turn has to clear it between
    // them.
    std::vector<std::string> heard;

    // Loads one ad of type Ad and keeps what the answer brought.
    template <class Ad>
    struct Answer {
        // Tells an answer that brought neither ad nor error from one that has not come yet.
        bool came = false;
        std::shared_ptr<Ad> ad;
        std::optional<engine::ads::AdError> error;
    };

    template <class Ad>
    engine::ads::LoadCallback<Ad> into(std::shared_ptr<Answer<Ad>> answer) {
        // The callback holds its own share of the answer, so it has somewhere to write even if the
        // test has let go of its pointer.
        return [answer](std::shared_ptr<Ad> ad, std::optional<engine::ads::AdError> error) {
            answer->came = true;
            answer->ad = std::move(ad);
            answer->error = std::move(error);
        };
    }

    std::shared_ptr<Answer<engine::ads::InterstitialAd>> loadInterstitial(const std::string& unit) {
        auto a = std::make_shared<Answer<engine::ads::InterstitialAd>>();
        primary.loadInterstitial(unit, {}, into(a));
        return a;
    }
    std::shared_ptr<Answer<engine::ads::RewardedAd>> loadRewarded(const std::string& unit) {
        auto a = std::make_shared<Answer<engine::ads::RewardedAd>>();
        primary.loadRewarded(unit, {}, into(a));
        return a;
    }
    std::shared_ptr<Answer<engine::ads::AppOpenAd>> loadAppOpen(const std::string& unit) {
        auto a = std::make_shared<Answer<engine::ads::AppOpenAd>>();
        primary.loadAppOpen(unit, engine::ads::Orientation::Portrait, {}, into(a));
        return a;
    }

    // Records every event of a full-screen ad into `heard`.
    void listen(engine::ads::FullScreenAd& ad) {
        // The handlers keep a pointer to the fixture and are added anew on each call, so listening
        // twice to one ad would record its events twice.
        ad.opened.add([this] { heard.push_back("opened"); });
        ad.impression.add([this] { heard.push_back("impression"); });
        ad.paid.add([this](engine::ads::AdValue v) {
            heard.push_back("paid " + std::to_string(v.micros) + " " + v.currencyCode);
        });
        ad.clicked.add([this] { heard.push_back("clicked"); });
        ad.failedToOpen.add(
            [this](engine::ads::AdError e) { heard.push_back("failedToOpen " + e.text()); });
        ad.closed.add([this] { heard.push_back("closed"); });
    }

    void setOverlay(float countdown, std::optional<float> autoClose) {
        // Without an autoClose time the ad stays on the screen until the test closes it.
        overlay.setSettings({countdown, autoClose});
    }
};

} // namespace enginetest
