#pragma once

#include "engine/core/Component.h"

namespace park {

// A blob of paint dropped by the machine: it sinks into the first thing it lands on and is gone
// a moment later, and one that lands on nothing goes after a while, so blobs never pile up.
class PaintBlob : public engine::Behaviour {
    ENGINE_COMPONENT(PaintBlob, engine::Behaviour)

    static constexpr float kSinkSeconds = 0.3f;
    static constexpr float kLifetime = 4.0f;

    void onCreate() override;
    void onCollisionBegin(engine::Collider& other) override;

    bool sinking() const { return sinking_; }

    static void contract(const PaintBlob& self, engine::SceneContract& need);

private:
    void gone();

    bool sinking_ = false;
};

} // namespace park
