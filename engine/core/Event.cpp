/*
 * Logs a failed event handler with as much of its target's identity as can be found: component
 * type and object path, path alone, or just the error text.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void detail::reportHandlerError(const Object* target, const char* what) {
    // An unattached component has no object to take a path from, so it ends up with the plain
    // message.
    if (const auto* c = dynamic_cast<const Component*>(target); c && c->isAttached())
        log::error("event handler of {} on \"{}\" failed: {}", c->typeInfo().name,
                   c->object().path(), what);
    else if (const auto* o = dynamic_cast<const SceneObject*>(target))
        log::error("event handler on \"{}\" failed: {}", o->path(), what);
    else
        log::error("event handler failed: {}", what);
}

} // namespace engine
