/*
 * Turns play and playOnce into voice requests for the current backend and remembers the voice ids
 * that come back: one in main_, the others in shots_. Both calls go through start, which checks
 * the source and the clip before touching any voice. The ids mean something only together with
 * epoch_, so each use first compares it with the system's backend epoch.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AudioSource::onEnable() {
    if (playOnStart && !clip.empty()) play();
}

// Way in for starting sounds: it drops ids from a replaced backend and fetches the source id on
// first use, 0 meaning none yet.
AudioSystem& AudioSource::audio() {
    AudioSystem& a = world().module<AudioSystem>();
    if (epoch_ != a.backendEpoch()) {
        main_ = 0;
        shots_.clear();
        epoch_ = a.backendEpoch();
    }
    if (id_ == 0) id_ = a.newSourceId();
    return a;
}

// Guards against ids of an earlier backend. Each RecordingAudioBackend numbers from 1, so an old
// id could name some other source's voice in a new one.
bool AudioSource::owns(const AudioSystem& a) const {
    return epoch_ == a.backendEpoch();
}

VoiceId AudioSource::start(std::string_view clipName, float volume, bool looping, bool oneShot) {
    if (!isActiveAndEnabled() || isDestroyed()) {
        log::info("audio source on \"{}\": \"{}\" not played: the source is not active",
                  object().path(), clipName);
        return 0;
    }
    const AudioClip* found = AudioClipLibrary::find(clipName);
    if (!found) {
        log::error("audio source on \"{}\": no audio clip \"{}\"", object().path(), clipName);
        return 0;
    }
    AudioSystem& a = audio();
    VoiceRequest request;
    request.source = id_;
    request.sourcePath = object().path();
    request.clip = *found;
    request.volume = volume;
    request.loop = looping;
    request.oneShot = oneShot;
    if (oneShot) {
        // Forget the one-shots that have played out, so that the list stays short.
        std::erase_if(shots_, [&](const Shot& s) { return !a.backend().isVoicePlaying(s.voice); });
    } else if (main_ != 0) {
        // Reached only once the clip is known, so an unknown name leaves the main sound playing.
        a.backend().stopVoice(main_);
        main_ = 0;
    }
    return a.backend().startVoice(request);
}

void AudioSource::play() {
    if (clip.empty()) {
        log::error("audio source on \"{}\": play() without a clip", object().path());
        return;
    }
    // If the backend returns 0, main_ is already 0 from start, and the earlier main sound stays
    // stopped.
    if (const VoiceId v = start(clip, volume_, loop, false)) main_ = v;
}

void AudioSource::playOnce(std::string_view clipName, float volumeScale) {
    // Negative scales become 0, but there is no upper limit, so the requested volume can exceed 1.
    const float scale = std::max(volumeScale, 0.0f);
    if (const VoiceId v = start(clipName, volume_ * scale, false, true))
        shots_.push_back(Shot{v, scale});
}

void AudioSource::stop() {
    AudioSystem* a = isAttached() ? world().findModule<AudioSystem>() : nullptr;
    if (a && owns(*a)) {
        if (main_ != 0) a->backend().stopVoice(main_);
        for (const Shot& s : shots_)
            a->backend().stopVoice(s.voice);
    }
    // Forgotten even when no backend was told, as ids of a replaced backend are of no more use.
    main_ = 0;
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioSystem* a = isAttached() ? world().findModule<AudioSystem>() : nullptr;
    return main_ != 0 && a && owns(*a) && a->backend().isVoicePlaying(main_);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem* a = isAttached() ? world().findModule<AudioSystem>() : nullptr;
    if (!a || !owns(*a)) return;
    if (main_ != 0) a->backend().setVoiceVolume(main_, volume_);
    // Each shot keeps its own scale: one started at 0.5 goes from 0.4 to 0.2 when the volume drops
    // from 0.8 to 0.4.
    for (const Shot& s : shots_)
        a->backend().setVoiceVolume(s.voice, volume_ * s.volumeScale);
}

} // namespace engine
