/*
 * Holds clip names that many components share through one instance. Creation publishes the object
 * as `instance`, and `describe` ties each string to a named setting marked as an audio clip.
 * Nothing here plays a sound: the strings are only stored for others to read.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace park {

// Shared clips of the mini-games.
class AudioSounds : public engine::Behaviour, public engine::SceneInstance<AudioSounds> {
    ENGINE_COMPONENT(AudioSounds, engine::Behaviour)

    std::string button1;
    std::string matchcard;
    std::string fountain;
    std::string itemdrop;
    std::string itemdrop1;
    std::string cardflip;
    std::string jump;
    std::string blast;
    std::string objectchange1;
    std::string objectchange2;
    std::string objectchange3;

    // Assigned without a check, so the latest one created takes over from an earlier one, unlike
    // AudioManager, where the first one stays.
    void onCreate() override { instance = this; }

    // Other components reach it through `instance`.
    static void contract(const AudioSounds& self, engine::SceneContract& need);

    // The quoted names are what authored data knows the fields by. A new clip needs both a field
    // and a line here.
    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("button1", &AudioSounds::button1, AssetKind::AudioClip);
        v("matchcard", &AudioSounds::matchcard, AssetKind::AudioClip);
        v("fountain", &AudioSounds::fountain, AssetKind::AudioClip);
        v("itemdrop", &AudioSounds::itemdrop, AssetKind::AudioClip);
        v("itemdrop1", &AudioSounds::itemdrop1, AssetKind::AudioClip);
        v("cardflip", &AudioSounds::cardflip, AssetKind::AudioClip);
        v("jump", &AudioSounds::jump, AssetKind::AudioClip);
        v("blast", &AudioSounds::blast, AssetKind::AudioClip);
        v("objectchange1", &AudioSounds::objectchange1, AssetKind::AudioClip);
        v("objectchange2", &AudioSounds::objectchange2, AssetKind::AudioClip);
        v("objectchange3", &AudioSounds::objectchange3, AssetKind::AudioClip);
    }
};

} // namespace park
