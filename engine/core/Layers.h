#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's named object layers (at most 32), used by physics masks and pointer picks.
class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreQueries = 2;
    static constexpr int kUI = 5;
    static constexpr int kCount = 32;

    // The index of a layer; a new name takes the next free index. -1 (and an error in the log)
    // when all 32 are used.
    static int index(std::string_view name);
    // Layers the game puts objects in by name, known from the start so that scene files may
    // name them (a scene file may name only a known layer).
    static void declare(std::initializer_list<std::string_view> names);
    // -1 when the name is not a layer.
    static int find(std::string_view name);
    static const std::string& name(int index);
    static std::uint32_t mask(int index) { return index >= 0 ? (1u << index) : 0u; }
    // Every layer but "Ignore Queries".
    static constexpr std::uint32_t kDefaultQueryMask = ~(1u << kIgnoreQueries);
};

} // namespace engine
