/*
 * Calls component methods by name, through one process-wide table that maps a method name to
 * handlers, one for each component type. Both call and dispatch look the name up, hand the handler
 * list to forEachTaker, and run the chosen handler on each accepting component through the world's
 * invoke. call answers with a bool and logs nothing here. dispatch also compares the event's
 * argument with what the handler takes, and logs faults under keys that are remembered until the
 * statics are reset.
 */
#include "engine/anim/AnimationEvents.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A looping clip must not flood the log with the same fault.
log::ReportOnce& reported() {
    static log::ReportOnce once;
    return once;
}

// The comma expression exists only to run onReset while statics are initialized. The callback
// clears the remembered fault keys, so the same fault is logged again after a reset, and it leaves
// the method table alone.
[[maybe_unused]] const bool registered =
    (statics::onReset("AnimationEvents", [] { reported().clear(); }), true);

// An event without an argument fits every method. After that check, Float needs to rule out only
// text: 3 fits a float method, but 3.5 does not fit an int one.
bool fits(AnimationEvents::Takes takes, const AnimationEventArgument& a) {
    if (std::holds_alternative<std::monostate>(a)) return true;
    switch (takes) {
    case AnimationEvents::Takes::Nothing:
        return true;
    case AnimationEvents::Takes::Int:
        return std::holds_alternative<int>(a);
    case AnimationEvents::Takes::Float:
        return !std::holds_alternative<std::string>(a);
    case AnimationEvents::Takes::Text:
        return std::holds_alternative<std::string>(a);
    }
    return false;
}

const char* kindOf(AnimationEvents::Takes takes) {
    switch (takes) {
    case AnimationEvents::Takes::Nothing:
        return "nothing";
    case AnimationEvents::Takes::Int:
        return "a whole number";
    case AnimationEvents::Takes::Float:
        return "a number";
    case AnimationEvents::Takes::Text:
        return "text";
    }
    return "?";
}

const char* kindOf(const AnimationEventArgument& a) {
    if (std::holds_alternative<int>(a)) return "a whole number";
    if (std::holds_alternative<float>(a)) return "a number";
    if (std::holds_alternative<std::string>(a)) return "text";
    return "nothing";
}

} // namespace

// The map is a function-local static, so it is constructed on first use even when a registration
// runs during another file's static initialization. The transparent comparator lets string_view
// names be looked up without building a string.
std::map<std::string, std::vector<AnimationEvents::Handler>, std::less<>>&
AnimationEvents::table() {
    static std::map<std::string, std::vector<Handler>, std::less<>> byMethod;
    return byMethod;
}

// Enrolling the same type again under one name replaces its handler in place. The list order
// matters because forEachTaker uses the first handler that accepts a component.
void AnimationEvents::enroll(Handler handler) {
    auto& list = table()[handler.method];
    for (auto& h : list)
        if (*h.type == *handler.type) {
            h = std::move(handler);
            return;
        }
    list.push_back(std::move(handler));
}

bool AnimationEvents::isRegistered(std::string_view method) {
    return table().find(method) != table().end();
}

bool AnimationEvents::call(SceneObject& target, std::string_view method,
                           const AnimationEventArgument& argument) {
    const auto found = table().find(method);
    if (found == table().end()) return false;
    bool taken = false;
    forEachTaker(target, found->second, [&](Component& c, const Handler& h) {
        // Set when a handler accepts the component, before it runs, so the result tells that the
        // method was found and not how the call went.
        taken = true;
        target.world().invoke(c, "button action", [&] { h.call(c, argument); });
    });
    return taken;
}

template <class F>
void AnimationEvents::forEachTaker(SceneObject& target, std::vector<Handler> list, F&& take) {
    // A called method may add handlers or change the object: `list` is a copy, and the
    // components are held by handles.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.components())
        if (!c->isDestroyed()) components.emplace_back(c.get());
    for (const auto& ref : components) {
        Component* c = ref.get();
        // A handler called earlier in this loop may have destroyed this component.
        if (!c) continue;
        for (const Handler& h : list)
            if (h.accepts(*c)) {
                take(*c, h);
                // Accepting is a dynamic_cast, so a derived component can match handlers of both
                // its own type and its base. Stopping here keeps it to one call.
                break;
            }
    }
}

void AnimationEvents::dispatch(SceneObject& target, const AnimationClip& clip,
                               const AnimationEvent& event) {
    const auto found = table().find(event.method);
    if (found == table().end()) {
        // The key leaves out the event time, so two events of one clip that name the same unknown
        // method give one message.
        reported().error(clip.name + "\n" + event.method,
                         "animation clip \"{}\" ({}): the event at {} s calls \"{}\", which no "
                         "component type registered; skipped",
                         clip.name, clip.source, event.time, event.method);
        return;
    }
    bool taken = false;
    forEachTaker(target, found->second, [&](Component& c, const Handler& h) {
        taken = true;
        // Checked for each component, because two types may register one name with different
        // argument kinds: one can be skipped while the other is called. As taken is already true,
        // a mismatch does not also log the message below.
        if (!fits(h.takes, event.argument)) {
            reported().error(clip.name + "\n" + event.method + "\n" + h.type->name(),
                             "animation clip \"{}\" ({}): \"{}\" on \"{}\" takes {}, the event "
                             "at {} s gives {}; skipped",
                             clip.name, clip.source, event.method, target.path(), kindOf(h.takes),
                             event.time, kindOf(event.argument));
            return;
        }
        target.world().invoke(c, "animation event", [&] { h.call(c, event.argument); });
    });
    if (!taken)
        reported().error(
            clip.name + "\n" + event.method + "\n" + target.path(),
            "animation clip \"{}\" ({}): no component of \"{}\" takes the event \"{}\"; "
            "skipped",
            clip.name, clip.source, target.path(), event.method);
}

} // namespace engine
