#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// A voice: one playing of one clip. 0 is no voice.
using VoiceId = std::uint64_t;

struct VoiceRequest {
    std::uint64_t source = 0; // the AudioSource asking (AudioSystem::newSourceId)
    std::string sourcePath;   // its object's path, for records and messages
    AudioClip clip;
    float volume = 1.0f; // 0 to 1, before the master volume
    bool loop = false;
    bool oneShot = false; // an overlapping one-shot rather than the source's main sound
};

// Where sounds go: the mixer of a device, or a recording when there is none. Called only from
// the game's thread, from the AudioSystem and AudioSources. A backend owns its voices; ids
// are never reused, and asking about a voice that ended or never existed is harmless.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a voice now; 0 when it cannot play (the backend logs why).
    virtual VoiceId startVoice(const VoiceRequest& request) = 0;
    virtual void stopVoice(VoiceId voice) = 0;
    // A looping voice plays until stopped; another one until its clip has played out.
    virtual bool isVoicePlaying(VoiceId voice) const = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    // Scales every voice, now and later (0 mutes).
    virtual void setMasterVolume(float volume) = 0;
    // Once a frame, at its end: a backend may reclaim finished voices here.
    virtual void endFrame() {}
    // A new scene has started: a backend may let go of sounds it holds that no voice plays.
    virtual void sceneChanged() {}
};

} // namespace engine
