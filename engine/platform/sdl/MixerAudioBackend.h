#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

// Sounds through SDL2_mixer: every voice on a channel of its own, so one-shots overlap freely
// (more channels are added when all are busy, up to a limit). A source has at most one main
// voice. A clip whose file is missing or cannot be read is reported once and plays silently
// for its length, so the game sees it play and end as it would.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 256;

    // The device opened, or none (logged once) when there is no sound device: then keep the
    // recording backend. Clip files are relative to `contentFolder`.
    static std::unique_ptr<MixerAudioBackend> open(std::filesystem::path contentFolder);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId startVoice(const VoiceRequest& request) override;
    void stopVoice(VoiceId voice) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void setMasterVolume(float volume) override;
    void endFrame() override;
    // Frees the sounds no channel is playing (the music going on across scenes stays); the
    // new scene's sounds load when first played.
    void sceneChanged() override;

    int channels() const { return static_cast<int>(channelVoice_.size()); }
    // Voices playing now, silent ones included.
    int countPlaying() const;
    // Sounds held, and files known to be unreadable.
    std::size_t soundsHeld() const { return chunks_.size(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Voice {
        std::uint64_t source = 0;
        bool oneShot = false;
        float volume = 1.0f;
        int channel = -1; // none: a silent voice, playing until `silentUntil`
        Clock::time_point silentUntil;
        bool forever = false; // a silent loop
    };

    explicit MixerAudioBackend(std::filesystem::path contentFolder);
    Mix_Chunk* chunk(const AudioClip& clip);
    // A channel playing nothing (more are added when all are busy); -1 when none can be had.
    int freeChannel();
    void applyVolume(const Voice& v) const;
    bool playing(VoiceId id, const Voice& v) const;

    std::filesystem::path folder_;
    std::map<std::string, Mix_Chunk*> chunks_; // by file; none for a file that cannot be read
    std::vector<VoiceId> channelVoice_;        // the voice each channel was last given
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    float master_ = 1.0f;
    bool reportedFull_ = false;
};

} // namespace engine::sdl
