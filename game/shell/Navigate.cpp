#include "game/shell/Navigate.h"

#include "engine/scene/SceneContract.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigation.h"

namespace park {

void Navigate::Play() {
    adschecking = true;
    navigation::playClick();
    callLater(&Navigate::next, 1.0f);
}

void Navigate::next() {
    LoadingScene::LoadScene(5);
}

void Navigate::resetStatics() {
    adschecking = false;
}

void Navigate::contract(const Navigate&, engine::SceneContract&) {
}

} // namespace park
