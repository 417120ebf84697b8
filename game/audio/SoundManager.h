#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace park {

// The scene's two shared players: one source for overlapping effects, one for the single loop
// of the scene (whoever starts a loop last owns it).
class SoundManager : public engine::Behaviour, public engine::SceneInstance<SoundManager> {
    ENGINE_COMPONENT(SoundManager, engine::Behaviour)

    // The latest one created; none once it is destroyed.

    engine::Ref<engine::AudioSource> effectSource;
    engine::Ref<engine::AudioSource> loopSource;
    std::string buttonClick;
    std::string hitPSEffect;
    std::vector<std::string> arrayOfCheerUps;
    std::string LetsPlay;
    std::string LetsGetCreative;

    // Once on the effect source, over whatever plays there; the source's own clip stays.
    void PlayEffect(const std::string& x);
    // Makes `x` the loop source's clip and starts it from the beginning.
    void PlayLoop(const std::string& x);
    void StopLoop();

    void onCreate() override;

    // What it needs of its scene, for validate.
    static void contract(const SoundManager& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("effectSource", &SoundManager::effectSource);
        v("loopSource", &SoundManager::loopSource);
        v("buttonClick", &SoundManager::buttonClick, engine::AssetKind::AudioClip);
        v("hitPSEffect", &SoundManager::hitPSEffect, engine::AssetKind::AudioClip);
        v("arrayOfCheerUps", &SoundManager::arrayOfCheerUps, engine::AssetKind::AudioClip);
        v("LetsPlay", &SoundManager::LetsPlay, engine::AssetKind::AudioClip);
        v("LetsGetCreative", &SoundManager::LetsGetCreative, engine::AssetKind::AudioClip);
    }
};

// Plays `clip` through the scene's sound manager when both exist; an empty clip plays nothing.
void playEffect(const std::string& clip);

} // namespace park
