#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Component;
struct Sprite;

// A renderer's cached answer to "which sprite is this name": looked up again only when the name
// or the manifest changes, and a name missing from the manifest is reported once, naming the
// renderer's object.
class SpriteLookup {
public:
    const Sprite* resolve(const std::string& name, const Component& owner) const;

private:
    mutable std::string name_;
    mutable std::uint64_t generation_ = 0;
    mutable const Sprite* sprite_ = nullptr;
};

} // namespace engine
