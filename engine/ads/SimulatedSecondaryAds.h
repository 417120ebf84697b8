#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/ads/CallbackScheduler.h"
#include "engine/ads/SecondaryAdsSdk.h"
#include "engine/ads/SimulatedSdk.h"
#include "engine/ads/SimulationContext.h"

namespace engine::ads {

enum class SecondaryOperation { IsInitialized, IsSupported, Initialize, Load, Show };

const char* operationName(SecondaryOperation op);

struct SecondaryInitFailure {
    InitError error = InitError::Internal;
    std::string message;
};
struct SecondaryLoadFailure {
    LoadError error = LoadError::Internal;
    std::string message;
};
struct SecondaryShowFailure {
    ShowError error = ShowError::Internal;
    std::string message;
};

struct SecondaryPlacement {
    bool fill = true;
    int latencyFrames = 1; // before a load is answered; at least the next frame
    std::optional<SecondaryLoadFailure> loadError;
    std::optional<SecondaryShowFailure> showError;
    bool rewarded = false; // counts down before it can be closed; recorded as rewarded
    bool skipped = false;  // the player leaves early: the show completes as skipped
};

struct SecondaryAdsSettings {
    bool supported = true;
    int initLatencyFrames = 1;
    std::optional<SecondaryInitFailure> initError;
    SecondaryPlacement placements; // any placement not named below
    std::map<std::string, SecondaryPlacement> named;
    std::set<SecondaryOperation> throwOn;
    std::string thrownMessage = "simulated SDK failure";
    bool callbacksOffMainThread = false;

    // The placement's own settings, starting as a copy of the common ones.
    SecondaryPlacement& placement(const std::string& placementId);
};

// The secondary network without a network: placements load and show as the settings say, a
// set number of frames later, and everything is recorded in the journal.
class SimulatedSecondaryAds final
    : public SecondaryAdsSdk,
      public SimulatedSdk<SecondaryAdsSettings, SecondaryOperation, Network::Secondary>,
      public std::enable_shared_from_this<SimulatedSecondaryAds> {
public:
    using InitFailure = SecondaryInitFailure;
    using LoadFailure = SecondaryLoadFailure;
    using ShowFailure = SecondaryShowFailure;
    using Placement = SecondaryPlacement;
    using Settings = SecondaryAdsSettings;

    static std::shared_ptr<SimulatedSecondaryAds> create(SimulationContext context = {});
    ~SimulatedSecondaryAds() override;

    // --- SecondaryAdsSdk --------------------------------------------------------------
    bool isInitialized() const override;
    bool isSupported() const override;
    void initialize(const std::string& gameId, bool testMode,
                    InitializationListener* listener) override;
    void load(const std::string& placementId, LoadListener* listener) override;
    void show(const std::string& placementId, ShowListener* listener) override;
    void forgetListener(const void* listener) override;

    // --- the simulation (settings, frames and the journal: see SimulatedSdk) ----------------
    bool isLoaded(const std::string& placementId) const;

private:
    explicit SimulatedSecondaryAds(SimulationContext context);

    Placement placementFor(const std::string& placementId) const;
    // A listener object as it called in: its address, and whether it is still to be called.
    // One that calls in again after being forgotten is a new caller.
    struct Caller {
        const void* tag = nullptr;
        std::shared_ptr<std::atomic<bool>> live;
    };
    Caller remember(const void* tag);
    // Calls `f` with the listener later; with none if it was forgotten meanwhile.
    template <class L, class F>
    void callLater(L* listener, const Caller& caller, int frames, F f);
    void failShow(const std::string& placementId, AdKind kind, ShowListener* listener,
                  const Caller& caller, ShowFailure failure);

    std::set<std::string> loaded_;
    std::map<const void*, std::shared_ptr<std::atomic<bool>>> listeners_;
    std::atomic<bool> initialized_{false};
};

} // namespace engine::ads
