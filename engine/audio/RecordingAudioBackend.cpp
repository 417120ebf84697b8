/*
 * Stands in for a device by keeping a list of voices and working out from the clock whether each
 * would still sound. Nothing marks a voice as finished: playing compares times whenever it is
 * asked. Entries stay after their voice ends, until clear(), so the list doubles as the history
 * that the count methods read.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
VoiceId RecordingAudioBackend::startVoice(const VoiceRequest& request) {
    Voice v;
    v.id = nextId_++;
    v.source = request.source;
    v.sourcePath = request.sourcePath;
    v.clip = request.clip.name;
    v.volume = request.volume;
    v.loop = request.loop;
    v.oneShot = request.oneShot;
    v.length = request.clip.playLength();
    v.startFrame = clock_.frame;
    v.startTime = clock_.unscaledNow;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void RecordingAudioBackend::stopVoice(VoiceId id) {
    Voice* v = find(id);
    // A voice that has already played out is not marked, so `stopped` means it was cut short.
    if (!v || !playing(*v)) return;
    v->stopped = true;
    v->stopFrame = clock_.frame;
    v->stopTime = clock_.unscaledNow;
}

bool RecordingAudioBackend::isVoicePlaying(VoiceId id) const {
    const Voice* v = voice(id);
    return v && playing(*v);
}

void RecordingAudioBackend::setVoiceVolume(VoiceId id, float volume) {
    if (Voice* v = find(id)) v->volume = volume;
}

bool RecordingAudioBackend::playing(const Voice& v) const {
    if (v.stopped) return false;
    // A clip of 0.4 seconds started at 2.0 counts as playing until kTolerance before 2.4. Real
    // time is used, so game time does not matter here.
    return v.loop || clock_.unscaledNow + Time::kTolerance < v.startTime + v.length;
}

// Relies on voices_ being sorted by id. clear() keeps this true, as it does not reset nextId_. The
// pointer lasts only until the next startVoice, which may move the vector's storage.
const RecordingAudioBackend::Voice* RecordingAudioBackend::voice(VoiceId id) const {
    // Ids grow with the list, so the search can halve it.
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                                     [](const Voice& v, VoiceId x) { return v.id < x; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
}

// The cast is sound because this method is not const, and so neither is voices_.
RecordingAudioBackend::Voice* RecordingAudioBackend::find(VoiceId id) {
    return const_cast<Voice*>(voice(id));
}

// The pointers go stale with the next startVoice or clear().
std::vector<const RecordingAudioBackend::Voice*>
RecordingAudioBackend::voicesOf(std::string_view sourcePath) const {
    std::vector<const Voice*> out;
    for (const Voice& v : voices_)
        if (v.sourcePath == sourcePath) out.push_back(&v);
    return out;
}

// Includes voices that have ended or were stopped.
int RecordingAudioBackend::countPlays(std::string_view clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const Voice& v) { return v.clip == clip; }));
}

int RecordingAudioBackend::countPlaying() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return playing(v); }));
}

} // namespace engine
