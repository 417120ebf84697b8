#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace park {

// The carousel of mini-game icons: it opens as a pop-up panel, turns with next and back (the
// icon in the centre slot is large and the only one that can be pressed), and starts the
// centre game through the loading screen, remembering the scene the player came from. On a
// tappable object in a scene (a booth, a screen) it saves the scene and opens one fixed scene.
class MiniGameSelection : public engine::Behaviour {
    ENGINE_COMPONENT(MiniGameSelection, engine::Behaviour)

    static constexpr float kOpenScaleY = 0.8f;

    std::vector<engine::Ref<engine::Transform>> positions; // slot 0 is the centre
    std::vector<engine::Ref<engine::SceneObject>> gamesIcon;
    std::vector<int> currentPos; // the slot of each icon
    engine::Ref<engine::AudioSource> miniGameAudioSource;
    std::string miniGameMove;
    std::string miniGameClose;
    std::string miniGameOpen;
    std::string miniGameClick;
    int myIndex = 0; // the scene number of the tappable-object role

    // The catalogue number of the scene last left through a carousel or a tappable object;
    // -1 until then. The mini-games' continue and home buttons go back there.
    static inline int backSceneLoadingIndex = -1;

    // --- button actions ---------------------------------------------------------------------
    void NextBackBtnClicked(bool status);
    void ActivatePanel();
    void ClosePanel();
    void GameIconClicked(int index);
    void LoadSelectedGame(int gameNumber);

    // The tappable-object role.
    void onPress() override;

    int miniGameIndex() const { return miniGameIndex_; }
    // The scene number of a game number; none for the open numbers 4 and 5.
    static std::optional<int> sceneNumberOfGame(int gameNumber);
    // The catalogue number stored for a scene left for a mini-game; none for a scene that
    // has no entry.
    static std::optional<int> returnNumberOf(std::string_view sceneName);
    // Stores the catalogue number of the active scene in backSceneLoadingIndex.
    void rememberCurrentScene();

    static void resetStatics() { backSceneLoadingIndex = -1; }
    static void contract(const MiniGameSelection& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("positions", &MiniGameSelection::positions);
        v("gamesIcon", &MiniGameSelection::gamesIcon);
        v("currentPos", &MiniGameSelection::currentPos);
        v("miniGameAudioSource", &MiniGameSelection::miniGameAudioSource);
        v("miniGameMove", &MiniGameSelection::miniGameMove, engine::AssetKind::AudioClip);
        v("miniGameClose", &MiniGameSelection::miniGameClose, engine::AssetKind::AudioClip);
        v("miniGameOpen", &MiniGameSelection::miniGameOpen, engine::AssetKind::AudioClip);
        v("miniGameClick", &MiniGameSelection::miniGameClick, engine::AssetKind::AudioClip);
        v("myIndex", &MiniGameSelection::myIndex);
    }

private:
    void play(const std::string& clip);
    void continueTappedLoad();

    int miniGameIndex_ = -1;
    engine::tween::Handle panelTween_;
};

} // namespace park
