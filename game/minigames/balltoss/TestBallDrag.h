#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Range.h"

namespace park {

// A ball of the ball-toss stall: pressed and released once, it gets a rigid body and is thrown
// with the swipe's speed, and 3 s later its throw is counted by `Count`.
class TestBallDrag : public engine::Behaviour {
    ENGINE_COMPONENT(TestBallDrag, engine::Behaviour)

    // The throw's force is the swipe's speed (world units a second) times this.
    float throwForse = 0.3f;
    // True until the ball has been released once.
    bool dragEnable = true;

    // A release in the frame of its press has no duration to divide the swipe by: such a swipe
    // counts as lasting one frame of the game's 60 a second.
    static constexpr float kShortestSwipe = 1.0f / 60.0f;
    static constexpr float kCountAfter = 3.0f;

    // The force a swipe from `startPos` to `endPos` lasting `seconds` gives; finite for every
    // finite swipe, also one of no duration.
    static engine::vec2 throwForce(engine::vec2 startPos, engine::vec2 endPos, float seconds,
                                   float throwForse);

    void onPress() override;
    void onRelease() override;
    void onCollisionBegin(engine::Collider& other) override;

    static void contract(const TestBallDrag& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("throwForse", &TestBallDrag::throwForse, engine::ranges::scale);
        v("dragEnable", &TestBallDrag::dragEnable);
    }

private:
    void countThrow();

    engine::vec2 startPos{0.0f};
    engine::vec2 endPos{0.0f};
    engine::vec2 direction{0.0f};
    double touchTimeStart = 0.0;
    double touchTimefinish = 0.0;
    float timeInterval = 0.0f;
};

} // namespace park
