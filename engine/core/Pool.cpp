/*
 * Hands out small blocks from 64 KiB slabs, with a free list and a cursor for each 16-byte size
 * class. An allocation takes the block of its class released last, else the next one at the
 * cursor, and begins a new slab when the current one is used up. Releasing needs the same size as
 * allocating, since the size alone picks the class. Slabs are kept until the program ends.
 */
#include "engine/core/Pool.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

// Under the address sanitizer every block is its own allocation, so that use after free is
// caught (gcc and clang announce the sanitizer differently).
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_OFF 1
#endif
#endif

namespace engine::pool {
#ifndef ENGINE_POOL_OFF
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 32; // blocks up to 512 bytes
constexpr std::size_t kSlab = 64 * 1024;

// Lies inside the released block itself, so the list costs no extra memory.
struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::array<FreeBlock*, kClasses> free{};
    std::array<std::byte*, kClasses> cursor{};
    std::array<std::byte*, kClasses> end{};
    std::vector<std::unique_ptr<std::byte[]>> slabs;
};

Pools& pools() {
    static Pools p;
    return p;
}

std::size_t classOf(std::size_t size) {
    // Sizes 1 to 16 give class 0, 17 gives 1 and 512 gives 31; 513 gives 32, which is past the
    // pools.
    return (size + kGrain - 1) / kGrain - 1;
}

} // namespace
#endif

void* allocate(std::size_t size) {
#ifdef ENGINE_POOL_OFF
    return ::operator new(size);
#else
    const std::size_t k = classOf(size);
    if (size == 0 || k >= kClasses) return ::operator new(size);
    Pools& p = pools();
    if (FreeBlock* b = p.free[k]) {
        p.free[k] = b->next;
        return b;
    }
    const std::size_t block = (k + 1) * kGrain;
    // A tail too short for a block is left unused: 48-byte blocks fill 65520 bytes of a slab and
    // leave 16.
    if (p.cursor[k] == nullptr || p.cursor[k] + block > p.end[k]) {
        p.slabs.push_back(std::make_unique<std::byte[]>(kSlab));
        p.cursor[k] = p.slabs.back().get();
        p.end[k] = p.cursor[k] + kSlab;
    }
    void* out = p.cursor[k];
    p.cursor[k] += block;
    return out;
#endif
}

void release(void* ptr, std::size_t size) noexcept {
#ifdef ENGINE_POOL_OFF
    ::operator delete(ptr, size);
#else
    if (!ptr) return;
    const std::size_t k = classOf(size);
    if (size == 0 || k >= kClasses) {
        ::operator delete(ptr, size);
        return;
    }
    auto* b = static_cast<FreeBlock*>(ptr);
    b->next = pools().free[k];
    pools().free[k] = b;
#endif
}

} // namespace engine::pool
