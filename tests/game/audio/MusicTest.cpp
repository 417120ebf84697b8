/*
 * Plays music and effects through the engine's audio components onto a recording backend, then
 * compares how many voices were started with how many still sound. Three ways of carrying music
 * across scenes are covered: a player with named sounds, a music object that gives way to a newer
 * one, and a main scene component that holds its music. Fields are filled in before the component
 * that uses them comes alive, since sources may start at that moment. The surviving object is read
 * from a static reference in each of the three classes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMusic.h"
#include "game/audio/MainScene.h"
#include "tests/game/kits/GameWorld.h"

using namespace parktest;
using park::AudioManager;
using park::BGMusic;
using park::MainScene;
using park::Sound;

namespace {

struct MusicTest : ::testing::Test, GameWorld {
    MusicTest() {
        for (const char* clip : {"menu", "park", "pool", "tap", "pop"})
            AudioClipLibrary::add(AudioClip{clip, std::string("sounds/") + clip + ".wav", 0.5f});
    }

    RecordingAudioBackend& audio() { return *tw->module<AudioSystem>().recording(); }
    // Counts starts, including voices that have since stopped, while playing() counts only those
    // still sounding. Playing "Tap" twice gives 2 here and 1 there, so the pair tells a restart
    // from a voice that simply went on.
    int plays(const std::string& clip) { return audio().countPlays(clip); }
    int playing(const std::string& clip) {
        int n = 0;
        for (const auto& v : audio().voices())
            if (v.clip == clip && audio().isVoicePlaying(v.id)) ++n;
        return n;
    }

    static Sound sound(std::string name, std::string clip, bool loop, bool playOnAwake) {
        Sound s;
        s.name = std::move(name);
        s.clip = std::move(clip);
        s.volum = 0.8f;
        s.loop = loop;
        s.playOnAwake = playOnAwake;
        return s;
    }

    // A player with the park music first (looping, on at once) and two effects.
    AudioManager& player(const std::string& name = "AudioManager") {
        // The list is filled in by the callback, before the component makes its sources from it.
        // Sounds added after that point would have no source.
        return inactive<AudioManager>(tw.object(name), [](AudioManager& m) {
            m.sounds = {sound("music", "park", true, true), sound("Tap", "tap", false, false),
                        sound("Pop", "pop", true, false)};
        });
    }

    // A music object as scenes author it: a looping source that starts on its own.
    SceneObject& music(const std::string& clip, bool active = true) {
        SceneObject& o = tw.object("Music");
        // Switched off while it is put together, so that clip and loop are set before the source
        // can start. With `active` false it stays silent until the test switches it on.
        o.setActive(false);
        auto& source = o.addComponent<AudioSource>();
        source.clip = clip;
        source.loop = true;
        o.addComponent<BGMusic>();
        o.setActive(active);
        return o;
    }

    void nextScene(const std::string& name) {
        tw->resetScene(name, 1);
        tw.frame();
    }
};

} // namespace

TEST_F(MusicTest, ThePlayerMakesASourcePerSoundAndKeepsPlayingAcrossScenes) {
    AudioManager& m = player();
    ASSERT_EQ(AudioManager::instance.get(), &m);
    tw.frame();
    ASSERT_EQ(m.sounds.size(), 3u);
    for (const Sound& s : m.sounds) {
        ASSERT_TRUE(s.source) << s.name;
        EXPECT_EQ(s.source->clip, s.clip);
        EXPECT_FLOAT_EQ(s.source->volume(), 0.8f);
        EXPECT_EQ(s.source->loop, s.loop);
    }
    EXPECT_EQ(playing("park"), 1) << "the music plays on awake";
    EXPECT_EQ(plays("tap") + plays("pop"), 0);

    nextScene("Other");
    ASSERT_EQ(AudioManager::instance.get(), &m);
    EXPECT_TRUE(m.object().isKept());
    // One start and one sounding voice together show that the original voice survived; a stop
    // followed by a restart would count 2 starts.
    EXPECT_EQ(plays("park"), 1) << "not restarted by the scene change";
    EXPECT_EQ(playing("park"), 1);
}

TEST_F(MusicTest, ALoadedPlayerStartsWhatPlaysOnAwakeOnceItsSourcesGoLive) {
    SceneLoader loader(tw.world());
    const auto roots = loader.loadText(R"({"objects": [{"name": "AudioManager", "components": [
        {"type": "AudioManager", "sounds": [
            {"name": "music", "clip": "park", "volum": 0.6, "loop": true, "playOnAwake": true},
            {"name": "Tap", "clip": "tap"}]}]}]})",
                                       "inline", tw->stagingRoot());
    ASSERT_TRUE(loader.ok()) << loader.issues().front().text();
    {
        // As a scene load activates its objects: all created first, then all enabled.
        World::ActivationBatch batch(tw.world());
        // The block closes before the checks, so the batch has ended and the sources are live by
        // the time the voices are counted.
        for (SceneObject* r : roots)
            tw->moveToActiveScene(*r);
    }
    EXPECT_EQ(plays("park"), 1);
    EXPECT_EQ(playing("park"), 1);
    // The second sound leaves out playOnAwake in the text, so this also checks that a missing
    // value means no start.
    EXPECT_EQ(plays("tap"), 0);
    EXPECT_FALSE(tw.logs().contains("not played")) << "nothing asked of a source not yet live";
    EXPECT_FLOAT_EQ(AudioManager::instance->sounds[0].source->volume(), 0.6f);
}

TEST_F(MusicTest, PlayStopAndTheBackgroundSwitchWithAndWithoutMute) {
    AudioManager& m = player();
    tw.frame();
    m.Play("Tap");
    m.Play("Tap"); // from the start again
    EXPECT_EQ(plays("tap"), 2);
    // The second Play cuts the first voice off instead of overlapping it: two starts, one voice
    // left.
    EXPECT_EQ(playing("tap"), 1);

    m.isSoundMute = true;
    m.Play("Pop");
    EXPECT_EQ(plays("pop"), 0) << "muted: Play plays nothing";
    m.BgController(false);
    EXPECT_EQ(playing("park"), 0) << "muted: the switch still stops";
    m.BgController(true);
    EXPECT_EQ(playing("park"), 1) << "muted: the switch still starts";
    // Mute has to be lifted here, because Play would otherwise start nothing and the later Stop
    // would have no voice to end.
    m.isSoundMute = false;

    m.Play("Pop");
    EXPECT_EQ(playing("pop"), 1);
    m.isSoundMute = true;
    m.Stop("Pop");
    EXPECT_EQ(playing("pop"), 0) << "muting does not matter to Stop";
}

TEST_F(MusicTest, AnUnknownNameIsLoggedAndNamesAreCaseSensitive) {
    AudioManager& m = player();
    tw.frame();
    // The park music already has a voice, so the total is compared with this earlier value and not
    // with zero.
    const auto voices = audio().voices().size();
    for (const char* name : {"tap", "Nope", ""}) {
        m.Play(name);
        m.Stop(name);
        // Play and Stop each log the miss once, hence 2 per name. "tap" is the name of the clip
        // while the sound is called "Tap", so it misses by case alone.
        EXPECT_EQ(tw.logs().count(std::string("Sound ") + name + " not found"), 2) << name;
    }
    EXPECT_EQ(audio().voices().size(), voices);
    EXPECT_EQ(playing("park"), 1);
}

TEST_F(MusicTest, KillAllSoundsLeavesTheBackgroundMusicPlaying) {
    AudioManager& m = player();
    tw.frame();
    m.Play("Tap");
    m.Play("Pop");
    m.KillAllSounds();
    EXPECT_EQ(playing("tap") + playing("pop"), 0);
    EXPECT_EQ(playing("park"), 1);
    // Still a single start: the music was left alone, not stopped with the effects and started
    // again.
    EXPECT_EQ(plays("park"), 1);
}

TEST_F(MusicTest, AnimationEventsReachThePlayerByName) {
    AudioManager& m = player();
    tw.frame();
    AnimationClip clip;
    clip.name = "cues";
    // Sends an event to the player's own object, where the method is found by its name. The
    // argument's type varies with the method: a string for Play and Stop, nothing for
    // KillAllSounds, and an int for BgController, with 0 switching off and 1 switching on.
    auto fire = [&](const std::string& method, AnimationEventArgument argument) {
        AnimationEvent e;
        e.method = method;
        e.argument = std::move(argument);
        AnimationEvents::dispatch(m.object(), clip, e);
    };
    fire("Play", std::string("Pop"));
    EXPECT_EQ(playing("pop"), 1);
    fire("KillAllSounds", {});
    EXPECT_EQ(playing("pop"), 0);
    fire("BgController", 0);
    EXPECT_EQ(playing("park"), 0);
    fire("BgController", 1);
    EXPECT_EQ(playing("park"), 1);
    fire("Stop", std::string("music"));
    EXPECT_EQ(playing("park"), 0);
}

TEST_F(MusicTest, ASecondPlayerRemovesItsObjectAndTheFirstPlaysOn) {
    AudioManager& first = player();
    tw.frame();
    nextScene("Other");
    // Held as a Ref because the object is destroyed during the next frame: the Ref then turns
    // null, whereas a plain reference would dangle.
    Ref<SceneObject> second = &player("AudioManager 2").object();
    tw.frame();
    EXPECT_FALSE(second) << "its object is gone";
    EXPECT_EQ(AudioManager::instance.get(), &first);
    EXPECT_EQ(plays("park"), 1) << "the second one made no sources and played nothing";
    EXPECT_EQ(playing("park"), 1);
}

TEST_F(MusicTest, ASceneWithoutMusicGoesOnAndOneWithMusicReplacesItWhenItBecomesActive) {
    Ref<SceneObject> park = &music("park");
    tw.frame();
    EXPECT_EQ(BGMusic::bg.get(), park.get());
    EXPECT_EQ(playing("park"), 1);

    nextScene("Without");
    ASSERT_TRUE(park);
    EXPECT_TRUE(park->isKept());
    EXPECT_EQ(plays("park"), 1) << "the same voice goes on";
    EXPECT_EQ(playing("park"), 1);

    nextScene("With");
    SceneObject& pool = music("pool", false);
    // Several frames pass so that a replacement made late, and not just in the first frame, would
    // be noticed too.
    tw.frames(3);
    EXPECT_TRUE(park) << "an inactive music object replaces nothing";
    EXPECT_EQ(playing("park"), 1);
    pool.setActive(true);
    tw.frame();
    EXPECT_FALSE(park);
    EXPECT_EQ(BGMusic::bg.get(), &pool);
    EXPECT_TRUE(pool.isKept());
    EXPECT_EQ(playing("park"), 0);
    EXPECT_EQ(playing("pool"), 1);
}

TEST_F(MusicTest, ComingBackToTheMainSceneDropsTheOldMusicAtOnceAndKeepsTheNew) {
    auto visit = [&](const std::string& clip) -> SceneObject& {
        SceneObject& m = tw.object("Music");
        auto& source = m.addComponent<AudioSource>();
        source.loop = true;
        source.clip = clip;
        // Started by hand, unlike in music(), where activation starts the source.
        source.play();
        SceneObject& holder = tw.object("Main");
        // The component must find bgMusicInstance already set when it is created, so its holder is
        // activated only after the assignment.
        holder.setActive(false);
        holder.addComponent<MainScene>().bgMusicInstance = &m;
        holder.setActive(true); // created here
        return m;
    };
    Ref<SceneObject> first = &visit("park");
    tw.frame();
    EXPECT_EQ(MainScene::BgMusic.get(), first.get());
    EXPECT_TRUE(first->isKept());

    nextScene("Elsewhere");
    EXPECT_EQ(playing("park"), 1);

    // nextScene() is not used here because it runs a frame. Without one, the check that `first` is
    // gone proves that the old music is destroyed at creation.
    tw->resetScene("Main Scene", 0);
    SceneObject& second = visit("menu");
    EXPECT_FALSE(first) << "destroyed when the component is created, not at the frame's end";
    EXPECT_EQ(playing("park"), 0);
    tw.frame();
    EXPECT_EQ(MainScene::BgMusic.get(), &second);
    EXPECT_TRUE(second.isKept());
    EXPECT_EQ(playing("menu"), 1);
}
