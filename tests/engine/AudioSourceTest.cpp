/*
 * Drives an AudioSource through a backend that records voices instead of sounding them, then
 * checks those records. The fixture loads three clips and gives the source one; tests call play,
 * playOnce or stop, advance the world's frames and look up the voices by the object's path. A
 * voice stays on record after it ends, so lists show history in starting order while countPlaying
 * shows the present. Another test covers the clip list's parsing on its own.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

using Voice = RecordingAudioBackend::Voice;

struct AudioSourceTest : ::testing::Test {
    harness::TestWorld tw;
    SceneObject& stage = tw.object("Stage");
    SceneObject& speaker = tw.object("Speaker", &stage.transform());
    AudioSource& source = speaker.addComponent<AudioSource>();
    // Bound once to the backend the world starts with, so it does not follow a later setBackend.
    RecordingAudioBackend& rec = *tw->module<AudioSystem>().recording();

    AudioSourceTest() {
        AudioClipLibrary::loadString(R"([
            { "name": "pop", "file": "sounds/pop.wav", "length": 0.5 },
            { "name": "music", "file": "sounds/music.ogg", "length": 2 },
            { "name": "mystery", "file": "sounds/mystery.wav" } ])");
        // Set after the source was added to a live object. It was enabled without a clip, so
        // nothing has played by itself when a test begins.
        source.clip = "music";
    }

    std::vector<const Voice*> voices() const { return rec.voicesOf("Stage/Speaker"); }
};

} // namespace

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainSound) {
    source.play();
    tw.frame();
    // One frame has passed since play, so both shots carry start frame 1 while the main sound
    // began on frame 0.
    source.playOnce("pop");
    source.playOnce("pop", 0.5f);
    const auto v = voices();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FALSE(v[0]->oneShot);
    for (const Voice* shot : {v[1], v[2]}) {
        EXPECT_TRUE(shot->oneShot);
        EXPECT_EQ(shot->clip, "pop");
        EXPECT_EQ(shot->startFrame, 1u);
        EXPECT_TRUE(rec.isVoicePlaying(shot->id));
    }
    EXPECT_EQ(v[2]->volume, 0.5f);
    EXPECT_EQ(rec.countPlaying(), 3);
    EXPECT_TRUE(source.isPlaying()) << "one-shots leave the main sound alone";
    EXPECT_EQ(rec.countPlays("pop"), 2);
}

TEST_F(AudioSourceTest, PlayStartsOverInPlaceOfTheMainSound) {
    source.playOnce("pop");
    source.play();
    tw.frame();
    source.play();
    // In starting order: the one-shot, the first main sound and the one that took its place. The
    // last two meet on frame 1, one stopping as the other starts.
    const auto v = voices();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[1]->stopped);
    EXPECT_EQ(v[1]->stopFrame, 1u);
    EXPECT_EQ(v[2]->startFrame, 1u);
    EXPECT_TRUE(rec.isVoicePlaying(v[0]->id)) << "the one-shot goes on";
    EXPECT_EQ(rec.countPlaying(), 2);
    EXPECT_TRUE(source.isPlaying());
}

// How long the main sound plays, by clip and loop.
struct LengthCase {
    const char* clip;
    bool loop;
    // Both times count from the call to play, so the test waits for the difference between them,
    // for example 0.5 - 0.45 = 0.05 s.
    double stillPlayingAt; // seconds after play
    double endedBy;        // none (< 0): plays until stopped
};

class AudioLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

// Checks shortly before and at the expected end, so a sound cut short fails as well as one that
// runs on. "mystery" gives no length in its list and is taken to last 1 s.
TEST_P(AudioLengthTest, TheMainSoundEndsAfterItsLengthUnlessItLoops) {
    const LengthCase& c = GetParam();
    source.clip = c.clip;
    source.loop = c.loop;
    source.play();
    tw.seconds(c.stillPlayingAt);
    EXPECT_TRUE(source.isPlaying());
    if (c.endedBy >= 0.0) {
        tw.seconds(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(source.isPlaying());
    } else {
        // Sixty times the length of "pop", so a looping sound that ended after some passes would
        // be noticed.
        tw.seconds(30.0);
        EXPECT_TRUE(source.isPlaying());
        source.stop();
        EXPECT_FALSE(source.isPlaying());
        EXPECT_TRUE(voices()[0]->stopped);
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, AudioLengthTest,
                         ::testing::Values(LengthCase{"pop", false, 0.45, 0.5},
                                           LengthCase{"music", false, 1.95, 2.0},
                                           LengthCase{"mystery", false, 0.95, 1.0},
                                           LengthCase{"pop", true, 0.45, -1.0}));

TEST_F(AudioSourceTest, StopEndsTheMainSoundAndTheOneShots) {
    source.play();
    source.playOnce("pop");
    tw.frames(3);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(rec.countPlaying(), 0);
    for (const Voice* v : voices()) {
        EXPECT_TRUE(v->stopped);
        EXPECT_EQ(v->stopFrame, 3u);
    }
    // With nothing playing, another stop is harmless and adds no voice.
    source.stop();
    EXPECT_EQ(voices().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnStartPlaysWheneverTheSourceBecomesLive) {
    SceneObject& bell = tw.object("Bell");
    bell.setActive(false);
    AudioSource& ring = bell.addComponent<AudioSource>();
    // The clip is set while the object is inactive, so that it is there when activation enables
    // the source. playOnStart is left at its default, which plays.
    ring.clip = "pop";
    EXPECT_EQ(rec.countPlays("pop"), 0);
    bell.setActive(true);
    EXPECT_TRUE(ring.isPlaying());
    bell.setActive(false);
    EXPECT_FALSE(ring.isPlaying()) << "deactivation stops it";
    bell.setActive(true);
    EXPECT_EQ(rec.countPlays("pop"), 2);

    // The object is still active here, so just the component is switched. Enabling it would make a
    // third play if the flag were ignored.
    ring.playOnStart = false;
    ring.setEnabled(false);
    ring.setEnabled(true);
    EXPECT_EQ(rec.countPlays("pop"), 2);
    EXPECT_EQ(rec.countPlays("music"), 0) << "the fixture's source had no clip when enabled";
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsSounds) {
    source.play();
    source.playOnce("pop");
    // Destroys the parent, so the source goes as its child. The request waits for the end of the
    // frame, and both sounds go on until then.
    tw->destroy(stage);
    EXPECT_EQ(rec.countPlaying(), 2) << "destroy takes effect at the end of the frame";
    tw.frame();
    EXPECT_EQ(rec.countPlaying(), 0);
    // The source is gone, but its voices are still found, because the recording is searched by
    // path and not through the component.
    for (const Voice* v : voices())
        EXPECT_EQ(v->stopFrame, 1u);

    SceneObject& radio = tw.object("Radio");
    AudioSource& r = radio.addComponent<AudioSource>();
    r.clip = "music";
    r.play();
    // Removes the component alone and at once: its sound has stopped before any frame runs.
    tw->destroyNow(r);
    EXPECT_EQ(rec.countPlaying(), 0);
}

TEST_F(AudioSourceTest, RequestsThatCannotPlayChangeNothing) {
    source.play();
    source.clip = "nope";
    // The failed play must not stop "music" first, as a successful one would. The voice count of 1
    // below shows that neither request started anything.
    source.play();
    source.playOnce("nothing");
    EXPECT_TRUE(
        tw.logs().containsError("audio source on \"Stage/Speaker\": no audio clip \"nope\""));
    EXPECT_TRUE(tw.logs().containsError("no audio clip \"nothing\""));
    EXPECT_TRUE(source.isPlaying()) << "the main sound goes on";
    EXPECT_EQ(voices().size(), 1u);

    // Both clips exist from here on, so the source being disabled is the one reason left for
    // refusing them.
    source.setEnabled(false);
    source.clip = "music";
    source.play();
    source.playOnce("pop");
    EXPECT_EQ(voices().size(), 1u) << "a disabled source plays nothing";
    EXPECT_TRUE(tw.logs().contains("the source is not active"));
}

TEST_F(AudioSourceTest, VolumeScalesTheSoundsPlayingAndTheMasterVolumeIsKept) {
    source.setVolume(0.5f);
    source.play();
    source.playOnce("pop", 0.5f);
    EXPECT_EQ(voices()[0]->volume, 0.5f);
    // A one-shot's own volume is multiplied by the source's: 0.5 × 0.5 = 0.25. Its factor is kept,
    // so raising the source to 1 brings it to 0.5.
    EXPECT_EQ(voices()[1]->volume, 0.25f);
    // Held to 1, which the reading below shows; unheld, the main voice would be at 2.
    source.setVolume(2.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(voices()[0]->volume, 1.0f);
    EXPECT_EQ(voices()[1]->volume, 0.5f);

    AudioSystem& audio = tw->module<AudioSystem>();
    audio.setMasterVolume(0.3f);
    EXPECT_EQ(rec.masterVolume(), 0.3f);
    // From here the test reads through audio.recording(), since rec was bound to the backend being
    // replaced. The new one is handed the master volume without being asked to.
    audio.setBackend(std::make_unique<RecordingAudioBackend>(tw->clock()));
    EXPECT_EQ(audio.recording()->masterVolume(), 0.3f);
    EXPECT_FALSE(source.isPlaying()) << "the old backend's voices are gone";
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio.recording()->voices().size(), 1u);
}

// The list may sit under "clips" as well as being a bare array, as in the fixture. Each faulty
// entry is logged and left out while the others load, so the result is 2, for "a" and "e".
TEST(AudioClipLibraryTest, ReadsListsAndLeavesOutFaultyEntries) {
    harness::TestWorld tw;
    EXPECT_EQ(AudioClipLibrary::loadString(R"({ "clips": [
        { "name": "a", "file": "a.wav" },
        { "name": "b", "file": "b.wav", "length": -1 },
        { "name": "", "file": "c.wav" },
        { "name": "d", "file": "d.wav", "loop": true },
        { "name": "e", "file": "e.wav", "length": 0.25 } ] })",
                                           "sounds.json"),
              2);
    EXPECT_EQ(tw.logs().count("audio clips (sounds.json) entry"), 3);
    // Entries are numbered from 0, so this is "d", whose "loop" key is not accepted.
    EXPECT_TRUE(tw.logs().containsError("entry 3"));
    ASSERT_TRUE(AudioClipLibrary::find("a"));
    EXPECT_FALSE(AudioClipLibrary::find("a")->lengthKnown());
    // A clip without a length still loads and plays for a fixed stand-by length.
    EXPECT_EQ(AudioClipLibrary::find("a")->playLength(), AudioClip::kUnknownLength);
    EXPECT_EQ(AudioClipLibrary::find("e")->length, 0.25f);
    // Text that cannot be parsed yields 0 clips and an error naming the source given.
    EXPECT_EQ(AudioClipLibrary::loadString("{ nope", "broken.json"), 0);
    EXPECT_TRUE(tw.logs().containsError("broken.json"));
}
