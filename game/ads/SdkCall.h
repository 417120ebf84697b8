#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace park {

// Runs calls into an ads SDK. What an SDK throws is logged with its own message and goes no
// further: an ad never stops the game. False when something was thrown.
template <class F>
bool sdkCall(F&& calls) {
    try {
        calls();
        return true;
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        return false;
    }
}

} // namespace park
