#pragma once

#include "engine/core/Event.h"

namespace engine::ui {

// A button's click listeners: handlers by (object, method), in the order added; see Event.
class ClickEvent : public Event<> {
public:
    void removeAll() { clear(); }
};

} // namespace engine::ui
