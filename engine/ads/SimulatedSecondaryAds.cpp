/*
 * Simulates the secondary network, whose results reach the game through raw listener pointers
 * instead of owned callbacks. initialize, load and show decide their outcome from the settings and
 * the current state, then pass it to callLater, which delivers it some frames afterwards. A load
 * puts its placement in loaded_, and a show takes it out and hands an entry to the shared overlay.
 * remember gives each listener object a shared live flag, and forgetListener clears it, so the
 * game must call that before it deletes a listener with callbacks pending.
 */
#include "engine/ads/SimulatedSecondaryAds.h"

#include <utility>

namespace engine::ads {
namespace {

// A template because initialization, load and show errors have separate types. The result is the
// error's name, a colon and the message, as in "...: No game id."
template <class E>
std::string failureText(E error, const std::string& message) {
    return std::string(errorName(error)) + ": " + message;
}

} // namespace

// These names appear in the journal when the settings make an operation throw.
const char* operationName(SecondaryOperation op) {
    switch (op) {
    case SecondaryOperation::IsInitialized:
        return "isInitialized";
    case SecondaryOperation::IsSupported:
        return "isSupported";
    case SecondaryOperation::Initialize:
        return "initialize";
    case SecondaryOperation::Load:
        return "load";
    case SecondaryOperation::Show:
        return "show";
    }
    return "?";
}

// The first call for an id copies the shared placements entry. Later changes to placements do not
// reach that copy.
SecondaryPlacement& SecondaryAdsSettings::placement(const std::string& placementId) {
    return named.try_emplace(placementId, placements).first->second;
}

std::shared_ptr<SimulatedSecondaryAds> SimulatedSecondaryAds::create(SimulationContext context) {
    return std::shared_ptr<SimulatedSecondaryAds>(new SimulatedSecondaryAds(std::move(context)));
}

SimulatedSecondaryAds::SimulatedSecondaryAds(SimulationContext context)
    : SimulatedSdk(std::move(context)) {
}

SimulatedSecondaryAds::~SimulatedSecondaryAds() = default;

// A named entry is used whole, in place of the shared one, and is returned as a copy that needs no
// lock.
SimulatedSecondaryAds::Placement
SimulatedSecondaryAds::placementFor(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    if (auto it = settings_.named.find(placementId); it != settings_.named.end()) return it->second;
    return settings_.placements;
}

// Callers with the same tag share one flag until forgetListener drops it. A listener remembered
// afterwards gets a new flag, so old callbacks stay cut off even if the new object sits at the
// same address. A null tag gives a Caller with no flag.
SimulatedSecondaryAds::Caller SimulatedSecondaryAds::remember(const void* tag) {
    if (!tag) return {};
    std::lock_guard lock(mutex_);
    // For a new tag the lookup inserts an empty pointer, which the next line fills.
    auto& live = listeners_[tag];
    if (!live) live = std::make_shared<std::atomic<bool>>(true);
    return Caller{tag, live};
}

// The listener is reached only while its caller is live, so a forgotten listener is never
// touched. Its callbacks still run (and are recorded) without it.
template <class L, class F>
void SimulatedSecondaryAds::callLater(L* listener, const Caller& caller, int frames, F f) {
    // The flag is read when the callback runs, not when it is scheduled, so forgetting a listener
    // also affects callbacks already queued. The tag lets forgetListener wait for this listener's
    // callbacks.
    scheduler_.schedule(
        frames,
        [weak = weak_from_this(), listener, live = caller.live, f = std::move(f)] {
            auto self = weak.lock();
            if (!self) return;
            f(*self, live && live->load() ? listener : nullptr);
        },
        caller.tag);
}

bool SimulatedSecondaryAds::isInitialized() const {
    maybeThrow(SecondaryOperation::IsInitialized, AdKind::Sdk, "");
    return initialized_.load();
}

bool SimulatedSecondaryAds::isSupported() const {
    maybeThrow(SecondaryOperation::IsSupported, AdKind::Sdk, "");
    // Taken after maybeThrow, which locks the same non-recursive mutex itself.
    std::lock_guard lock(mutex_);
    return settings_.supported;
}

void SimulatedSecondaryAds::initialize(const std::string& gameId, bool testMode,
                                       InitializationListener* listener) {
    maybeThrow(SecondaryOperation::Initialize, AdKind::Sdk, gameId);
    record(AdKind::Sdk, gameId, "initialize", testMode ? "test mode" : "");
    const Settings s = settings();
    std::optional<InitFailure> failure;
    // The first match wins: an unsupported device fails before an empty game id is noticed, and
    // both come before a configured initError.
    if (!s.supported)
        failure = InitFailure{InitError::Internal, "This device is not supported."};
    else if (gameId.empty())
        failure = InitFailure{InitError::InvalidArgument, "No game id."};
    else if (s.initError)
        failure = s.initError;
    // The cast to void gives the address of the whole object. One object that implements several
    // listener interfaces thus has a single tag, though its base pointers may differ.
    // forgetListener must be given that same address.
    const Caller caller = remember(listener ? dynamic_cast<const void*>(listener) : nullptr);
    callLater(listener, caller, s.initLatencyFrames,
              [gameId, failure](SimulatedSecondaryAds& self, InitializationListener* l) {
                  if (failure) {
                      self.record(AdKind::Sdk, gameId, "initFailed",
                                  failureText(failure->error, failure->message));
                      if (l) l->onInitializationFailed(failure->error, failure->message);
                      return;
                  }
                  // Set before the listener is told, so onInitializationComplete can start a load
                  // at once. A failed attempt leaves the flag from an earlier success alone.
                  self.initialized_ = true;
                  self.record(AdKind::Sdk, gameId, "initialized");
                  if (l) l->onInitializationComplete();
              });
}

void SimulatedSecondaryAds::load(const std::string& placementId, LoadListener* listener) {
    const Placement p = placementFor(placementId);
    const AdKind kind = p.rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    maybeThrow(SecondaryOperation::Load, kind, placementId);
    record(kind, placementId, "load");
    std::optional<LoadFailure> failure;
    // The outcome is fixed at the call, not at the answer. If initialize is called on frame 10
    // with a latency of 3 and load on frame 11 with a latency of 5, the load still fails, although
    // the SDK is ready before the answer comes.
    if (!initialized_)
        failure = LoadFailure{LoadError::Initialize, "The SDK is not initialised."};
    else if (placementId.empty())
        failure = LoadFailure{LoadError::InvalidArgument, "No placement id."};
    else if (p.loadError)
        failure = p.loadError;
    else if (!p.fill)
        failure = LoadFailure{LoadError::NoFill, "No fill for this placement."};
    const Caller caller = remember(listener ? dynamic_cast<const void*>(listener) : nullptr);
    callLater(listener, caller, p.latencyFrames,
              [placementId, kind, failure](SimulatedSecondaryAds& self, LoadListener* l) {
                  if (failure) {
                      self.record(kind, placementId, "failedToLoad",
                                  failureText(failure->error, failure->message));
                      if (l) l->onAdFailedToLoad(placementId, failure->error, failure->message);
                      return;
                  }
                  {
                      // Released before the listener is called, because onAdLoaded may call show
                      // or isLoaded, which lock the same mutex.
                      std::lock_guard lock(self.mutex_);
                      self.loaded_.insert(placementId);
                  }
                  self.record(kind, placementId, "loaded");
                  if (l) l->onAdLoaded(placementId);
              });
}

// Reports a refused show one frame later, so the listener is not called from inside show.
void SimulatedSecondaryAds::failShow(const std::string& placementId, AdKind kind,
                                     ShowListener* listener, const Caller& caller,
                                     ShowFailure failure) {
    callLater(listener, caller, 1,
              [placementId, kind, failure](SimulatedSecondaryAds& self, ShowListener* l) {
                  self.record(kind, placementId, "showFailure",
                              failureText(failure.error, failure.message));
                  if (l) l->onShowFailure(placementId, failure.error, failure.message);
              });
}

void SimulatedSecondaryAds::show(const std::string& placementId, ShowListener* listener) {
    const Placement p = placementFor(placementId);
    const AdKind kind = p.rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    maybeThrow(SecondaryOperation::Show, kind, placementId);
    record(kind, placementId, "show");
    const Caller caller = remember(listener ? dynamic_cast<const void*>(listener) : nullptr);
    std::optional<ShowFailure> failure;
    if (!initialized_) {
        failure = ShowFailure{ShowError::NotInitialized, "The SDK is not initialised."};
    } else if (p.showError) {
        // The placement stays loaded in this case, so it can be shown once showError is removed.
        failure = p.showError;
    } else {
        // Checking and removing in one locked step lets a load serve just one of two concurrent
        // shows. Two loads before a show still allow only one show.
        std::lock_guard lock(mutex_);
        // A loaded placement is used up by showing it.
        if (loaded_.erase(placementId) == 0)
            failure = ShowFailure{ShowError::NotReady, "The placement is not ready."};
    }
    if (failure) {
        failShow(placementId, kind, listener, caller, *failure);
        return;
    }

    AdOverlay::Showing s;
    s.network = Network::Secondary;
    s.kind = kind;
    s.id = placementId;
    s.countdown = p.rewarded;
    s.skip = p.skipped;
    // The overlay keeps these callbacks, so they hold the simulation weakly and do not extend its
    // life.
    auto weak = weak_from_this();
    // The captured caller carries the live flag, so a listener forgotten while the ad is on screen
    // is not called for later clicks or the close.
    s.onClicked = [weak, placementId, kind, listener, caller] {
        if (auto self = weak.lock())
            self->callLater(listener, caller, 1, [placementId, kind](auto& sim, ShowListener* l) {
                sim.record(kind, placementId, "showClick");
                if (l) l->onShowClick(placementId);
            });
    };
    s.onClosed = [weak, placementId, kind, listener, caller, p](bool earned) {
        // A rewarded ad closed with earned false is Skipped, while an interstitial closed the same
        // way is Completed. p.skipped gives Skipped for both. p was copied at the show, so
        // settings edited during the showing do not matter.
        const ShowCompletion completion = p.skipped || (p.rewarded && !earned)
                                              ? ShowCompletion::Skipped
                                              : ShowCompletion::Completed;
        if (auto self = weak.lock())
            self->callLater(
                listener, caller, 1, [placementId, kind, completion](auto& sim, ShowListener* l) {
                    sim.record(kind, placementId, "showComplete", completionName(completion));
                    if (l) l->onShowComplete(placementId, completion);
                });
    };
    if (!overlay().begin(std::move(s))) {
        {
            std::lock_guard lock(mutex_);
            // The overlay refused, so the placement taken out above is put back and remains ready
            // for another try.
            loaded_.insert(placementId);
        }
        failShow(placementId, kind, listener, caller,
                 ShowFailure{ShowError::AlreadyShowing, "Another ad is showing."});
        return;
    }
    // Scheduled only after the overlay has accepted the entry, so a refused show reports a failure
    // without a start.
    callLater(listener, caller, 1,
              [placementId, kind](SimulatedSecondaryAds& sim, ShowListener* l) {
                  sim.record(kind, placementId, "showStart");
                  if (l) l->onShowStart(placementId);
              });
}

// Clears the flag first, so callbacks that start from now on get a null listener, then waits for
// those tagged with this address. An unknown address still goes through the wait; a null one
// returns at once.
void SimulatedSecondaryAds::forgetListener(const void* listener) {
    if (!listener) return;
    {
        std::lock_guard lock(mutex_);
        if (auto it = listeners_.find(listener); it != listeners_.end()) {
            it->second->store(false);
            listeners_.erase(it);
        }
    }
    // The lock is released before waiting because a load's callback takes mutex_, and holding it
    // here could block the very callback being waited for.
    scheduler_.waitFor(listener);
}

// True from the moment a successful load is answered until a show takes the placement. This check
// has no simulated failure.
bool SimulatedSecondaryAds::isLoaded(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    return loaded_.contains(placementId);
}

} // namespace engine::ads
