/*
 * Plays voices on SDL_mixer channels and keeps two records that must agree: voices_ says which
 * channel a voice was given, channelVoice_ says which voice a channel was last given. A channel
 * can be reused while an ended voice is still in voices_, so a voice owns its channel only while
 * both match. Voices that get no channel run on a clock instead and otherwise behave alike. Ended
 * voices are dropped in endFrame(), and loaded sounds stay cached by file until sceneChanged().
 */
#include "engine/platform/sdl/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/FilePath.h"

namespace engine::sdl {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::filesystem::path contentFolder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("sound: no audio device ({}); sounds are silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::info("sound: no audio device ({}); sounds are silent", Mix_GetError());
        // Each failure undoes just what had succeeded, so the caller is left with nothing to
        // close.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(contentFolder)));
}

MixerAudioBackend::MixerAudioBackend(std::filesystem::path contentFolder)
    : folder_(std::move(contentFolder)) {
    // The table is sized by what the mixer really allocated, since channels() reads its size and
    // every channel index must fit it.
    channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before their sounds are freed, and the rest closes in the reverse order of
    // open().
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(const AudioClip& clip) {
    // A stored null is returned too, so a file that failed is neither read nor reported again.
    if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (const auto file = fileInside(folder_, clip.file)) {
        // The file is closed here: the mixer leaks it when it cannot read the sound.
        if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
            c = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!c)
            log::error("sound \"{}\": {} cannot be played ({}); it is silent", clip.name,
                       file->string(), Mix_GetError());
    } else {
        log::error("sound \"{}\": \"{}\" is not a file inside the content folder; it is silent",
                   clip.name, clip.file);
    }
    chunks_.emplace(clip.file, c);
    return c;
}

// Takes the lowest idle channel, else grows by kChannels: with all 32 busy the mixer goes to 64
// and channel 32, the first new one, is returned. Growth stops at kMaxChannels.
int MixerAudioBackend::freeChannel() {
    for (int ch = 0; ch < channels(); ++ch)
        if (Mix_Playing(ch) == 0) return ch;
    if (channels() < kMaxChannels) {
        const int first = channels();
        channelVoice_.resize(static_cast<std::size_t>(
                                 Mix_AllocateChannels(std::min(first + kChannels, kMaxChannels))),
                             0);
        if (channels() > first) return first;
    }
    if (!reportedFull_) {
        reportedFull_ = true;
        log::error("sound: every one of {} channels is busy; further sounds are silent",
                   channels());
    }
    return -1;
}

VoiceId MixerAudioBackend::startVoice(const VoiceRequest& request) {
    if (!request.oneShot) // one main sound per source
        for (const auto& [id, v] : voices_)
            if (v.source == request.source && !v.oneShot) {
                // stopVoice() erases the entry this loop stands on, so the loop must end at once.
                stopVoice(id);
                break;
            }
    Voice v;
    v.source = request.source;
    v.oneShot = request.oneShot;
    v.volume = std::clamp(request.volume, 0.0f, 1.0f);
    if (Mix_Chunk* c = chunk(request.clip)) {
        const int ch = freeChannel();
        if (ch >= 0) {
            // The volume first, so that not one buffer plays at the channel's old one.
            v.channel = ch;
            applyVolume(v);
            if (Mix_PlayChannel(ch, c, request.loop ? -1 : 0) < 0) {
                log::error("sound \"{}\": {}", request.clip.name, Mix_GetError());
                v.channel = -1;
            }
        }
    }
    // Reached when the clip has no sound, no channel is free or the mixer refuses to play. A loop
    // then lasts until stopped, anything else for the clip's play length.
    if (v.channel < 0) {
        v.forever = request.loop;
        v.silentUntil =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(request.clip.playLength()));
    }
    const VoiceId id = nextId_++;
    // Taking over the channel also makes any earlier voice on it count as ended, even before
    // endFrame() removes that voice.
    if (v.channel >= 0) channelVoice_[static_cast<std::size_t>(v.channel)] = id;
    voices_.emplace(id, v);
    return id;
}

// The mixer only knows that a channel is busy, not for whom; without the id check an ended voice
// would seem to play again once its channel was reused.
bool MixerAudioBackend::playing(VoiceId id, const Voice& v) const {
    if (v.channel < 0) return v.forever || Clock::now() < v.silentUntil;
    return channelVoice_[static_cast<std::size_t>(v.channel)] == id && Mix_Playing(v.channel) != 0;
}

void MixerAudioBackend::stopVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const Voice& v = it->second;
    // The channel is halted only if still this voice's own; otherwise a newer sound would be cut
    // off.
    if (v.channel >= 0 && channelVoice_[static_cast<std::size_t>(v.channel)] == voice) {
        Mix_HaltChannel(v.channel);
        channelVoice_[static_cast<std::size_t>(v.channel)] = 0;
    }
    voices_.erase(it);
}

bool MixerAudioBackend::isVoicePlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && playing(voice, it->second);
}

void MixerAudioBackend::applyVolume(const Voice& v) const {
    if (v.channel < 0) return;
    // Voice volume 0.5 under master 0.5 gives 0.25 * 128 = 32.
    Mix_Volume(v.channel, static_cast<int>(std::lround(v.volume * master_ * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    // An ended voice is ignored, as its channel may now carry another voice's volume.
    if (it == voices_.end() || !playing(voice, it->second)) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(it->second);
}

void MixerAudioBackend::setMasterVolume(float volume) {
    // Each voice keeps its own volume apart from the master, so raising the master again restores
    // the earlier balance.
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, v] : voices_)
        if (playing(id, v)) applyVolume(v);
}

void MixerAudioBackend::endFrame() {
    std::erase_if(voices_, [&](const auto& entry) { return !playing(entry.first, entry.second); });
}

void MixerAudioBackend::sceneChanged() {
    std::set<const Mix_Chunk*> inUse;
    // The channels are asked rather than voices_, and only busy ones, so a sound still being
    // played is never freed.
    for (int ch = 0; ch < channels(); ++ch)
        if (Mix_Playing(ch) != 0) inUse.insert(Mix_GetChunk(ch));
    std::erase_if(chunks_, [&](auto& entry) {
        Mix_Chunk* c = entry.second;
        // A file that cannot be read stays known, so it is reported once only.
        if (!c || inUse.contains(c)) return false;
        Mix_FreeChunk(c);
        return true;
    });
}

int MixerAudioBackend::countPlaying() const {
    return static_cast<int>(std::count_if(
        voices_.begin(), voices_.end(), [&](const auto& e) { return playing(e.first, e.second); }));
}

} // namespace engine::sdl
