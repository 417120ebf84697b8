#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class SceneContract;

struct FieldOps {
    void (*copy)(void* dst, const void* src);
    void (*remap)(void* value, const RemapFn& map);
    bool (*read)(void* value, const Json& j, ReadContext& ctx, AssetKind kind);
    Json (*write)(const void* value);
    bool (*clamp)(void* value, const Range& range, std::string& found);
    const std::type_info* type;
};

template <class X>
const FieldOps& fieldOps() {
    static const FieldOps ops{
        [](void* dst, const void* src) { *static_cast<X*>(dst) = *static_cast<const X*>(src); },
        [](void* value, const RemapFn& map) {
            FieldTraits<X>::remap(*static_cast<X*>(value), map);
        },
        [](void* value, const Json& j, ReadContext& ctx, AssetKind kind) {
            return FieldTraits<X>::read(*static_cast<X*>(value), j, ctx, kind);
        },
        [](const void* value) { return FieldTraits<X>::write(*static_cast<const X*>(value)); },
        [](void* value, const Range& range, std::string& found) {
            return detail::clampInto(*static_cast<X*>(value), range, found);
        },
        &typeid(X)};
    return ops;
}

struct FieldInfo {
    std::string name;
    std::function<void*(Component&)> address;
    const FieldOps* ops = nullptr;
    AssetKind asset = AssetKind::None;
    std::optional<Range> range; // for numbers that must lie in one

    // The complaint about a value outside the range, which is clamped into it; none when it
    // lies inside.
    std::optional<std::string> refuseOutside(Component& c) const {
        std::string found;
        if (!range || !ops->clamp(address(c), *range, found)) return std::nullopt;
        return fmt::format("{} {} is outside {} to {}", name, found, range->lo, range->hi);
    }

    template <class X>
    X* as(Component& c) const {
        return *ops->type == typeid(X) ? static_cast<X*>(address(c)) : nullptr;
    }
};

// Which lifecycle hooks a type overrides; only those are called each frame.
enum HookBits : std::uint32_t {
    kHookPhysicsStep = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookAfterUpdate = 1u << 2,
    kHookImmediateGui = 1u << 3,
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create; // empty for abstract types
    std::vector<FieldInfo> fields;                      // base fields first
    std::uint32_t hooks = 0;
    // What the type needs of its scene (its own `contract`, not a base's); none when it declares
    // nothing.
    void (*contract)(const Component&, SceneContract&) = nullptr;

    bool isA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    const FieldInfo* field(std::string_view fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
};

// Collects the settings a component type describes with
//   template <class V> static void describe(V& v) { v("speed", &Mover::speed); }
template <class T>
class FieldCollector {
public:
    explicit FieldCollector(std::vector<FieldInfo>& out) : out_(out) {}

    // `asset` marks a text setting (or list of them) that names a sprite, clip or template.
    template <class X, class C>
    requires std::is_base_of_v<C, T>
    void operator()(std::string_view name, X C::*member, AssetKind asset = AssetKind::None) {
        out_.push_back(
            FieldInfo{std::string(name),
                      [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); },
                      &fieldOps<X>(), asset, std::nullopt});
    }

    // A number setting (or a vector or list of them) that must lie in `range`.
    template <class X, class C>
    requires std::is_base_of_v<C, T>
    void operator()(std::string_view name, X C::*member, Range range) {
        static_assert(detail::rangeable<X>(), "only numbers take a range");
        (*this)(name, member);
        out_.back().range = range;
    }

private:
    std::vector<FieldInfo>& out_;
};

template <class T>
const TypeInfo& typeInfoOf();

namespace detail {

template <class T>
concept HasDescribe = requires(FieldCollector<T>& c) {
    T::describe(c);
};

// Only an exact `contract(const T&, SceneContract&)`: an inherited one is its base's.
template <class T>
concept HasOwnContract = requires {
    static_cast<void (*)(const T&, SceneContract&)>(&T::contract);
};

template <class T>
TypeInfo makeTypeInfo() {
    TypeInfo info;
    info.name = std::string(T::typeName());
    if constexpr (!std::is_same_v<T, typename T::Base>) {
        const TypeInfo& base = typeInfoOf<typename T::Base>();
        info.base = &base;
        info.fields = base.fields;
    }
    if constexpr (HasDescribe<T>) {
        // Only a type's own describe adds fields; an inherited one was counted by its base.
        bool own = true;
        if constexpr (!std::is_same_v<T, typename T::Base> && HasDescribe<typename T::Base>)
            own = &T::template describe<FieldCollector<T>> !=
                  &T::Base::template describe<FieldCollector<T>>;
        if (own) {
            FieldCollector<T> collector(info.fields);
            T::describe(collector);
        }
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info.hooks = T::template hookMask<T>();
    if constexpr (HasOwnContract<T>)
        info.contract = [](const Component& c, SceneContract& need) {
            T::contract(static_cast<const T&>(c), need);
        };
    return info;
}

} // namespace detail

template <class T>
const TypeInfo& typeInfoOf() {
    static const TypeInfo info = detail::makeTypeInfo<T>();
    return info;
}

} // namespace engine

// Declares a component type to the engine: its name, its base and its type information.
#define ENGINE_COMPONENT(Type, BaseType)                                                           \
public:                                                                                            \
    using Base [[maybe_unused]] = BaseType;                                                        \
    static constexpr std::string_view typeName() {                                                 \
        return #Type;                                                                              \
    }                                                                                              \
    const ::engine::TypeInfo& typeInfo() const override {                                          \
        return ::engine::typeInfoOf<Type>();                                                       \
    }                                                                                              \
                                                                                                   \
public:
