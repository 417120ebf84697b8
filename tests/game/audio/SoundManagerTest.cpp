/*
 * Checks the voices and static instances of the sound manager directly, without a player's view in
 * the way. Effects go through one source as overlapping one-shot voices, while loops go through
 * another that holds a single clip at a time. The last test follows the instance references of
 * three classes through creation, destruction and a reset of all statics.
 */
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/Soundsss.h"
#include "tests/game/kits/GameWorld.h"
#include "tests/game/kits/SoundsKit.h"

using namespace parktest;
using park::SoundManager;

namespace {

// The sound manager alone: no view, no mover.
struct SoundManagerTest : ::testing::Test, GameWorld, SoundsKit {
    // Bases are initialised in the order they are declared, so GameWorld must stay ahead of
    // SoundsKit, which needs `tw` here.
    SoundManagerTest() : SoundsKit(tw) {}

    AudioSource& effects() { return *sounds->effectSource; }
    AudioSource& loop() { return *sounds->loopSource; }
    int playing(const std::string& clip) {
        int n = 0;
        for (const auto& v : audio().voices())
            if (v.clip == clip && audio().isVoicePlaying(v.id)) ++n;
        return n;
    }
};

} // namespace

TEST_F(SoundManagerTest, EffectsOverlapWithoutTouchingTheSourcesClip) {
    // A clip set beforehand shows that PlayEffect neither plays through it nor overwrites it.
    effects().clip = "hum";
    sounds->PlayEffect("tap");
    sounds->PlayEffect("tap");
    EXPECT_EQ(playing("tap"), 2);
    for (const auto& v : audio().voices())
        EXPECT_TRUE(v.oneShot);
    EXPECT_EQ(effects().clip, "hum");
    sounds->PlayEffect(""); // an absent clip plays nothing
    EXPECT_EQ(audio().voices().size(), 2u);
}

TEST_F(SoundManagerTest, OneLoopAtATimeAndStoppingLeavesTheSourceWithoutAClip) {
    sounds->StopLoop(); // nothing playing: nothing happens
    EXPECT_TRUE(audio().voices().empty());
    sounds->PlayLoop("a");
    sounds->PlayLoop("b");
    EXPECT_EQ(playing("a"), 0);
    EXPECT_EQ(playing("b"), 1);
    EXPECT_TRUE(lastVoiceOf("b")->loop);
    sounds->PlayLoop("b"); // restarts it
    // Asking for the loop that is already playing starts it afresh: two starts in total, one voice
    // left.
    EXPECT_EQ(audio().countPlays("b"), 2);
    EXPECT_EQ(playing("b"), 1);
    sounds->StopLoop();
    EXPECT_EQ(playing("b"), 0);
    EXPECT_TRUE(loop().clip.empty());
}

TEST_F(SoundManagerTest, TheLatestCreatedPlayersAreTheInstances) {
    EXPECT_EQ(SoundManager::instance.get(), sounds);
    auto& second = tw.object("Sounds2").addComponent<SoundManager>();
    EXPECT_EQ(SoundManager::instance.get(), &second);
    tw->destroyNow(second.object());
    // The reference becomes null and does not fall back to the first manager, although that one
    // still exists.
    EXPECT_EQ(SoundManager::instance.get(), nullptr); // never left dangling

    auto& lib = tw.object("Library").addComponent<park::Soundsss>();
    auto& more = tw.object("More").addComponent<park::AudioSounds>();
    EXPECT_EQ(park::Soundsss::instance.get(), &lib);
    EXPECT_EQ(park::AudioSounds::instance.get(), &more);
    // Both objects are still alive here, so it is the reset and not their destruction that clears
    // the references.
    statics::resetAll();
    EXPECT_EQ(park::Soundsss::instance.get(), nullptr);
    EXPECT_EQ(park::AudioSounds::instance.get(), nullptr);
}
