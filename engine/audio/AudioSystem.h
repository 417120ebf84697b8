#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class RecordingAudioBackend;

// The world's sound output: one backend that every AudioSource plays through. It starts with
// a RecordingAudioBackend (no device: silence, and a record tests can read); the app puts a
// device's backend in its place when it has one.
class AudioSystem final : public WorldModule {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }
    // Replaces the backend. Voices of the old one end with it: sources see them as stopped.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The backend when it is the recording one, else none.
    RecordingAudioBackend* recording() const { return recording_; }

    // Scales every voice (0 mutes), kept across backend changes.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // A fresh id for an AudioSource, never reused within this world.
    std::uint64_t newSourceId() { return nextSourceId_++; }
    // Changes whenever the backend does, so that sources can drop voices of an old one.
    std::uint64_t backendEpoch() const { return epoch_; }

    void endFrame() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recording_ = nullptr;
    float masterVolume_ = 1.0f;
    std::uint64_t nextSourceId_ = 1;
    std::uint64_t epoch_ = 1;
    std::uint64_t sceneLoads_ = 0;
};

} // namespace engine
