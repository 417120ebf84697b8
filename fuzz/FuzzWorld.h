#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/World.h"

namespace park::fuzz {

// The game as `validate` sees it, made once per process: engine and game types registered,
// the authored content's sprites, clips and sounds loaded, and a world whose staging root the
// scene targets build into. The console log is silenced so that runs stay quiet.
engine::World& world();

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace park::fuzz
