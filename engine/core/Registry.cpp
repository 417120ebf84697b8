/*
 * Keeps component types in a map sorted by name, which serves exact lookups and a listing in name
 * order. It stores pointers, so each TypeInfo must outlive its use here.
 */
#include "engine/core/Registry.h"

#include <map>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, const TypeInfo*, std::less<>>& types() {
    // Made on first use, so types can register during static initialisation.
    static std::map<std::string, const TypeInfo*, std::less<>> t;
    return t;
}

} // namespace

void Registry::add(const TypeInfo& type) {
    auto [it, fresh] = types().emplace(type.name, &type);
    if (!fresh && it->second != &type)
        log::error("two component types are named \"{}\"; the first one is kept", type.name);
}

const TypeInfo* Registry::find(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::all() {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, t] : types())
        out.push_back(t);
    return out;
}

} // namespace engine
