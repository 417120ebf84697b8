#pragma once

#include "engine/core/Component.h"

namespace park {

// A bomb on the avoid-the-bomb track: the ball entering its trigger blows up with it, and a
// second later time stops and the fail panel shows.
class BombTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(BombTrigger, engine::Behaviour)

    void onTriggerBegin(engine::Collider& other) override;

    bool blown() const { return blown_; }

    static void contract(const BombTrigger& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void fail();

    bool blown_ = false;
};

} // namespace park
