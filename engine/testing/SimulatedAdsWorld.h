#pragma once

#include "engine/ads/AdServices.h"
#include "engine/testing/TestWorld.h"

namespace engine::harness {

// A test world with the simulated ads SDKs at hand; a fixture that must set something up
// before the world starts (the game's registration) derives from that first.
struct SimulatedAdsWorld {
    using Primary = engine::ads::SimulatedPrimaryAds;
    using Secondary = engine::ads::SimulatedSecondaryAds;

    TestWorld tw;
    engine::ads::AdServices& services = tw->module<engine::ads::AdServices>();
    Primary& primary = *services.simulatedPrimary();
    Secondary& secondary = *services.simulatedSecondary();
    engine::ads::AdJournal& journal = services.journal();
    engine::ads::AdOverlay& overlay = services.overlay();

    // Both SDKs call back from worker threads of their own, as real ones often do.
    void callbacksOffMainThread() {
        primary.editSettings([](auto& s) { s.callbacksOffMainThread = true; });
        secondary.editSettings([](auto& s) { s.callbacksOffMainThread = true; });
    }
    // One frame, then wait for what it handed to the workers.
    void stepAndWait() {
        tw.frame();
        services.waitForCallbacks();
    }
};

} // namespace engine::harness
