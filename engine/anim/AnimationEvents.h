#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

// The methods animation events may call, by name, registered once per component type:
//   AnimationEvents::add<Carousel>("ReorderSeats", &Carousel::ReorderSeats);
// A method takes nothing, an int, a bool (as an int), a float or a text. An event calls it on every
// component of the animated object whose type registered it (disabled ones too); an event without
// an argument passes 0, 0.0 or "" to a method that takes one, and a whole number converts to a
// float. Registrations are type information: they outlive statics::resetAll.
class AnimationEvents {
public:
    enum class Takes { Nothing, Int, Float, Text };

    template <class T, class C>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    static void add(std::string_view method, void (C::*fn)()) {
        enroll<T>(method, Takes::Nothing, [fn](T& t, const AnimationEventArgument&) { (t.*fn)(); });
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    static void add(std::string_view method, void (C::*fn)(int)) {
        enroll<T>(method, Takes::Int, [fn](T& t, const AnimationEventArgument& a) {
            (t.*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
        });
    }
    // A switch, authored as a whole number: 0 is false, any other true.
    template <class T, class C>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    static void add(std::string_view method, void (C::*fn)(bool)) {
        enroll<T>(method, Takes::Int, [fn](T& t, const AnimationEventArgument& a) {
            (t.*fn)(std::holds_alternative<int>(a) && std::get<int>(a) != 0);
        });
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    static void add(std::string_view method, void (C::*fn)(float)) {
        enroll<T>(method, Takes::Float, [fn](T& t, const AnimationEventArgument& a) {
            (t.*fn)(std::holds_alternative<float>(a) ? std::get<float>(a)
                    : std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a))
                                                     : 0.0f);
        });
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    static void add(std::string_view method, void (C::*fn)(const std::string&)) {
        enroll<T>(method, Takes::Text, [fn](T& t, const AnimationEventArgument& a) {
            static const std::string none;
            (t.*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : none);
        });
    }

    static bool isRegistered(std::string_view method);
    // Calls `method` on the components of `target` that registered it (a button's authored
    // action), with `argument` for a method that takes one; false when none takes it.
    static bool call(SceneObject& target, std::string_view method,
                     const AnimationEventArgument& argument = {});
    // Calls the event's method on the components of `target`. A method nobody registered, one
    // that no component of the target takes, or an argument of the wrong kind is logged once
    // per clip and method (until statics::resetAll) and skipped.
    static void dispatch(SceneObject& target, const AnimationClip& clip,
                         const AnimationEvent& event);

private:
    struct Handler {
        std::string method;
        const std::type_info* type = nullptr;
        Takes takes = Takes::Nothing;
        std::function<bool(Component&)> accepts;
        std::function<void(Component&, const AnimationEventArgument&)> call;
    };

    template <class T, class F>
    static void enroll(std::string_view method, Takes takes, F call) {
        Handler h;
        h.method = std::string(method);
        h.type = &typeid(T);
        h.takes = takes;
        h.accepts = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        h.call = [call](Component& c, const AnimationEventArgument& a) {
            call(static_cast<T&>(c), a);
        };
        enroll(std::move(h));
    }
    static void enroll(Handler handler);
    // Calls `take(component, handler)` once for each live component of `target` that one of
    // `list`'s handlers accepts (the first such handler).
    template <class F>
    static void forEachTaker(SceneObject& target, std::vector<Handler> list, F&& take);
    static std::map<std::string, std::vector<Handler>, std::less<>>& table();
};

} // namespace engine
