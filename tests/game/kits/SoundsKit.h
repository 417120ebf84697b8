#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/audio/SoundManager.h"
#include "tests/game/kits/GameWorld.h"

namespace parktest {

// The scene's sound manager with its effect and loop sources, the clips the game tests play,
// and what the recording backend heard.
struct SoundsKit {
    park::SoundManager* sounds = nullptr;

    explicit SoundsKit(harness::TestWorld& tw) : tw_(tw) {
        for (const char* clip : {"tap", "place", "placeLoop", "own", "ownLoop", "open", "close",
                                 "click", "hum", "a", "b"})
            AudioClipLibrary::add(AudioClip{clip, std::string("sounds/") + clip + ".wav", 0.5f});
        SceneObject& sm = tw.object("Sounds");
        SceneObject& effect = tw.object("Effects", &sm.transform());
        SceneObject& loop = tw.object("Loop", &sm.transform());
        auto& effectSource = effect.addComponent<AudioSource>();
        auto& loopSource = loop.addComponent<AudioSource>();
        loopSource.loop = true;
        sounds = &sm.addComponent<park::SoundManager>();
        sounds->effectSource = &effectSource;
        sounds->loopSource = &loopSource;
    }

    RecordingAudioBackend& audio() { return *tw_->module<AudioSystem>().recording(); }
    // The clips started, in order, by sources on the object at `path` (all sources when empty).
    std::vector<std::string> played(const std::string& path = "") {
        std::vector<std::string> out;
        for (const auto& v : audio().voices())
            if (path.empty() || v.sourcePath == path) out.push_back(v.clip);
        return out;
    }
    const RecordingAudioBackend::Voice* lastVoiceOf(const std::string& clip) {
        const RecordingAudioBackend::Voice* found = nullptr;
        for (const auto& v : audio().voices())
            if (v.clip == clip) found = &v;
        return found;
    }

private:
    harness::TestWorld& tw_;
};

} // namespace parktest
