/*
 * Plays effects on one source and the loop on another. The free function `playEffect` serves
 * callers that hold no manager: it looks up the current instance and stays silent when there is
 * none.
 */
#include "game/audio/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SourceControl.h"

namespace park {

void SoundManager::onCreate() {
    instance = this;
}

void SoundManager::PlayEffect(const std::string& x) {
    if (x.empty()) return;
    if (!effectSource) {
        engine::log::error("SoundManager on \"{}\": no effectSource for \"{}\"", object().path(),
                           x);
        return;
    }
    effectSource->playOnce(x);
}

void SoundManager::PlayLoop(const std::string& x) {
    // The source is checked before the clip, so a missing one is logged even for an empty `x`,
    // which PlayEffect ignores silently.
    if (!loopSource) {
        engine::log::error("SoundManager on \"{}\": no loopSource for \"{}\"", object().path(), x);
        return;
    }
    loopSource->clip = x;
    // An empty `x` still replaces the clip but starts nothing.
    if (!x.empty()) loopSource->play();
}

void SoundManager::StopLoop() {
    stopAndClear(loopSource.get());
}

void playEffect(const std::string& clip) {
    if (clip.empty()) return;
    if (SoundManager* sm = SoundManager::instance.get()) sm->PlayEffect(clip);
}

void SoundManager::contract(const SoundManager& self, engine::SceneContract& need) {
    need.single<SoundManager>();
    need.set(self.effectSource, "effectSource");
    need.set(self.loopSource, "loopSource");
}

} // namespace park
