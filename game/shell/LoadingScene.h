#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace park {

// The one loading screen between the game's scenes. Callers name the target by its scene
// number; the screen fills its bar for about one and a half seconds under the larger banner,
// asks for a full-screen ad (not right after the menu's Play) and loads the target. A number
// that names no scene of this build goes back to the scene the call came from.
class LoadingScene : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingScene, engine::Behaviour)

    static inline int SceneNumber = 0;
    static inline int adscounter = 0;

    engine::Ref<engine::ui::Image> LoadingBar;
    engine::Ref<engine::ui::Text> percentageText;
    engine::Ref<engine::Transform> iconToMove;
    float startingPosition = 0.0f;
    float endingPosition = 0.0f;

    static constexpr const char* text = "LOADING AD";
    static constexpr const char* text2 = "LOADING...";
    static constexpr const char* kSceneName = "LoadingScene";

    // Returns at once; the last call before the loading screen starts wins.
    static void LoadScene(int sceneNumber);
    // The scene of a catalogue number; none outside the catalogue.
    static std::optional<std::string_view> sceneNameOf(int sceneNumber);
    // The scene the last LoadScene call was made in.
    static const std::string& cameFrom() { return cameFrom_; }

    void goToNextScene();

    void onEnable() override;
    void onUpdate() override;

    static void resetStatics();
    static void contract(const LoadingScene& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("LoadingBar", &LoadingScene::LoadingBar);
        v("percentageText", &LoadingScene::percentageText);
        v("iconToMove", &LoadingScene::iconToMove);
        v("startingPosition", &LoadingScene::startingPosition);
        v("endingPosition", &LoadingScene::endingPosition);
    }

private:
    static inline std::string cameFrom_;

    float LoadingTime = 0.65f;
    bool barFilled = false;
    bool interstitialLoaded = false;
};

} // namespace park
