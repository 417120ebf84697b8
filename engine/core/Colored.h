#pragma once

#include "engine/core/Math.h"

namespace engine {

// Anything with a tint (sprites, UI images, texts), so that colour tweens work on all of them.
class Colored {
public:
    virtual ~Colored() = default;
    virtual vec4 color() const = 0;
    virtual void setColor(vec4 color) = 0;
};

} // namespace engine
