#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The decoders under fuzzing, one entry function per input format. Each takes any bytes, must
// not crash, hang or leak, and returns 0. libFuzzer calls one of them per executable; the
// regression runner calls them all on the saved inputs.
namespace park::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int scene(const std::uint8_t* data, std::size_t size);
int sceneTemplate(const std::uint8_t* data, std::size_t size);
int clip(const std::uint8_t* data, std::size_t size);
int sprites(const std::uint8_t* data, std::size_t size);
int sounds(const std::uint8_t* data, std::size_t size);
int buildList(const std::uint8_t* data, std::size_t size);
int replay(const std::uint8_t* data, std::size_t size);
int levelRecord(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    Entry entry;
};

// Every target by the name of its executable (fuzz_<name>) and its folders of inputs.
inline constexpr Target kTargets[] = {
    {"scene", scene},   {"template", sceneTemplate}, {"clip", clip},     {"sprites", sprites},
    {"sounds", sounds}, {"buildlist", buildList},    {"replay", replay}, {"record", levelRecord},
};

} // namespace park::fuzz
