#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTraits.h"

namespace park {

// One named sound of the AudioManager.
struct Sound {
    std::string name; // compared exactly
    std::string clip;
    float volum = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // Made by the AudioManager when it starts; anything authored here is replaced.
    engine::Ref<engine::AudioSource> source;

    template <class V>
    static void describe(V& v) {
        v("name", &Sound::name);
        v("clip", &Sound::clip, engine::AssetKind::AudioClip);
        v("volum", &Sound::volum, engine::Range{0.0, 1.0});
        v("loop", &Sound::loop);
        v("playOnAwake", &Sound::playOnAwake);
        v("source", &Sound::source);
    }
};

} // namespace park
