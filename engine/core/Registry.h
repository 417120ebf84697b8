#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace detail {
template <class T>
concept HasResetStatics = requires {
    T::resetStatics();
};
template <class T>
concept HasResetInstance = requires {
    T::resetInstance();
};
} // namespace detail

// The component types that scene files may name, by their type name.
class Registry {
public:
    // Registers a type, and with it the reset of its class-wide state (`resetStatics`, else the
    // reset of its scene `instance`) when it has one.
    template <class T>
    static void add() {
        add(typeInfoOf<T>());
        if constexpr (detail::HasResetStatics<T>)
            statics::onReset(std::string(T::typeName()), [] { T::resetStatics(); });
        else if constexpr (detail::HasResetInstance<T>)
            statics::onReset(std::string(T::typeName()), [] { T::resetInstance(); });
    }
    static void add(const TypeInfo& type);
    static const TypeInfo* find(std::string_view name);
    static std::vector<const TypeInfo*> all();
};

} // namespace engine
