#include "app/ReplayScript.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Targets.h"

namespace park::fuzz {

// Reading only: nothing of the script is played.
int replay(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(park::app::ReplayScript::parse(text(data, size)));
    return 0;
}

} // namespace park::fuzz
