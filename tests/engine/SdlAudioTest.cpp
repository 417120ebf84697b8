/*
 * Plays short silent WAV files through the mixer backend and checks which voices are still
 * playing, which sounds stay loaded and what is logged for files that cannot play. SetUp writes
 * the files into a folder of this process and opens the mixer on it; the tests then build voice
 * requests, start them and poll by voice id. Because playback runs on real time, what must end is
 * waited for with a deadline, while fixed sleeps are kept for checks that a longer wait cannot
 * upset.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/platform/sdl/MixerAudioBackend.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::sdl::MixerAudioBackend;

namespace {

// A mono 16-bit WAV of `seconds` of silence.
void writeWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    // 0.1 seconds give 2205 samples and so 4410 bytes of data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // WAV fields are little-endian and these helpers write the host's own byte order, so the files
    // are right on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header follow them, then the
    // data.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), bytes);
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The dummy device plays in real time, which a loaded machine stretches: wait for the end of
// what should end rather than for a fixed time.
template <class Done>
bool waitFor(Done done, double atMostSeconds = 10.0) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(atMostSeconds);
    // The condition is asked before the clock, so something already finished succeeds at once,
    // even with no time left.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        sleepFor(0.02);
    }
    return true;
}

// Sounds through SDL's dummy audio device, which plays (into nothing) in real time.
struct SdlAudioTest : ::testing::Test {
    harness::TestWorld tw;
    // One folder per test process: CTest runs the cases side by side.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("parkplay-audio-test-" + std::to_string(getpid()));
    std::unique_ptr<MixerAudioBackend> mixer;

    void SetUp() override {
        // The last argument 0 keeps a driver that the environment has already chosen.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(folder / "sounds");
        writeWav(folder / "sounds" / "pop.wav", 0.1);
        writeWav(folder / "sounds" / "long.wav", 1.0);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the mixer opens the folder.
        std::ofstream(folder / "sounds" / "broken.wav") << "not a sound";
        mixer = MixerAudioBackend::open(folder);
        // A skip here leaves out the test body, but TearDown still runs, with a null mixer.
        if (!mixer) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    void TearDown() override {
        mixer.reset();
        std::filesystem::remove_all(folder);
    }

    VoiceRequest request(std::uint64_t source, const char* file, bool oneShot, bool loop = false,
                         float length = 0.1f) {
        VoiceRequest r;
        r.source = source;
        r.sourcePath = "Speaker";
        // The length given here need not match the file. For a file that cannot play it sets how
        // long the voice still counts as playing.
        r.clip = {file, file, length};
        r.oneShot = oneShot;
        r.loop = loop;
        return r;
    }
};

} // namespace

TEST_F(SdlAudioTest, ManyOneShotsPlayAtOnceAndEnd) {
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i) // more than the first channels
        voices.push_back(mixer->startVoice(request(1, "sounds/long.wav", true, false, 1.0f)));
    EXPECT_GE(mixer->channels(), 40);
    for (VoiceId v : voices) {
        EXPECT_NE(v, 0u);
        EXPECT_TRUE(mixer->isVoicePlaying(v));
    }
    EXPECT_EQ(mixer->countPlaying(), 40);
    EXPECT_TRUE(waitFor([&] {
        for (VoiceId v : voices)
            if (mixer->isVoicePlaying(v)) return false;
        return true;
    }));
    // The count is read after the frame's end, once the voices themselves already report that they
    // are over.
    mixer->endFrame();
    EXPECT_EQ(mixer->countPlaying(), 0);
}

TEST_F(SdlAudioTest, ASourceHasOneMainSoundAndLoopsPlayUntilStopped) {
    const VoiceId first = mixer->startVoice(request(1, "sounds/pop.wav", false, true));
    const VoiceId shot = mixer->startVoice(request(1, "sounds/pop.wav", true, true));
    const VoiceId other = mixer->startVoice(request(2, "sounds/pop.wav", false, true));
    sleepFor(0.3); // past the clip's length: the loops go on
    EXPECT_TRUE(mixer->isVoicePlaying(first));
    // A second main sound on source 1 replaces the first. The one-shot of the same source and the
    // main sound of source 2 must survive it.
    const VoiceId second = mixer->startVoice(request(1, "sounds/pop.wav", false, true));
    EXPECT_FALSE(mixer->isVoicePlaying(first));
    EXPECT_TRUE(mixer->isVoicePlaying(second));
    EXPECT_TRUE(mixer->isVoicePlaying(shot));
    EXPECT_TRUE(mixer->isVoicePlaying(other));
    mixer->stopVoice(second);
    mixer->stopVoice(second); // twice is harmless
    EXPECT_FALSE(mixer->isVoicePlaying(second));
    EXPECT_FALSE(mixer->isVoicePlaying(12345));
    EXPECT_TRUE(mixer->isVoicePlaying(other));
}

TEST_F(SdlAudioTest, AClipThatCannotPlayIsReportedOnceAndSilentForItsLength) {
    for (const char* file : {"sounds/missing.wav", "sounds/broken.wav", "../outside.wav"}) {
        SCOPED_TRACE(file);
        const VoiceId once = mixer->startVoice(request(1, file, true, false, 0.2f));
        const VoiceId loop = mixer->startVoice(request(2, file, false, true, 0.2f));
        // A third request for the same file, so that the single log entry below covers three
        // failed starts.
        mixer->startVoice(request(3, file, true, false, 0.2f));
        EXPECT_NE(once, 0u);
        EXPECT_TRUE(mixer->isVoicePlaying(once));
        EXPECT_EQ(tw.logs().count(file), 1);
        // 0.3 seconds are past the claimed 0.2: the one-shot has ended, while the loop lasts until
        // it is stopped.
        sleepFor(0.3);
        EXPECT_FALSE(mixer->isVoicePlaying(once));
        EXPECT_TRUE(mixer->isVoicePlaying(loop));
        mixer->stopVoice(loop);
        EXPECT_FALSE(mixer->isVoicePlaying(loop));
    }
}

// A new scene lets go of the sounds nothing plays; the music going on across it stays, and a
// let-go sound plays again when asked for.
TEST_F(SdlAudioTest, ANewSceneFreesTheSoundsNothingPlays) {
    const VoiceId music = mixer->startVoice(request(1, "sounds/long.wav", false, true, 1.0f));
    const VoiceId pop = mixer->startVoice(request(2, "sounds/pop.wav", true));
    ASSERT_TRUE(waitFor([&] { return !mixer->isVoicePlaying(pop); }));
    mixer->startVoice(request(3, "sounds/broken.wav", true));
    // The three are long.wav, pop.wav and broken.wav: a file that failed to load counts too. Only
    // pop.wav is dropped by the scene change.
    EXPECT_EQ(mixer->soundsHeld(), 3u);
    mixer->sceneChanged();
    EXPECT_EQ(mixer->soundsHeld(), 2u) << "the music and the unreadable file stay known";
    EXPECT_TRUE(mixer->isVoicePlaying(music));
    EXPECT_NE(mixer->startVoice(request(2, "sounds/pop.wav", true)), 0u);
    EXPECT_EQ(mixer->soundsHeld(), 3u);
}
