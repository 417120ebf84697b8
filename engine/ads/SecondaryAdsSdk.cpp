/*
 * Maps the network's error and completion enums to fixed lower-case phrases, with the errorName
 * overload picked by the enum's type. The results are string literals, so callers must not free
 * them and may keep the pointers.
 */
#include "engine/ads/SecondaryAdsSdk.h"

namespace engine::ads {

const char* errorName(InitError e) {
    switch (e) {
    case InitError::Internal:
        return "internal";
    case InitError::InvalidArgument:
        return "invalid argument";
    case InitError::AdBlocker:
        return "ad blocker";
    }
    // Only a value outside the enumerators gets here.
    return "?";
}

const char* errorName(LoadError e) {
    switch (e) {
    case LoadError::Initialize:
        // The same text as ShowError::NotInitialized, so the phrase alone does not tell a load
        // failure from a show failure.
        return "not initialised";
    case LoadError::Internal:
        return "internal";
    case LoadError::InvalidArgument:
        return "invalid argument";
    case LoadError::NoFill:
        return "no fill";
    case LoadError::Timeout:
        return "timeout";
    }
    return "?";
}

const char* errorName(ShowError e) {
    switch (e) {
    case ShowError::NotInitialized:
        return "not initialised";
    case ShowError::NotReady:
        return "not ready";
    case ShowError::VideoPlayer:
        return "video player";
    case ShowError::InvalidArgument:
        return "invalid argument";
    case ShowError::NoConnection:
        return "no connection";
    case ShowError::AlreadyShowing:
        return "already showing";
    case ShowError::Internal:
        return "internal";
    case ShowError::Timeout:
        return "timeout";
    }
    return "?";
}

// Anything but Skipped reads as completed.
const char* completionName(ShowCompletion c) {
    return c == ShowCompletion::Skipped ? "skipped" : "completed";
}

} // namespace engine::ads
