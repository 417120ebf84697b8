#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/Soundsss.h"
#include "game/minigames/balltoss/Count.h"
#include "game/minigames/balltoss/TestBallDrag.h"
#include "tests/game/kits/ContractKit.h"
#include "tests/game/minigames/MinigamesFixture.h"

namespace parktest {

// The ball-toss stall in miniature: the six cans (plain objects at a height a test sets, so
// nothing but the test moves them), the prize shelf "Toys" with eight toys tipped over, the
// end buttons, the back button, the stars and the judge. The shared clips' `sound4` is "a".
struct BallTossTest : MinigamesTest {
    std::vector<SceneObject*> cans;
    SceneObject* toys = nullptr;
    SceneObject* restart = nullptr;
    SceneObject* forward = nullptr;
    SceneObject* back = nullptr;
    ParticleSystem* stars = nullptr;
    park::Count* judge = nullptr;

    BallTossTest() {
        auto& named = sounds->object().addComponent<park::Soundsss>();
        named.sound1 = "click";
        named.sound4 = "a";
        park::Soundsss::instance = &named;
    }

    void buildStall(float canHeight = -1.0f) {
        for (std::string_view name : park::Count::kCans)
            cans.push_back(&placeAt(tw, std::string(name), {0.0f, canHeight}));
        toys = &tw.object("Toys");
        for (int k = 0; k < park::Count::kToys; ++k) {
            SceneObject& toy = tw.object("Toy " + std::to_string(k), &toys->transform());
            toy.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
            toy.transform().setLocalScale(vec3(0.8f));
        }
        restart = &tw.object("restart");
        forward = &tw.object("forward");
        back = &tw.object("Back");
        restart->setActive(false);
        forward->setActive(false);
        SceneObject& starsObject = tw.object("Stars");
        starsObject.setActive(false);
        stars = &starsObject.addComponent<ParticleSystem>();
        stars->playOnAwake = false;
        SceneObject& stall = tw.object("Stall");
        made_ = {toys, restart, forward, back, &starsObject, &stall};
        judge = &inactive<park::Count>(stall, [&](park::Count& c) {
            c.reload = restart;
            c.next = forward;
            c.backBtn = back;
            c.startsPS = stars;
        });
        tw.frame();
    }

    // Takes the stall away, so that a table's next case builds its own.
    void clearStall() {
        for (SceneObject* o : cans)
            tw->destroyNow(o);
        cans.clear();
        for (SceneObject* o : made_)
            tw->destroyNow(o);
        made_.clear();
        toys = restart = forward = back = nullptr;
        stars = nullptr;
        judge = nullptr;
    }

    void setCans(const std::vector<float>& ys) {
        for (std::size_t k = 0; k < cans.size(); ++k)
            cans[k]->transform().setPosition({float(k), ys[k], 0.0f});
    }

    // The toys no longer as they were authored.
    std::vector<int> changedToys() const {
        std::vector<int> out;
        for (int k = 0; k < park::Count::kToys; ++k) {
            const Transform& t = *toys->transform().child(k);
            if (t.localScale() != vec3(0.8f) || std::abs(t.localEulerAngles().z - 30.0f) > 0.01f)
                out.push_back(k);
        }
        return out;
    }

    bool ended() const {
        return restart->activeSelf() && forward->activeSelf() && !back->activeSelf();
    }

    // A ball waiting on the counter: a collider and no body.
    park::TestBallDrag& ball(const std::string& name, vec2 at) {
        SceneObject& o = placeAt(tw, name, at);
        o.addComponent<CircleCollider>().setRadius(0.3f);
        return o.addComponent<park::TestBallDrag>();
    }

    // Presses the ball, slides the finger by `swipe` (world units) over `frames` frames and
    // lifts it.
    void flick(const park::TestBallDrag& b, vec2 swipe, int frames = 6) {
        const vec2 from = vec2(b.transform().position());
        tw.touchDown(0, px(from));
        tw.frame();
        for (int f = 1; f <= frames; ++f) {
            tw.touchMove(0, px(from + swipe * (float(f) / float(frames))));
            tw.frame();
        }
        tw.touchUp(0);
        tw.frame();
    }

private:
    std::vector<SceneObject*> made_;
};

} // namespace parktest
