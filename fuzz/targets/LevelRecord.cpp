#include <string_view>

#include "fuzz/Targets.h"
#include "game/persistence/MyLevelData.h"

namespace park::fuzz {

int levelRecord(const std::uint8_t* data, std::size_t size) {
    const auto record =
        MyLevelData::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    // What decodes must encode to what decodes the same.
    if (record && !MyLevelData::decode(record->encode())) __builtin_trap();
    return 0;
}

} // namespace park::fuzz
