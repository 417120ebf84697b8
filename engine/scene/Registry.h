#pragma once

#include <string_view>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

// The component types that scene files may name, by their type name.
class Registry {
public:
    template <class T>
    static void add() {
        add(typeInfoOf<T>());
    }
    static void add(const TypeInfo& type);
    static const TypeInfo* find(std::string_view name);
    static std::vector<const TypeInfo*> all();
};

} // namespace engine
