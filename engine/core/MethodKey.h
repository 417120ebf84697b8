#pragma once

#include <array>
#include <cstring>

namespace engine {

// Identifies a method for cancelling delayed calls and removing handlers: the bytes of its
// member pointer.
struct MethodKey {
    std::array<unsigned char, 16> bytes{};
    friend bool operator==(const MethodKey&, const MethodKey&) = default;

    template <class M>
    static MethodKey of(M method) {
        static_assert(sizeof(M) <= 16);
        MethodKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }
};

} // namespace engine
