#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Enum settings are written by name once their names are declared with ENGINE_ENUM_NAMES.
template <class E>
struct EnumNames {
    static constexpr bool kDefined = false;
};

} // namespace engine

// Declares the names of an enum's values, in order from 0, for scene files and dumps. Use at
// global scope: ENGINE_ENUM_NAMES(engine::DrawMode, "Simple", "Sliced", "Tiled")
#define ENGINE_ENUM_NAMES(Enum, ...)                                                               \
    template <>                                                                                    \
    struct engine::EnumNames<Enum> {                                                               \
        static constexpr bool kDefined = true;                                                     \
        static const std::vector<std::string_view>& names() {                                      \
            static const std::vector<std::string_view> n{__VA_ARGS__};                             \
            return n;                                                                              \
        }                                                                                          \
    };
