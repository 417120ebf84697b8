#include "game/rides/TicketsBooth.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"

namespace park {

namespace {

constexpr engine::vec3 kTicketPlace{-8.965f, 0.115f, 20.0f};
constexpr engine::vec3 kRolledUp{1.0f, 0.0f, 0.0f};
constexpr engine::vec3 kUnrolled{1.0f, 1.0f, 0.0f};
constexpr float kUnrollSeconds = 1.0f;

} // namespace

void TicketsBooth::onPress() {
    engine::Transform* t = ticket.get();
    if (!t) return;
    // A press during the unrolling starts it over rather than racing the one running.
    engine::tween::kill(t->object());
    t->setLocalPosition(kTicketPlace);
    t->setLocalScale(kRolledUp);
    engine::tween::scale(*t, kUnrolled, kUnrollSeconds);
}

void TicketsBooth::contract(const TicketsBooth& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.set(self.ticket, "ticket");
}

} // namespace park
