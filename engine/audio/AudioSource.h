#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays sounds from its object through the world's AudioSystem: one main sound (its clip,
// which play() starts over) and any number of overlapping one-shots beside it. With
// playOnStart the clip plays whenever the source becomes live (its object activated or the
// source enabled), so an object that is shown again sounds again. Disabling the source,
// deactivating its object or destroying it stops all its sounds. A live source is needed to
// play; otherwise the request is logged and dropped.
class AudioSource final : public Behaviour {
    ENGINE_COMPONENT(AudioSource, Behaviour)

    std::string clip;  // by name, from the AudioClipLibrary
    bool loop = false; // read when the clip starts
    bool playOnStart = true;

    float volume() const { return volume_; }
    // 0 to 1; also changes the sounds playing.
    void setVolume(float volume);

    // Starts the clip from the beginning, in place of the main sound playing. An unknown clip
    // logs an error and leaves the main sound as it is.
    void play();
    // Plays `clipName` once over whatever else plays, at volume × volumeScale.
    void playOnce(std::string_view clipName, float volumeScale = 1.0f);
    // Stops the main sound and the one-shots.
    void stop();
    // The main sound plays: a looping clip until stopped, another until it has played out.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }
    // A playing voice takes the volume (kept within 0 to 1, as setVolume does).
    void onSettingsApplied() override { setVolume(volume_); }
    void onDestroy() override { stop(); }

    template <class V>
    static void describe(V& v) {
        v("clip", &AudioSource::clip, AssetKind::AudioClip);
        v("volume", &AudioSource::volume_);
        v("loop", &AudioSource::loop);
        v("playOnStart", &AudioSource::playOnStart);
    }

private:
    struct Shot {
        VoiceId voice = 0;
        float volumeScale = 1.0f;
    };

    AudioSystem& audio();
    bool owns(const AudioSystem& audio) const;
    VoiceId start(std::string_view clipName, float volume, bool loop, bool oneShot);

    float volume_ = 1.0f;
    VoiceId main_ = 0;
    std::vector<Shot> shots_;
    std::uint64_t id_ = 0;
    std::uint64_t epoch_ = 0; // of the backend the voices belong to
};

} // namespace engine
