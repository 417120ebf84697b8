#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace park {

// Shared clips of the scene's controls and rides, so that many components play one authored
// clip without each carrying its own.
class Soundsss : public engine::Behaviour, public engine::SceneInstance<Soundsss> {
    ENGINE_COMPONENT(Soundsss, engine::Behaviour)

    std::string sound1;
    std::string sound2;
    std::string sound3;
    std::string sound4;
    std::string joy;

    void onCreate() override { instance = this; }

    // Other components reach it through `instance`.
    static void contract(const Soundsss& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("sound1", &Soundsss::sound1, AssetKind::AudioClip);
        v("sound2", &Soundsss::sound2, AssetKind::AudioClip);
        v("sound3", &Soundsss::sound3, AssetKind::AudioClip);
        v("sound4", &Soundsss::sound4, AssetKind::AudioClip);
        v("joy", &Soundsss::joy, AssetKind::AudioClip);
    }
};

} // namespace park
