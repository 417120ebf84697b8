/*
 * Checks that a puff of particles comes once for each landing, at the place where the item comes
 * to rest. The fixture gives a cup two places to go, a shelf and a table, with a floor below. The
 * tests drag and drop it, then wait through the release delay and the landing. They compare
 * puffCount before and after rest, and count the particles still alive as a second witness.
 */
#include "game/feedback/LandingPuff.h"
#include "engine/anim/ParticleSystem.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::Interactable;
using park::LandingPuff;

namespace {

constexpr int kBurst = 6;

// A floor, a shelf with one point, a cup at home on a table point, and a puff of 6 particles
// that live long enough to be counted.
struct LandingPuffTest : GameTest {
    SceneObject& floor = ground("Floor", {0, -4}, {14, 1});
    park::PlacingObjectData& shelf = area("Shelf", {4, 1}, {2, 1}, 1);
    park::PlacingObjectData& table = area("Table", {-4, 1}, {2, 1}, 1);
    // The cup begins as a child of the table's point, so it is at home there.
    Interactable& cup = item("Cup", {-4, 1}, 3, table.transform().child(0));
    SceneObject& puffObject = tw.object("Puff");
    ParticleSystem& particles =
        GameTest::inactive<ParticleSystem>(puffObject, [](ParticleSystem& p) {
            p.playOnAwake = false;
            p.loop = false;
            p.duration = 0.05f;
            p.rate = 0.0f;
            p.burst = kBurst;
            // The three landings together take less than five seconds, so the first burst is still
            // alive when the particles are counted at the end.
            p.lifetime = 5.0f;
            p.startSpeed = 0.0f;
        });
    LandingPuff& puff = puffObject.addComponent<LandingPuff>();

    LandingPuffTest() {
        allow(cup, {&shelf, &table});
        tw.frame();
    }
    float cupBottom() const { return cup.getComponent<SpriteRenderer>()->bounds().min.y; }
};

struct Landing {
    const char* name;
    vec2 letGo;   // where the cup is let go of
    vec2 restsAt; // where it comes to rest
    // Zero means the cup is at rest as soon as it is let go, so there is no halfway moment to
    // check.
    float lasts;  // seconds of its landing after the drop
};

} // namespace

TEST_F(LandingPuffTest, EveryLandingMakesOnePuffWhereTheItemComesToRest) {
    const Landing cases[] = {
        {"slides onto the shelf's point", {4.3f, 1.2f}, {4, 1}, 0.25f},
        {"falls to the floor", {0, 1}, {0, -4}, 0.5f},
        {"let go of over the floor itself", {1, -4}, {1, -4}, 0.0f},
    };
    int puffs = 0;
    for (const Landing& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts where the one before left the cup, so the position is read anew.
        const vec2 from(pos(cup.object()));
        tw.touchDown(0, px(from));
        tw.frame();
        tw.touchMove(0, px(c.letGo));
        tw.frame();
        EXPECT_EQ(puff.puffCount, puffs) << "nothing while held";
        tw.touchUp(0);
        tw.frame();
        // The mover lets go 0.1 s after the finger, then half the landing passes. For the 0.5 s
        // fall this is 0.35 s after the drop, with 0.25 s still to go.
        tw.seconds(0.1f + c.lasts * 0.5f);
        if (c.lasts > 0.0f) {
            EXPECT_EQ(puff.puffCount, puffs) << "nothing while it still moves";
        }
        // The other half of the landing, plus 0.2 s to spare.
        tw.seconds(c.lasts * 0.5f + 0.2f);
        ++puffs;
        EXPECT_EQ(puff.puffCount, puffs);
        EXPECT_NEAR(pos(cup.object()).x, c.restsAt.x, 1e-3f);
        EXPECT_NEAR(pos(cup.object()).y, c.restsAt.y, 1e-3f);
        const vec3 at = puffObject.transform().position();
        EXPECT_NEAR(at.x, c.restsAt.x, 1e-3f);
        EXPECT_NEAR(at.y, cupBottom() + puff.offset.y, 1e-3f);
        tw.seconds(1.0);
        EXPECT_EQ(puff.puffCount, puffs) << "one puff a landing";
    }
    // Three puffs of 6 make 18; a burst missed or doubled would show here even if puffCount were
    // right.
    EXPECT_EQ(static_cast<int>(particles.particles().size()), puffs * kBurst);
}

TEST_F(LandingPuffTest, AnItemTakenAgainBeforeItLandsPuffsOnlyWhenItFinallyRests) {
    const vec2 from(pos(cup.object()));
    tw.touchDown(0, px(from));
    tw.frame();
    tw.touchMove(0, px({0, 1}));
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    // The release delay takes the first 0.1 s, so the cup has fallen for about 0.1 s of its half
    // second.
    tw.seconds(0.2); // falling
    const vec2 falling(pos(cup.object()));
    tw.touchDown(0, px(falling));
    tw.frame();
    // Longer than the rest of the fall would have taken, so a landing that was not cancelled would
    // have puffed by now.
    tw.seconds(1.0);
    EXPECT_EQ(puff.puffCount, 0) << "held again";
    tw.touchUp(0);
    tw.frame();
    tw.seconds(1.0);
    EXPECT_EQ(puff.puffCount, 1);
}
