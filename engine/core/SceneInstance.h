#pragma once

#include "engine/core/Object.h"

namespace engine {

// The per-scene singleton of a component type: `instance` is set by the component (usually in
// onCreate) and reads none once that component is destroyed. Registering the type resets it
// with the class-wide state, so a new run never sees a component of an old world.
template <class T>
class SceneInstance {
public:
    static inline Ref<T> instance;
    static void resetInstance() { instance.reset(); }

protected:
    SceneInstance() = default;
};

} // namespace engine
