#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace park {

// Runs calls into an ads SDK. What an SDK throws is logged with its own message and goes no
// further: an ad never stops the game. False when something was thrown; a caller whose step
// goes on either way says so with (void).
template <class F>
[[nodiscard]] bool sdkCall(F&& calls) {
    try {
        calls();
        return true;
    } catch (const std::exception& e) {
        engine::log::error(e.what());
        return false;
    }
}

} // namespace park
