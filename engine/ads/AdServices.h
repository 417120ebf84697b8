#pragma once

#include <memory>

#include "engine/ads/AdJournal.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/MainThreadQueue.h"
#include "engine/ads/PrimaryAdsSdk.h"
#include "engine/ads/SecondaryAdsSdk.h"
#include "engine/ads/SimulatedPrimaryAds.h"
#include "engine/ads/SimulatedSecondaryAds.h"
#include "engine/core/World.h"

namespace engine::ads {

// The world's two ads SDKs (simulated unless others are installed), the queue of actions
// handed to the main thread, the journal of everything asked and answered, and the overlay a
// shown ad appears on. At the start of every frame it runs what was handed to the main thread
// before the frame began, moves the overlay's clock on, then lets the simulations deliver
// what is due.
class AdServices final : public WorldModule {
public:
    explicit AdServices(World& world);
    ~AdServices() override;

    PrimaryAdsSdk& primary() { return *primary_; }
    SecondaryAdsSdk& secondary() { return *secondary_; }
    // A simulation installed here should be made with context(), so that its callbacks,
    // records and ads go where this module looks.
    void usePrimary(std::shared_ptr<PrimaryAdsSdk> sdk);
    void useSecondary(std::shared_ptr<SecondaryAdsSdk> sdk);
    // The simulations in use; none once another SDK was installed.
    SimulatedPrimaryAds* simulatedPrimary() const { return simulatedPrimary_.get(); }
    SimulatedSecondaryAds* simulatedSecondary() const { return simulatedSecondary_.get(); }

    const SimulationContext& context() const { return context_; }
    MainThreadQueue& mainThread() { return *context_.mainThread; }
    AdJournal& journal() { return *context_.journal; }
    AdOverlay& overlay() { return *context_.overlay; }

    // From the platform: the app went to the background or came back.
    void appStateChanged(AppState state);
    // Waits until callbacks handed to worker threads have run (for tests of that setting).
    void waitForCallbacks();

    void readInput() override;

private:
    SimulationContext context_;
    std::shared_ptr<SimulatedPrimaryAds> simulatedPrimary_;
    std::shared_ptr<SimulatedSecondaryAds> simulatedSecondary_;
    std::shared_ptr<PrimaryAdsSdk> primary_;
    std::shared_ptr<SecondaryAdsSdk> secondary_;
};

} // namespace engine::ads
