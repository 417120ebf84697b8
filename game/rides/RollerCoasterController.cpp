/*
 * Runs a coaster ride from four buttons, each with its own component, which share the level and a
 * count of stops through statics. A Start goes through a chain: start() sends the line forward,
 * the end of that move calls arrived(), and riding() follows after a wait. Stop can break the
 * chain at either point, by killing the move or by changing the count. The buttons' colliders keep
 * the order of presses: Start turns the level buttons off, riding() turns Stop on, and stop()
 * reverses both. Scene objects are looked up by name at each use and skipped when not found.
 */
#include "game/rides/RollerCoasterController.h"

#include <array>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/rides/RideButtons.h"
#include "game/shell/Navigation.h"

namespace park {

namespace {

constexpr int kLevels = 3;
// Children of "speed meter" that carry the buttons' colliders.
constexpr int kStopButton = 4;
constexpr std::array<int, 2> kLevelButtons{5, 6};
constexpr engine::vec3 kLineForward{2.35f, -4.01f, 0.0f};
constexpr float kLineSeconds = 2.0f;
constexpr float kRidingAfter = 1.5f;

// Gives null when no object has the name; setShown and setColliderOn accept that, so callers can
// pass the result straight on.
engine::Transform* childOf(std::string_view name, int k) {
    engine::SceneObject* o = engine::World::current().find(name);
    return o ? o->transform().child(k) : nullptr;
}

void setShown(engine::Transform* t, bool shown) {
    if (t) t->object().setActive(shown);
}

void setColliderOn(engine::Transform* t, bool on) {
    ridebuttons::setCollider(t ? &t->object() : nullptr, on);
}

// While a train is out nobody leaves the queue and nobody joins it: the riders' colliders and
// the spots' drop areas are off until Stop.
void holdQueue(engine::Transform& t, bool held) {
    // Walks the whole tree under the line. A character's own children are not visited, while a
    // spot is switched and then searched as well, since a rider may be sitting below it.
    for (int k = 0; k < t.childCount(); ++k) {
        engine::SceneObject& o = t.child(k)->object();
        if (o.getComponent<CharacterManager>()) {
            ridebuttons::setCollider(&o, !held);
            continue;
        }
        if (o.getComponent<PlacingObjectData>()) ridebuttons::setCollider(&o, !held);
        holdQueue(o.transform(), held);
    }
}

// Works on whatever level `i` holds at the moment of the call.
void showLevel(bool shown) {
    setShown(childOf("Rides", RollerCoasterController::i), shown);
    setShown(childOf("speed meter", RollerCoasterController::i), shown);
}

} // namespace

void RollerCoasterController::onEnable() {
    // Only the number goes back to 0, and it does so whenever any of the four buttons is enabled;
    // no ride or picture is switched here.
    i = 0;
}

void RollerCoasterController::onPress() {
    const std::string& button = object().name();
    if (button == "right")
        right();
    else if (button == "left")
        left();
    else if (button == "Start")
        start();
    else if (button == "Stop")
        stop();
}

void RollerCoasterController::right() {
    navigation::playClick();
    // With three levels a step up is allowed from 0 and 1; at 2 the press only clicks.
    if (i <= kLevels - 2) moveLevel(+1);
}

void RollerCoasterController::left() {
    navigation::playClick();
    if (i >= 1) moveLevel(-1);
}

void RollerCoasterController::moveLevel(int step) {
    // The old level must be hidden before `i` changes, because showLevel() reads `i` to find what
    // to switch.
    showLevel(false);
    i += step;
    showLevel(true);
}

void RollerCoasterController::start() {
    navigation::playClick();
    for (int k : kLevelButtons)
        setColliderOn(childOf("speed meter", k), false);
    if (CharacterBarController* panel = CharacterBarController::instance.get()) panel->ClosePanel();
    engine::Transform* line = childOf("line", 0);
    if (!line) return;
    holdQueue(*line, true);
    // The button may be gone by the time the line arrives, so the callback holds a reference it
    // can test instead of a bare `this`.
    engine::Ref<RollerCoasterController> self = this;
    engine::tween::localMove(*line, kLineForward, kLineSeconds).onComplete([self] {
        if (self) self->arrived();
    });
}

void RollerCoasterController::arrived() {
    // Every coaster that is set starts, whatever the level; the level only decides which object
    // under "Rides" is shown.
    for (const auto* ride : {&ride1, &ride2, &ride3}) {
        engine::Animator* animator = ride->get();
        if (!animator) continue;
        setShown(animator->transform().child(0), true);
        animator->setEnabled(true);
        animator->resetToFirstPose();
    }
    // The count is taken on arrival, not at the press: before that a Stop kills the line's move,
    // so arrived() is not due. From here on only the count can tell riding() of a Stop.
    stopsAtArrival_ = stops_;
    // A second Start restarts the wait along with the run.
    cancelCall(&RollerCoasterController::riding);
    // Counted from the press on Start, the line arrives after 2 s and riding() comes at about 3.5
    // s.
    callLater(&RollerCoasterController::riding, kRidingAfter);
}

void RollerCoasterController::riding() {
    // The waiting call belongs to the Start button's component, while stop() runs on the Stop
    // button's, so they meet in the shared count. If it was 0 on arrival and a Stop made it 1, the
    // music stays off and Stop's collider is left alone.
    if (stopsAtArrival_ != stops_) return;
    SoundManager* sounds = SoundManager::instance.get();
    Soundsss* named = Soundsss::instance.get();
    // The music needs both sound objects, but Stop becomes pressable even without them, so the
    // ride can still be ended.
    if (sounds && named) sounds->PlayLoop(named->sound3);
    setColliderOn(childOf("speed meter", kStopButton), true);
}

void RollerCoasterController::stop() {
    // Counted on every Stop, even when no line is found further down, so a pending riding() is
    // always called off.
    ++stops_;
    navigation::playClick();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->StopLoop();
    for (int k : kLevelButtons)
        setColliderOn(childOf("speed meter", k), true);
    for (const auto* ride : {&ride1, &ride2, &ride3})
        if (engine::Animator* animator = ride->get())
            setShown(animator->transform().child(0), false);
    setColliderOn(childOf("speed meter", kStopButton), false);
    for (const auto* ride : {&ride1, &ride2, &ride3})
        if (engine::Animator* animator = ride->get()) animator->setEnabled(false);
    engine::Transform* line = childOf("line", 0);
    if (!line) return;
    // The queue is released at once, not when the line is back 2 s later.
    holdQueue(*line, false);
    // A Start whose line is still on its way must not set the coaster off after this.
    engine::tween::kill(line->object());
    engine::tween::localMove(*line, engine::vec3(0.0f), kLineSeconds);
}

void RollerCoasterController::resetStatics() {
    // Both values are static and outlive the components, and onEnable() resets only the level.
    i = 0;
    stops_ = 0;
}

void RollerCoasterController::contract(const RollerCoasterController& self,
                                       engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.single<SoundManager>();
    need.single<Soundsss>();
    const std::string& button = self.object().name();
    const bool level = button == "right" || button == "left";
    const bool run = button == "Start" || button == "Stop";
    need.require(level || run,
                 "to sit on an object named \"right\", \"left\", \"Start\" or \"Stop\"");
    if (level)
        if (engine::SceneObject* rides = need.object("Rides"))
            need.children(*rides, kLevels, "a ride object for each speed level");
    if (engine::SceneObject* meter = need.object("speed meter")) {
        if (level) need.children(*meter, kLevels, "a picture for each speed level");
        // Asks for 7 children, so that index 6 exists. The loop below depends on this check, as it
        // fetches children 4, 5 and 6 without testing them.
        if (run && need.children(*meter, kLevelButtons.back() + 1,
                                 "the Stop button at 4, the level buttons at 5 and 6")) {
            for (int k : {kStopButton, kLevelButtons[0], kLevelButtons[1]})
                need.component<engine::Collider>(meter->transform().child(k)->object(),
                                                 "a button's collider");
        }
    }
    if (run) {
        if (engine::SceneObject* line = need.object("line"))
            need.children(*line, 1, "the boarding line that moves");
        // One coaster is enough, since unset ones are skipped during a run, but each one that is
        // set needs a first child for arrived() and stop() to switch.
        bool any = false;
        for (const auto* ride : {&self.ride1, &self.ride2, &self.ride3})
            if (const engine::Animator* animator = ride->get()) {
                any = true;
                need.children(animator->object(), 1, "the coaster shown while it rides");
            }
        need.require(any, "one of \"ride1\", \"ride2\", \"ride3\" set");
    }
}

} // namespace park
