/*
 * Builds one audio source per authored sound on its own object, then plays and stops them by name
 * or by position in the list. The methods reach a source through the reference that creation
 * stores in each entry, and skip an entry that has none.
 */
#include "game/audio/AudioManager.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace park {

void AudioManager::onCreate() {
    // A later manager leaves before it builds any source, so the first one's sounds are not
    // doubled.
    if (instance) {
        world().destroy(object());
        return;
    }
    instance = this;
    world().keepAcrossScenes(object());
    for (Sound& s : sounds) {
        // Set up before it is added, so that it starts (or not) as it goes live, which during
        // a scene load is after this.
        auto made = std::make_unique<engine::AudioSource>();
        made->clip = s.clip;
        made->setVolume(s.volum);
        made->loop = s.loop;
        made->playOnStart = s.playOnAwake;
        // Taken while `made` still owns the source: the move below empties `made`, but the source
        // keeps its address.
        s.source = made.get();
        object().addComponent(std::move(made));
    }
}

Sound* AudioManager::find(const std::string& name) {
    // Of two sounds with the same name, the first in the list is found.
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    engine::log::error("Sound {} not found", name);
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    Sound* s = find(name);
    // The lookup comes before the mute check, so an unknown name is logged even while muted.
    if (!s || isSoundMute) return;
    if (s->source) s->source->play();
}

void AudioManager::Stop(const std::string& name) {
    Sound* s = find(name);
    if (s && s->source) s->source->stop();
}

void AudioManager::BgController(bool play) {
    if (sounds.empty() || !sounds.front().source) return;
    if (play)
        sounds.front().source->play();
    else
        sounds.front().source->stop();
}

void AudioManager::KillAllSounds() {
    for (std::size_t i = 1; i < sounds.size(); ++i)
        if (sounds[i].source) sounds[i].source->stop();
}

} // namespace park
