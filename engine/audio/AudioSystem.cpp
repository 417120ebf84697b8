/*
 * Owns the world's one audio backend and passes frame ends, scene changes and the master volume on
 * to it. There is a backend from construction on, because setBackend replaces none with a
 * recording one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : WorldModule(world) {
    setBackend(std::make_unique<RecordingAudioBackend>(world.clock()));
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::endFrame() {
    backend_->endFrame();
    // Compares counts, so several loads within one frame give a single sceneChanged.
    if (world().sceneLoads() != sceneLoads_) {
        sceneLoads_ = world().sceneLoads();
        backend_->sceneChanged();
    }
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        log::error("audio: a backend cannot be none; the recording one is used");
        backend = std::make_unique<RecordingAudioBackend>(world().clock());
    }
    backend_ = std::move(backend);
    recording_ = dynamic_cast<RecordingAudioBackend*>(backend_.get());
    // A new backend does not know the volume set earlier.
    backend_->setMasterVolume(masterVolume_);
    // Makes sources drop the voice ids they hold.
    ++epoch_;
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMasterVolume(masterVolume_);
}

} // namespace engine
