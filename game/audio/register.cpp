/*
 * Registers the audio components with the engine and exposes four AudioManager methods to
 * animation events by name.
 */
#include "game/register.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/BGMusic.h"
#include "game/audio/MainScene.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"

namespace park {

void registerAudio() {
    using engine::Registry;
    Registry::add<SoundManager>();
    Registry::add<Soundsss>();
    Registry::add<AudioSounds>();
    Registry::add<AudioManager>();
    Registry::add<BGMusic>();
    Registry::add<MainScene>();
    // Scene data plays the named sounds; nothing in code does.
    using engine::AnimationEvents;
    // The quoted name is what scene data refers to, so it has to stay the same when the C++ method
    // is renamed; only the member pointer follows the code.
    AnimationEvents::add<AudioManager>("Play", &AudioManager::Play);
    AnimationEvents::add<AudioManager>("Stop", &AudioManager::Stop);
    AnimationEvents::add<AudioManager>("BgController", &AudioManager::BgController);
    AnimationEvents::add<AudioManager>("KillAllSounds", &AudioManager::KillAllSounds);
}

} // namespace park
