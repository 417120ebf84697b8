#include "game/audio/MainScene.h"

#include "engine/core/World.h"
#include "engine/scene/SceneContract.h"

namespace park {

void MainScene::onCreate() {
    // At once, so that the old music and the new never sound together for a frame.
    if (BgMusic && BgMusic.get() != bgMusicInstance.get()) world().destroyNow(BgMusic);
}

void MainScene::onStart() {
    BgMusic = bgMusicInstance;
    if (bgMusicInstance) world().keepAcrossScenes(*bgMusicInstance);
}

void MainScene::contract(const MainScene& self, engine::SceneContract& need) {
    need.set(self.bgMusicInstance, "bgMusicInstance");
}

} // namespace park
