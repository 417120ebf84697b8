/*
 * Converts settings between C++ values and JSON and redirects references inside cloned trees,
 * choosing the behaviour by field type at compile time. The primary FieldTraits covers numbers,
 * enums, text and glm vectors; specializations cover quat, Ref, lists and records, and the last
 * two recurse into the traits of their elements or members. Problems go through ctx.reject, and
 * lists and records carry on after one, so a single pass can report several. A reference is not
 * resolved while its text is read: a callback given to the context fills it in through
 * assignReference.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Range.h"

namespace engine {

namespace detail {

// Matches float vectors of default precision only, so an integer or double vector falls through to
// the branch that cannot be read.
template <class X>
struct IsGlmVec : std::false_type {};
template <glm::length_t N>
struct IsGlmVec<glm::vec<N, float, glm::defaultp>> : std::true_type {};

bool readHexColor(const std::string& text, vec4& out);

// A file's number as X; one beyond X's range becomes an infinity (which ranges refuse) rather
// than an undefined conversion.
template <class X>
X narrowNumber(const Json& j) {
    // Taken as a double first, so that the size can be tested before the cast. For a float, 1e39
    // becomes infinity and -1e39 negative infinity.
    const auto d = j.get<double>();
    if constexpr (!std::is_same_v<X, double>)
        if (std::abs(d) > static_cast<double>(std::numeric_limits<X>::max()))
            return d < 0 ? -std::numeric_limits<X>::infinity() : std::numeric_limits<X>::infinity();
    return static_cast<X>(d);
}

template <class X>
struct IsVector : std::false_type {};
template <class Y, class A>
struct IsVector<std::vector<Y, A>> : std::true_type {};

// Whether a setting of type X is numbers a Range can bound.
template <class X>
constexpr bool rangeable() {
    // bool counts as arithmetic in C++ and has to be excluded by hand. A list answers for its
    // element type, so a list of vec3 can be bounded and a list of strings cannot.
    if constexpr (std::is_arithmetic_v<X>)
        return !std::is_same_v<X, bool>;
    else if constexpr (IsGlmVec<X>::value)
        return true;
    else if constexpr (IsVector<X>::value)
        return rangeable<typename X::value_type>();
    else
        return false;
}

// Clamps every number of `v` into `r`; false when all were inside, else `found` names the
// first one outside as written.
template <class X>
bool clampInto(X& v, const Range& r, std::string& found) {
    if constexpr (std::is_arithmetic_v<X> && !std::is_same_v<X, bool>) {
        const auto d = static_cast<double>(v);
        if (r.holds(d)) return false;
        // Only the first number outside is kept, and before it is clamped. With a range of 0 to 1,
        // the values 0.5, 3 and -2 become 0.5, 1 and 0, and `found` names the 3.
        if (found.empty()) found = fmt::format("{}", v);
        v = static_cast<X>(r.clamp(d));
        return true;
    } else if constexpr (IsGlmVec<X>::value) {
        // The recursive call stands to the left of || so that it runs for every component; the
        // other way round, the first number outside would stop the rest from being clamped.
        bool outside = false;
        for (glm::length_t i = 0; i < X::length(); ++i)
            outside = clampInto(v[i], r, found) || outside;
        return outside;
    } else if constexpr (IsVector<X>::value) {
        bool outside = false;
        for (auto& e : v)
            outside = clampInto(e, r, found) || outside;
        return outside;
    } else {
        // The record reader tests for a range at run time, so this is compiled for fields of every
        // type, and one without numbers counts as inside.
        return false;
    }
}
std::string joinNames(const std::vector<std::string_view>& names);

// What a record's describe is called with: any callable taking a name, a member pointer and
// optionally an AssetKind or a Range.
template <class R>
struct RecordProbe {
    // The bodies are empty because the Record concept only asks whether describe compiles with
    // this probe. The overloads mirror the forms a field may take, so a new kind of extra needs
    // one here too.
    template <class M>
    void operator()(std::string_view, M R::*) {}
    template <class M>
    void operator()(std::string_view, M R::*, AssetKind) {}
    template <class M>
    void operator()(std::string_view, M R::*, Range) {}
};

// Takes the field type out of a member pointer: a float R::* gives float.
template <class P>
struct MemberOf;
template <class M, class R>
struct MemberOf<M R::*> {
    using type = M;
};
template <class P>
using MemberType = typename MemberOf<P>::type;

// The extras a record field may carry after its member pointer.
inline AssetKind assetOf() {
    return AssetKind::None;
}
// The record reader calls assetOf(extra...) and rangeOf(extra...) for each field it finds, and
// overload resolution picks the answer for no extra, a kind or a range, so the reader need not
// know which was given.
inline AssetKind assetOf(AssetKind kind) {
    return kind;
}
inline AssetKind assetOf(const Range&) {
    return AssetKind::None;
}
// nullopt, for a bare field or one with an asset kind, makes the record reader skip the clamping.
inline std::optional<Range> rangeOf() {
    return std::nullopt;
}
inline std::optional<Range> rangeOf(AssetKind) {
    return std::nullopt;
}
inline std::optional<Range> rangeOf(const Range& range) {
    return range;
}

} // namespace detail

// How the engine handles one C++ type of setting without knowing it: copying, remapping the
// references inside a cloned tree, reading from and writing to scene files.
template <class X>
struct FieldTraits {
    // Plain values hold no references, so a copied one needs no further work.
    static void remap(X&, const RemapFn&) {}

    // A rejected value leaves `out` as it was, so the default stays in place. `kind` matters only
    // to text.
    static bool read(X& out, const Json& j, ReadContext& ctx, AssetKind kind) {
        // bool is tested before the integral types because it is one of them, and that branch
        // would take 0 and 1 as numbers.
        if constexpr (std::is_same_v<X, bool>) {
            if (!j.is_boolean()) return ctx.reject("expected true or false");
            out = j.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<X>) {
            if (!j.is_number()) return ctx.reject("expected a whole number");
            // Compared as a double before the cast, so 3.0 is accepted for an int, while 3.5, or
            // 300 for an 8-bit type, is refused rather than cut or wrapped.
            const double d = j.get<double>();
            if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<X>::lowest()) ||
                d > static_cast<double>(std::numeric_limits<X>::max()))
                return ctx.reject(fmt::format("expected a whole number, found {}", j.dump()));
            out = static_cast<X>(d);
            return true;
        } else if constexpr (std::is_floating_point_v<X>) {
            if (!j.is_number()) return ctx.reject("expected a number");
            out = detail::narrowNumber<X>(j);
            return true;
        } else if constexpr (std::is_enum_v<X>) {
            if constexpr (EnumNames<X>::kDefined) {
                // The position of a name is the value of its enumerator, so names() must follow
                // the enum's order from 0 without gaps. A value that is not text ends in the same
                // rejection as an unknown name.
                const auto& names = EnumNames<X>::names();
                if (j.is_string())
                    for (std::size_t i = 0; i < names.size(); ++i)
                        if (names[i] == j.get<std::string>()) {
                            out = static_cast<X>(i);
                            return true;
                        }
                return ctx.reject("expected one of " + detail::joinNames(names));
            } else {
                if (!j.is_number_integer()) return ctx.reject("expected a whole number");
                out = static_cast<X>(j.get<int>());
                return true;
            }
        } else if constexpr (std::is_same_v<X, std::string>) {
            if (!j.is_string()) return ctx.reject("expected text");
            out = j.get<std::string>();
            // Text marked with an asset kind is also reported to the context as a use of that
            // asset; empty text is not.
            if (kind != AssetKind::None && !out.empty()) ctx.asset(kind, out);
            return true;
        } else if constexpr (detail::IsGlmVec<X>::value) {
            constexpr auto n = static_cast<std::size_t>(X::length());
            // Has to be decided at compile time, since readHexColor takes a vec4 and the call
            // would not compile for shorter vectors. A string that is no colour is rejected here
            // and does not reach the list check.
            if constexpr (n == 4) {
                if (j.is_string()) {
                    if (detail::readHexColor(j.get<std::string>(), out)) return true;
                    return ctx.reject("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
                }
            }
            // Length and element types are checked before the first write, so a bad list cannot
            // leave the vector half filled.
            if (!j.is_array() || j.size() != n ||
                !std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); }))
                return ctx.reject(fmt::format("expected {} numbers", n));
            for (std::size_t i = 0; i < n; ++i)
                out[static_cast<glm::length_t>(i)] = detail::narrowNumber<float>(j[i]);
            return true;
        } else {
            return ctx.reject("this kind of setting cannot be read from a file");
        }
    }

    static Json write(const X& v) {
        if constexpr (std::is_arithmetic_v<X> || std::is_same_v<X, std::string>) {
            return v;
        } else if constexpr (std::is_enum_v<X>) {
            if constexpr (EnumNames<X>::kDefined) {
                const auto i = static_cast<std::size_t>(v);
                const auto& names = EnumNames<X>::names();
                // A value past the names is written as its number instead of indexing outside the
                // list: with three names, 5 is written as 5. A negative value turns into a huge
                // index and goes the same way.
                return i < names.size() ? Json(std::string(names[i])) : Json(static_cast<int>(v));
            } else {
                return static_cast<int>(v);
            }
        } else if constexpr (detail::IsGlmVec<X>::value) {
            Json a = Json::array();
            for (glm::length_t i = 0; i < X::length(); ++i)
                a.push_back(v[i]);
            return a;
        } else {
            return nullptr;
        }
    }
};

// Rotations are kept in files as three Euler angles in degrees. They may come back in another
// form: a turn of -90 about z is written as 270.
template <>
struct FieldTraits<quat> {
    static void remap(quat&, const RemapFn&) {}
    static bool read(quat& out, const Json& j, ReadContext& ctx, AssetKind) {
        // Read into a temporary, so that `out` changes only when all three angles were good.
        vec3 e{};
        if (!FieldTraits<vec3>::read(e, j, ctx, AssetKind::None)) return false;
        out = quatFromEuler(e);
        return true;
    }
    static Json write(const quat& q) { return FieldTraits<vec3>::write(eulerFromQuat(q)); }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void remap(Ref<T>& ref, const RemapFn& map) {
        // A dead handle stays dead; its old address may already belong to someone else.
        if (T* target = ref.get()) {
            // For a target outside the cloned tree the map gives back the same object and the
            // reference stays; one inside the tree is moved to its copy. The map deals in Object,
            // hence the cast back to T.
            Object* mapped = map(target);
            if (mapped != target) ref = Ref<T>(dynamic_cast<T*>(mapped));
        }
    }

    // Defined further down, after assignReference, which it needs.
    static bool read(Ref<T>& out, const Json& j, ReadContext& ctx, AssetKind);
    static Json write(const Ref<T>& ref) { return referenceText(ref.get()); }
};

template <class X>
struct FieldTraits<std::vector<X>> {
    static void remap(std::vector<X>& values, const RemapFn& map) {
        for (auto& v : values)
            FieldTraits<X>::remap(v, map);
    }

    static bool read(std::vector<X>& out, const Json& j, ReadContext& ctx, AssetKind kind) {
        if (!j.is_array()) return ctx.reject("expected a list");
        // The file's list replaces the default contents and is not added to them.
        out.clear();
        // Sized once, before any element is read: a Ref element gives the context a callback
        // holding the address of out[i], which would dangle if the list grew afterwards. For the
        // same reason the list must not be resized until those callbacks have run.
        out.resize(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.enterIndex(i);
            // The read comes before `&& ok`, so that elements after a bad one are still read and
            // checked under their own index.
            ok = FieldTraits<X>::read(out[i], j[i], ctx, kind) && ok;
            ctx.leaveIndex();
        }
        return ok;
    }

    static Json write(const std::vector<X>& values) {
        Json a = Json::array();
        for (const auto& v : values)
            a.push_back(FieldTraits<X>::write(v));
        return a;
    }
};

// A plain record: a struct that names its fields with
//   template <class V> static void describe(V& v) { v("name", &Sound::name); }
// as a component does (a field may take an AssetKind or a Range). In files it is an object
// of its fields by name; fields left out keep their defaults.
template <class X>
concept Record = std::is_class_v<X> && !std::is_base_of_v<Object, X> &&
                 requires(detail::RecordProbe<X> & probe) {
    X::describe(probe);
};

// The constraint makes this win over the primary template for a class with a fitting describe.
// Records may nest, since each member goes through its own FieldTraits.
template <Record X>
struct FieldTraits<X> {
    static void remap(X& record, const RemapFn& map) {
        // The trailing auto... swallows an AssetKind or a Range, which remapping has no use for.
        auto visit = [&](std::string_view, auto member, auto...) {
            FieldTraits<detail::MemberType<decltype(member)>>::remap(record.*member, map);
        };
        X::describe(visit);
    }

    // Works in two passes: describe drives the first, looking up each known field in `j`, and the
    // second compares the keys of `j` with the names gathered on the way, so that a misspelled
    // field is reported and not silently dropped. A record that fails may still have been partly
    // filled.
    static bool read(X& out, const Json& j, ReadContext& ctx, AssetKind) {
        if (!j.is_object()) return ctx.reject("expected an object of named fields");
        bool ok = true;
        std::vector<std::string_view> names;
        auto visit = [&](std::string_view name, auto member, auto... extra) {
            using M = detail::MemberType<decltype(member)>;
            static_assert(sizeof...(extra) <= 1, "a field takes an AssetKind or a Range");
            // Recorded even when the file leaves the field out. The views are used after describe
            // returns, so the names must outlive that call, as string literals do.
            names.push_back(name);
            const auto found = j.find(std::string(name));
            if (found == j.end()) return;
            // The early return for a missing field stands before this line; one placed after it
            // would skip leaveField and leave the context inside the wrong field.
            ctx.enterField(name);
            if (!FieldTraits<M>::read(out.*member, *found, ctx, detail::assetOf(extra...))) {
                ok = false;
            } else if (const auto range = detail::rangeOf(extra...)) {
                // The value is clamped and still rejected: for a range of 0 to 1 and a 3 in the
                // file, the field ends up as 1 and the message names the 3.
                std::string outside;
                if (detail::clampInto(out.*member, *range, outside))
                    ok = ctx.reject(fmt::format("{} {} is outside {} to {}", name, outside,
                                                range->lo, range->hi));
            }
            ctx.leaveField();
        };
        X::describe(visit);
        for (const auto& item : j.items())
            if (std::find(names.begin(), names.end(), item.key()) == names.end())
                ok = ctx.reject(fmt::format("no field \"{}\"", item.key()));
        return ok;
    }

    static Json write(const X& record) {
        Json o = Json::object();
        auto visit = [&](std::string_view name, auto member, auto...) {
            // Each described field is written, including those that still hold their defaults.
            o[std::string(name)] =
                FieldTraits<detail::MemberType<decltype(member)>>::write(record.*member);
        };
        X::describe(visit);
        return o;
    }
};

namespace detail {

// Defined with the scene objects, so that this header needs neither SceneObject nor Component.
std::vector<Component*> componentsOf(SceneObject& object);
std::string pathOf(const SceneObject& object);
Ref<SceneObject> refOf(SceneObject& object);
const std::string& typeNameOf(const Component& component);

// Returns an empty string on success, else the text of the problem, with `out` unchanged. C is
// deduced as Component; being a parameter, it leaves the casts to be checked on instantiation,
// when the class has to be complete.
template <class T, class C>
std::string assignReference(Ref<T>& out, SceneObject& object, C* component) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        // For a reference to an object, a component passed along plays no part.
        out = refOf(object);
        return {};
    } else {
        // A given component is the only candidate. Without one, the first component of the object
        // that casts to T is taken, so the order of componentsOf decides between several that fit.
        T* target = component ? dynamic_cast<T*>(component) : nullptr;
        if (!component)
            for (C* c : componentsOf(object))
                if ((target = dynamic_cast<T*>(c))) break;
        if (!target) {
            // A reference that names its type ("#Type") asked for that one component.
            if constexpr (requires { T::typeName(); })
                return component
                           ? fmt::format("a {} is not a {}", typeNameOf(*component), T::typeName())
                           : fmt::format("\"{}\" has no {}", pathOf(object), T::typeName());
            else if (component)
                return fmt::format("a {} is not of the expected type", typeNameOf(*component));
            else
                return fmt::format("\"{}\" has no component of the expected type", pathOf(object));
        }
        out = Ref<T>(target);
        return {};
    }
}

} // namespace detail

template <class T>
bool FieldTraits<Ref<T>>::read(Ref<T>& out, const Json& j, ReadContext& ctx, AssetKind) {
    // null and empty text both mean no target, and they clear a default reference rather than keep
    // it.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return ctx.reject("expected a reference \"@/Path/To/Object\"");
    // The callback holds `out` by reference, so the field must stay at its address until the
    // context has run it. The true returned below says only that the text was taken, not that it
    // leads to a fitting target.
    ctx.reference(j.get<std::string>(), [&out](SceneObject& o, Component* c) {
        return detail::assignReference(out, o, c);
    });
    return true;
}

} // namespace engine
