/*
 * Runs particle systems for fixed spans of game time and checks how many particles live, where
 * they are and how they look. Systems are configured on an inactive object and start to play when
 * it is activated, so no emission happens with default settings. Expected counts follow from rate,
 * burst, duration and lifetime. Other tests cover repeatability from a seed and extreme settings
 * that must not make a frame run away.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

struct ParticleSystemTest : ::testing::Test {
    harness::TestWorld tw;
    // Declared after the world because members are initialised in order, and this one is created
    // in that world.
    SceneObject& emitter = tw.object("Emitter");

    // Added to the inactive object so that the settings are in place when it starts playing.
    template <class F>
    ParticleSystem& make(F&& configure) {
        emitter.setActive(false);
        ParticleSystem& ps = emitter.addComponent<ParticleSystem>();
        configure(ps);
        emitter.setActive(true);
        return ps;
    }
};

// A fountain with every random choice in play, after one second.
std::vector<Particle> fountain(std::uint64_t seed) {
    harness::TestWorld tw;
    // Seeds the shared generator before the system makes its first random choice, so a run depends
    // on the seed alone.
    Random::seed(seed);
    SceneObject& o = tw.object("Fountain");
    o.setActive(false);
    ParticleSystem& ps = o.addComponent<ParticleSystem>();
    ps.rate = 30.0f;
    ps.burst = 4;
    ps.lifetime = 0.6f;
    ps.startSpeed = 2.0f;
    ps.spread = 90.0f;
    ps.radius = 0.5f;
    ps.gravity = 3.0f;
    o.setActive(true);
    tw.seconds(1.0);
    // Returned by value, because the world and its system end with this function.
    return ps.particles();
}

// Compares exactly, without a tolerance, since equal seeds must repeat every bit of the motion.
// The size check comes first so that the loop can index both lists.
bool same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].velocity != b[i].velocity ||
            a[i].age != b[i].age)
            return false;
    return true;
}

} // namespace

TEST(ParticleDeterminismTest, TheSameSeedGivesTheSameParticles) {
    const std::vector<Particle> first = fountain(7);
    // Keeps the comparison from passing on empty lists. At 30 per second and 0.6 s of life, about
    // 18 particles are alive.
    ASSERT_GT(first.size(), 10u);
    EXPECT_TRUE(same(first, fountain(7)));
    EXPECT_FALSE(same(first, fountain(8)));
}

TEST_F(ParticleSystemTest, EmitsItsRateAndABurstAtTheStartOfEachCycle) {
    ParticleSystem& ps = make([](ParticleSystem& p) {
        p.rate = 30.0f;
        p.burst = 5;
        p.duration = 2.0f;
        // Longer than the whole test, so no particle dies and the counts show emission alone.
        p.lifetime = 10.0f;
    });
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particles().size(), 5u) << "the first burst comes with play";
    tw.seconds(1.0);
    // The burst of 5 plus 30 from one second of the rate.
    EXPECT_EQ(ps.particles().size(), 35u);
    tw.seconds(1.5);
    // After 2.5 s the rate has given 75 and the two bursts 10.
    EXPECT_EQ(ps.particles().size(), 85u) << "a second burst at 2 s";

    // Without the limit there would be 115 after the next second: 105 from the rate and 10 from
    // the bursts.
    ps.maxParticles = 90;
    tw.seconds(1.0);
    EXPECT_EQ(ps.particles().size(), 90u);
}

TEST_F(ParticleSystemTest, WithoutLoopItPlaysUntilItsDurationHasPassedAndItsParticlesDied) {
    ParticleSystem& ps = make([](ParticleSystem& p) {
        p.loop = false;
        p.duration = 0.5f;
        p.rate = 20.0f;
        p.lifetime = 0.5f;
    });
    tw.seconds(0.4);
    EXPECT_TRUE(ps.isEmitting());
    // Now at 0.6 s. Emission ended at 0.5 s, but particles born shortly before that live until
    // about 1.0 s.
    tw.seconds(0.2);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
    EXPECT_FALSE(ps.particles().empty());
    // Reaches 1.1 s, past the death of the last particle.
    tw.seconds(0.5);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceAndLeavesTheParticlesToDie) {
    ParticleSystem& ps = make([](ParticleSystem& p) {
        p.rate = 60.0f;
        p.lifetime = 0.5f;
    });
    // Gives about 15 particles, all younger than their 0.5 s lifetime, so none has died when
    // emission stops.
    tw.seconds(0.25);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    const std::size_t live = ps.particles().size();
    EXPECT_GT(live, 10u);
    tw.frame();
    // An upper bound, because particles may die in this frame but none may be added.
    EXPECT_LE(ps.particles().size(), live) << "no new ones";
    EXPECT_FALSE(ps.particles().empty());
    tw.seconds(0.5);
    EXPECT_TRUE(ps.particles().empty());

    ps.burst = 3;
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    // play() emits the burst immediately, with no frame in between.
    EXPECT_EQ(ps.particles().size(), 3u);
    ps.clear();
    EXPECT_TRUE(ps.particles().empty());
}

TEST_F(ParticleSystemTest, ParticlesMoveInWorldSpaceAndBlendToTheirEndLooks) {
    emitter.transform().setPosition({2, 3, 0});
    emitter.transform().setLocalEulerAngles({0, 0, 90});
    ParticleSystem& ps = make([](ParticleSystem& p) {
        p.rate = 0.0f;
        p.burst = 1;
        p.spread = 0.0f;
        p.startSpeed = 1.0f;
        p.lifetime = 1.0f;
        p.startSize = 1.0f;
        p.endSize = 3.0f;
        p.startColor = {1, 0, 0, 1};
        p.endColor = {1, 0, 0, 0};
    });
    tw.seconds(0.25);
    // Moved halfway through the flight, to show that a particle already emitted keeps its own
    // path.
    emitter.transform().setPosition({-50, 0, 0});
    tw.seconds(0.25);
    ASSERT_EQ(ps.particles().size(), 1u);
    const Particle& p = ps.particles()[0];
    // Half a second at speed 1 leads from x = 2 to 1.5, while y stays at 3.
    EXPECT_NEAR(p.position.x, 1.5f, 1e-4f) << "up turned by 90 degrees is -x";
    EXPECT_NEAR(p.position.y, 3.0f, 1e-4f) << "moving the emitter does not drag it";
    // Half of the lifetime has passed, so the size is midway between 1 and 3, and below the alpha
    // midway between 1 and 0.
    EXPECT_NEAR(p.size, 2.0f, 1e-4f);
    EXPECT_NEAR(p.color.w, 0.5f, 1e-4f);

    SceneObject& other = tw.object("Falling");
    other.setActive(false);
    ParticleSystem& falling = other.addComponent<ParticleSystem>();
    falling.rate = 0.0f;
    falling.burst = 1;
    falling.spread = 0.0f;
    falling.startSpeed = 1.0f;
    falling.gravity = 2.0f;
    other.setActive(true);
    tw.seconds(0.5);
    // Speed 1 minus gravity 2 over 0.5 s leaves 0.
    EXPECT_NEAR(falling.particles()[0].velocity.y, 0.0f, 1e-4f) << "gravity has used it up";
    // Rises 0.5 and falls back 0.25. The wider tolerance allows for motion computed in frame
    // steps.
    EXPECT_NEAR(falling.particles()[0].position.y, 0.25f, 0.02f);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    ParticleSystem& ps = make([](ParticleSystem& p) { p.playOnAwake = false; });
    tw.seconds(0.5);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.particles().empty());
    ps.playOnAwake = true;
    // The setting takes effect on activation, so the object has to go through inactive first.
    emitter.setActive(false);
    emitter.setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    tw.seconds(0.5);
    EXPECT_FALSE(ps.particles().empty());
}

// Whatever the settings say, a frame makes a bounded number of particles and ends.
TEST_F(ParticleSystemTest, WorkPerFrameIsBoundedWhateverTheSettings) {
    struct Case {
        const char* name;
        float duration, rate;
        int burst, maxParticles;
        // Expected after exactly one frame, so the limit must be reached at once and not over
        // several frames.
        std::size_t liveAfterOneFrame;
    };
    constexpr int kCap = ParticleSystem::kMaxLiveParticles;
    // A cycle of 1e-30 s would restart endlessly within one frame, and a rate near the largest
    // float would overflow an integer count. Where the limit is two billion, the engine's own cap
    // decides. A rate that isn't a number and a negative limit both give no particles.
    const Case cases[] = {
        {"a tiny looping cycle", 1e-30f, 0.0f, 5, 100, 100},
        {"a huge rate", 1.0f, 1e9f, 0, 200, 200},
        {"a huge rate and no limit", 1.0f, 3e38f, 0, 2'000'000'000, kCap},
        {"a huge burst in a short cycle", 0.001f, 0.0f, 1'000'000'000, 2'000'000'000, kCap},
        {"a rate that is not a number", 1.0f, std::nanf(""), 0, 200, 0},
        {"a negative limit", 1.0f, 1e9f, 10, -5, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject& o = tw.object(k.name);
        o.setActive(false);
        ParticleSystem& ps = o.addComponent<ParticleSystem>();
        ps.duration = k.duration;
        ps.rate = k.rate;
        ps.burst = k.burst;
        ps.maxParticles = k.maxParticles;
        // Long enough that nothing dies during the four frames.
        ps.lifetime = 10.0f;
        o.setActive(true);
        tw.frame();
        EXPECT_EQ(ps.particles().size(), k.liveAfterOneFrame);
        tw.frames(3);
        EXPECT_LE(ps.particles().size(), static_cast<std::size_t>(kCap));
    }
}
