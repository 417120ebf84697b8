#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "game/audio/Sound.h"

namespace park {

// Named sounds, each on a source of its own, that go on across scene changes: the first one
// created is kept for the whole run and a later one removes its object. Its operations are for
// buttons and animation events authored in scenes.
class AudioManager final : public engine::Behaviour, public engine::SceneInstance<AudioManager> {
    ENGINE_COMPONENT(AudioManager, engine::Behaviour)

    std::vector<Sound> sounds; // element 0 is the background music
    bool isSoundMute = false;  // silences Play only

    // From the start, also when it plays already.
    void Play(const std::string& name);
    void Stop(const std::string& name);
    // Starts or stops element 0, muted or not.
    void BgController(bool play);
    // Stops every sound but the background music.
    void KillAllSounds();

    void onCreate() override;

    // Kept across scenes, and a second one removes itself: it needs nothing of a scene.
    static void contract(const AudioManager&, engine::SceneContract&) {}

    template <class V>
    static void describe(V& v) {
        v("sounds", &AudioManager::sounds);
        v("isSoundMute", &AudioManager::isSoundMute);
    }

private:
    Sound* find(const std::string& name);
};

} // namespace park
