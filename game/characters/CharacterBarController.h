#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace park {

class Interactable;

// The sliding panel of a pretend-play scene's cast: a bar below the view whose children are
// standing points, one character each. The panel button slides it up (the view moves up with
// it) and the characters grow and can be dragged out; a character dropped on the bar stands
// on the nearest free point; a bar wider than the view scrolls under the finger.
class CharacterBarController : public engine::Behaviour,
                               public engine::SceneInstance<CharacterBarController> {
    ENGINE_COMPONENT(CharacterBarController, engine::Behaviour)

    // Widen the bar to the view at start, so it cannot scroll; cleared once applied.
    bool isScrollingOff = false;
    // From the end of an opening to the end of the next closing.
    bool isCharacterPanelOpen = false;
    bool isAutoGetStandingPoints = false;
    // Left to right; a point holds at most one character as its child.
    std::vector<engine::Ref<engine::Transform>> arrayOfStandingPoints;
    // A character's scale in the open panel, and its play size in the scene.
    float CharacterScalingUpFactor = 0.7f;
    float CharacterScalingDownFactor = 0.1f;
    bool MakeScalingUpFactor_CharacterScale = false;
    // The panel button that opens and closes the panel.
    engine::Ref<engine::Transform> characterPanelTransform;
    float ButtonYPositionWithHiddenPanel = 0.0f;
    float ButtonYPositionWithShowingPanel = 0.0f;
    // Taken from the bar's own object at start.
    engine::Ref<engine::SpriteRenderer> myBarRenderer;

    void OpenPanel();
    void ClosePanel();
    void PanelButtonFunction();
    // The nearest free standing point (every taken point counts as 100 away; 0 when all are).
    int FindTheNearestChild_WithoutParent(engine::Transform& objectDragged);
    void CalculatePositionsData();
    // The bar is shown and a world point lies over it (x and y).
    bool covers(engine::vec3 worldPoint) const;
    void OnTouchBegin(engine::vec3 mosPosition);
    void OnTouchMoved();
    void OnTouchEnded();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    static void contract(const CharacterBarController& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("isScrollingOff", &CharacterBarController::isScrollingOff);
        v("isAutoGetStandingPoints", &CharacterBarController::isAutoGetStandingPoints);
        v("arrayOfStandingPoints", &CharacterBarController::arrayOfStandingPoints);
        v("CharacterScalingUpFactor", &CharacterBarController::CharacterScalingUpFactor,
          engine::ranges::scale);
        v("CharacterScalingDownFactor", &CharacterBarController::CharacterScalingDownFactor,
          engine::ranges::scale);
        v("MakeScalingUpFactor_CharacterScale",
          &CharacterBarController::MakeScalingUpFactor_CharacterScale);
        v("characterPanelTransform", &CharacterBarController::characterPanelTransform);
        v("ButtonYPositionWithHiddenPanel", &CharacterBarController::ButtonYPositionWithHiddenPanel,
          engine::ranges::position);
        v("ButtonYPositionWithShowingPanel",
          &CharacterBarController::ButtonYPositionWithShowingPanel, engine::ranges::position);
    }

private:
    int FindTheNearestChildPoint(engine::Transform& objectDragged);
    void SetPanelRelatedSettings();

    int nearestPoint(const engine::Transform& objectDragged, bool freeOnly) const;
    // Every item standing on a standing point.
    std::vector<Interactable*> standing() const;
    // Shifts the row between point `a` and the first free point one step toward it, so that
    // `a` is left free for the character held over the bar.
    void makeRoomAt(int a);
    void setButtonInteractable(bool on);
    // Bar, button, camera and the standing characters' scale, over 0.8 s; the camera pan is held
    // until the camera arrives.
    void slide(float barY, float buttonY, float cameraY, float scale, bool opening);
    void slideEnded(bool opening);
    void endSlide();
    engine::vec3 worldPoint(engine::vec2 screen) const;

    engine::Ref<engine::ui::Button> characterPanelButton;
    engine::Ref<engine::Camera> myCamera;
    bool stop = true;
    engine::vec3 location{0.0f};
    bool onTouchMove = false;
    float panelHeight = 0.0f;
    float originalPositionY = 0.0f;
    float cameraInitPositionY = 0.0f;
    float minimum_CameraX = 0.0f;
    float maximum_CameraX = 0.0f;
    engine::vec3 TouchStartingPosition{0.0f};
    engine::vec3 currentTouchPosition{0.0f};
    engine::vec3 PanelStartingPostion{0.0f};
    bool started_ = false;
    // The tweens of the opening or closing in progress.
    std::vector<engine::tween::Handle> slide_;
};

} // namespace park
