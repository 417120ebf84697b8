#pragma once

#include <string>

namespace engine::ads {

// The secondary ads network: interstitial and rewarded placements, loaded and shown by name.
// Results come to listener objects; callbacks come on whichever thread the SDK delivers them
// on, never inside the call that caused them.

enum class InitError { Internal, InvalidArgument, AdBlocker };
enum class LoadError { Initialize, Internal, InvalidArgument, NoFill, Timeout };
enum class ShowError {
    NotInitialized,
    NotReady,
    VideoPlayer,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    Internal,
    Timeout
};
enum class ShowCompletion { Skipped, Completed };

const char* errorName(InitError e);
const char* errorName(LoadError e);
const char* errorName(ShowError e);
const char* completionName(ShowCompletion c); // "skipped", "completed"

class InitializationListener {
public:
    virtual ~InitializationListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(InitError error, const std::string& message) = 0;
};

class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void onAdLoaded(const std::string& placementId) = 0;
    virtual void onAdFailedToLoad(const std::string& placementId, LoadError error,
                                  const std::string& message) = 0;
};

class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void onShowFailure(const std::string& placementId, ShowError error,
                               const std::string& message) = 0;
    virtual void onShowStart(const std::string& placementId) = 0;
    virtual void onShowClick(const std::string& placementId) = 0;
    virtual void onShowComplete(const std::string& placementId, ShowCompletion state) = 0;
};

class SecondaryAdsSdk {
public:
    virtual ~SecondaryAdsSdk() = default;

    virtual bool isInitialized() const = 0;
    // Whether this device can show the network's ads at all.
    virtual bool isSupported() const = 0;

    // Listeners are not owned. A listener may be null (its callbacks are dropped); one that
    // goes away before its callbacks came must call forgetListener first.
    virtual void initialize(const std::string& gameId, bool testMode,
                            InitializationListener* listener) = 0;
    virtual void load(const std::string& placementId, LoadListener* listener) = 0;
    virtual void show(const std::string& placementId, ShowListener* listener) = 0;

    // Drops every callback still due to the listener object `listener` (its address as its
    // most derived type, e.g. `this` of the class that implements the listener roles). When
    // this returns, no callback to it is running or will run.
    virtual void forgetListener(const void* listener) = 0;
};

} // namespace engine::ads
