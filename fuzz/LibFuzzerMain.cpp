#include "fuzz/Targets.h"

// One executable per target: PARKPLAY_FUZZ_ENTRY names the target's entry function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return park::fuzz::PARKPLAY_FUZZ_ENTRY(data, size);
}
