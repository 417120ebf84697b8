#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace park {

namespace avoidbomb {
// Hides the canvas's children 0 and 1, the jump buttons.
void hideJumpButtons(engine::SceneObject* canvas);
// Logs the scene number a panel button hands to the loading screen.
void logLeaving(int sceneNumber);
} // namespace avoidbomb

// The avoid-the-bomb controller: the start popup, the two jumps of the ball, the camera that
// scrolls at a steady pace per frame, and the fails of a ball that drops behind the view or
// falls off the bottom. The ball may jump again only once it has landed on a new platform.
class BallJump : public engine::Behaviour, public engine::SceneInstance<BallJump> {
    ENGINE_COMPONENT(BallJump, engine::Behaviour)

    static constexpr int kMaxPlatforms = 18;
    static constexpr float kLowestPlatform = -1.86f;
    static constexpr float kHighestPlatform = -0.34f;
    static constexpr float kStartCameraX = 24.82f;
    static constexpr float kEndCameraX = 72.69f;
    // How far the ball may lag behind the view's centre, or be ahead of it and still jump.
    static constexpr float kBehind = 5.4f;
    static constexpr float kAhead = 1.0f;
    static constexpr float kFallenY = -4.0f;
    static constexpr float kFailDelay = 1.0f;
    static constexpr int kRetryScene = 13;

    engine::Ref<engine::SceneObject> ball;
    float singleJumpX = 0.0f;
    float singleJumpY = 0.0f;
    float doubleJumpX = 0.0f;
    float doubleJumpY = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> platforms; // heights drawn at start
    engine::Ref<engine::SceneObject> camera;
    float difficultyIncrement = 0.0f; // camera advance per frame
    engine::Ref<engine::SceneObject> popUp;
    engine::Ref<engine::SceneObject> failPanel;
    std::vector<engine::Ref<engine::ui::Button>> jumpBtns;

    // The ball may jump: set at start and by every first landing on a platform.
    static inline bool check = false;

    void onCreate() override;
    void onUpdate() override;

    // --- button actions ---------------------------------------------------------------------
    void StartGamePlay();
    void singleJump();
    void doubleJump();
    void LoadMain();
    void Retry();

    bool scrolling() const { return check1_; }
    // The fail panel shows, or will in a moment: the game is lost.
    bool failed() const;
    // Hides the jump buttons, "Canvas" children 0 and 1.
    void hideJumpButtons();
    // The bomb's fail: time stops, the panel, the report and the interstitial.
    void failByBomb();

    static void resetStatics() {
        check = false;
        resetInstance();
    }
    static void contract(const BallJump& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("ball", &BallJump::ball);
        v("singleJumpX", &BallJump::singleJumpX, engine::ranges::speed);
        v("singleJumpY", &BallJump::singleJumpY, engine::ranges::speed);
        v("doubleJumpX", &BallJump::doubleJumpX, engine::ranges::speed);
        v("doubleJumpY", &BallJump::doubleJumpY, engine::ranges::speed);
        v("platforms", &BallJump::platforms);
        v("camera", &BallJump::camera);
        v("difficultyIncrement", &BallJump::difficultyIncrement, engine::ranges::position);
        v("popUp", &BallJump::popUp);
        v("failPanel", &BallJump::failPanel);
        v("jumpBtns", &BallJump::jumpBtns);
    }

private:
    void jump(float x, float y);
    void showFailPanel();

    bool check1_ = true; // the camera still scrolls
    float f_ = kStartCameraX;
    bool startthegame_ = false;
};

} // namespace park
