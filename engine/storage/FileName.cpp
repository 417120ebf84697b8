#include "engine/storage/FileName.h"

#include <algorithm>

namespace engine {
namespace {

// The usual limit of one path component, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

} // namespace

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    if (name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

} // namespace engine
