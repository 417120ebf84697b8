#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct Clock;

// A backend without a device: it plays nothing and records every voice, when it started and
// stopped (frame and real time of the world's clock), so that headless runs and tests can see
// what played where. A voice that does not loop ends after its clip's length (an unknown
// length counts as AudioClip::kUnknownLength).
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::uint64_t source = 0;
        std::string sourcePath;
        std::string clip;
        float volume = 1.0f; // the latest one set
        bool loop = false;
        bool oneShot = false;
        float length = 0.0f; // seconds it plays unless looping or stopped
        std::uint64_t startFrame = 0;
        double startTime = 0.0;
        bool stopped = false; // stopped while it was still playing
        std::uint64_t stopFrame = 0;
        double stopTime = 0.0;
    };

    // Reads the time from `clock`, which must outlive the backend.
    explicit RecordingAudioBackend(const Clock& clock) : clock_(clock) {}

    VoiceId startVoice(const VoiceRequest& request) override;
    void stopVoice(VoiceId voice) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void setMasterVolume(float volume) override { masterVolume_ = volume; }

    float masterVolume() const { return masterVolume_; }
    // Every voice started, in order.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* voice(VoiceId id) const;
    // The voices started by sources on the object at `sourcePath`.
    std::vector<const Voice*> voicesOf(std::string_view sourcePath) const;
    // How many voices of `clip` were started.
    int countPlays(std::string_view clip) const;
    // How many voices are playing now.
    int countPlaying() const;
    void clear() { voices_.clear(); }

private:
    Voice* find(VoiceId id);
    bool playing(const Voice& v) const;

    const Clock& clock_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterVolume_ = 1.0f;
};

} // namespace engine
