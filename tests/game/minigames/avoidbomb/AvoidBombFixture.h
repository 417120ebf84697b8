/*
 * Builds a small playable track for the tests of BallJump, Platforms and BombTrigger. The
 * constructor makes the parts in order of need: camera and bar, canvas, sounds, panels, ball and
 * platforms, and last the controller that points to them. It then runs one frame, so a test begins
 * with the start popup up and the heights drawn. Tests steer the game by moving the ball or by
 * reporting landings with land(), and read the outcome through the small query methods.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/AudioSounds.h"
#include "game/minigames/avoidbomb/BallJump.h"
#include "game/minigames/avoidbomb/BombTrigger.h"
#include "game/minigames/avoidbomb/Platforms.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/kits/CameraKit.h"

namespace parktest {

// The avoid-the-bomb track in miniature, laid out as the scene's: the main camera carrying the bar,
// "Canvas" with the two jump buttons first, the ball resting on a start pad, a row of platforms 2.5
// apart, the panels, the wallet, and the controller set up as the scene has it. Platforms take the
// heights the controller draws; `flatten()` puts them all at one height for tests that steer the
// ball.
struct AvoidBombTrack : Economy, CameraKit {
    // How far the view scrolls in one frame of play.
    static constexpr float kIncrement = 0.02f;
    static constexpr float kSpacing = 2.5f;
    static constexpr float kPadX = 22.0f;
    // Platform k stands at 24.5 + 2.5k, so platform 1 is at 27 and platform 3 at 32. The pad is
    // one spacing before the first.
    static constexpr float kFirstX = 24.5f;

    park::BallJump* controller = nullptr;
    SceneObject* ball = nullptr;
    RigidBody* body = nullptr;
    SpriteRenderer* bar = nullptr;
    SceneObject* canvas = nullptr;
    // The two jump buttons, without the canvas's third child.
    std::vector<ui::Button*> buttons;
    std::vector<SceneObject*> platforms;
    SceneObject* popUp = nullptr;
    SceneObject* failPanel = nullptr;
    SceneObject* next = nullptr;
    std::vector<ParticleSystem*> particles;

    // Twelve platforms leave two spare beyond the ten that win. `tw` comes from Economy, which is
    // listed first so that it exists when CameraKit takes it.
    explicit AvoidBombTrack(int platformCount = 12) : CameraKit(tw) {
        tw->module<SceneManager>().setBuildList({"LoadingScene", "Main Scene", "AvoidBomb"},
                                                "Main Scene");
        camera->transform().setPosition({park::BallJump::kStartCameraX, 0.0f, -10.0f});
        addWallet();
        sprite("bar", 100, 52);
        SceneObject& holder = tw.object("Bar Holder", &camera->transform());
        SceneObject& fill = tw.object("Fill", &holder.transform());
        bar = &fill.addComponent<SpriteRenderer>();
        bar->setSpriteByName("bar");
        bar->drawMode = SpriteRenderer::DrawMode::Sliced;
        // Starts with no width; each new platform landed on widens it, and the height stays at
        // 0.52.
        bar->size = {0.0f, 0.52f};

        canvas = &tw.object("Canvas");
        // The order of creation sets the child indices: the jump buttons must be children 0 and 1,
        // where the game and buttonsShown() look for them.
        for (const char* name : {"Single Jump", "Double Jump", "Score"}) {
            SceneObject& o = tw.object(name, &canvas->transform());
            auto& b = o.addComponent<ui::Button>();
            // Starts disabled, so that a test can see play switch the buttons on.
            b.interactable = false;
            buttons.push_back(&b);
        }
        buttons.pop_back(); // the third child is not a jump button

        auto& clips = tw.object("Clips").addComponent<park::AudioSounds>();
        // The clip names that played() returns: "a" for a jump and "b" for an explosion.
        clips.jump = "a";
        clips.blast = "b";

        popUp = &hidden("Start Popup");
        failPanel = &hidden("Fail Panel");
        next = &hidden("Win Panel");
        for (int k = 0; k < 3; ++k)
            particles.push_back(
                &tw.object("Confetti " + std::to_string(k)).addComponent<ParticleSystem>());

        SceneObject& pad = placeAt(tw, "Start Pad", {kPadX, -1.0f});
        pad.addComponent<BoxCollider>().setSize({2.0f, 0.4f});
        // The pad's top is at -1 + 0.2 = -0.8 and the ball's lowest point at -0.5 - 0.3 = -0.8, so
        // the ball starts resting on the pad and does not drop.
        ball = &placeAt(tw, "ball", {kPadX, -0.5f});
        body = &ball->addComponent<RigidBody>();
        body->setFixedRotation(true);
        ball->addComponent<CircleCollider>().setRadius(0.3f);

        SceneObject& track = tw.object("Platforms");
        for (int k = 0; k < platformCount; ++k) {
            SceneObject& p = placeAt(tw, "Platform " + std::to_string(k),
                                     {kFirstX + kSpacing * k, -1.0f}, &track.transform());
            // Two wide at a spacing of 2.5 leaves gaps of 0.5 between platforms.
            p.addComponent<BoxCollider>().setSize({2.0f, 0.4f});
            inactive<park::Platforms>(p, [&](park::Platforms& pl) {
                pl.camera = &camera->object();
                pl.next = next;
                pl.canvas = canvas;
                for (ParticleSystem* ps : particles)
                    pl.levelWinParticles.push_back(ps);
            });
            platforms.push_back(&p);
        }

        controller = &inactive<park::BallJump>(tw.object("Controller"), [&](park::BallJump& c) {
            c.ball = ball;
            // The velocity that a single jump gives the ball is exactly (2, 6).
            c.singleJumpX = 2.0f;
            c.singleJumpY = 6.0f;
            c.doubleJumpX = 3.6f;
            c.doubleJumpY = 7.0f;
            for (SceneObject* p : platforms)
                c.platforms.push_back(p);
            c.camera = &camera->object();
            c.difficultyIncrement = kIncrement;
            c.popUp = popUp;
            c.failPanel = failPanel;
            for (ui::Button* b : buttons)
                c.jumpBtns.push_back(b);
        });
        // The heights are drawn by now, which is why flatten() can be called afterwards without
        // being overwritten.
        tw.frame();
    }

    SceneObject& hidden(const std::string& name) {
        SceneObject& o = tw.object(name);
        o.setActive(false);
        return o;
    }

    // Every platform at one height, the ball's start pad's, so that a jump lands on the next.
    void flatten() {
        for (SceneObject* p : platforms) {
            const vec3 at = pos(*p);
            p->transform().setPosition({at.x, -1.0f, 0.0f});
        }
    }

    park::Platforms& platform(int k) {
        return *platforms[static_cast<std::size_t>(k)]->getComponent<park::Platforms>();
    }
    // A landing on platform k, as physics reports one.
    void land(int k) { platform(k).onCollisionBegin(*ball->getComponent<Collider>()); }

    // True when both buttons are active, so false says that at least one is hidden.
    bool buttonsShown() const {
        return canvas->transform().child(0)->object().activeSelf() &&
               canvas->transform().child(1)->object().activeSelf();
    }
    bool interactable() const { return buttons[0]->interactable && buttons[1]->interactable; }
    // Counts "MiniGame" events with this exact key and text, so a test can tell a report made once
    // from one made twice.
    int events(const std::string& key, const std::string& text) {
        int n = 0;
        for (const auto& e : analytics.events())
            if (e.name == "MiniGame") {
                auto it = e.parameters.find(key);
                if (it != e.parameters.end() && it->second == text) ++n;
            }
        return n;
    }
    int coins() { return prefs().getInt("Coins"); }
    // A bomb with its trigger, its picture and its hidden explosion.
    park::BombTrigger& addBomb(vec2 at, Transform* parent = nullptr) {
        SceneObject& b = tw.object("Bomb", parent);
        b.transform().setPosition(vec3(at, 0.0f));
        b.addComponent<SpriteRenderer>().setSpriteByName("bar");
        auto& trigger = b.addComponent<BoxCollider>();
        trigger.setSize({0.6f, 0.6f});
        trigger.setTrigger(true);
        // Must be child 0, which is shown when the bomb goes off. It is made before the
        // BombTrigger is added, as is the collider.
        tw.object("Blast", &b.transform()).setActive(false);
        return b.addComponent<park::BombTrigger>();
    }
    // Sets the place and leaves the velocity alone, so tests that need the ball to stay put also
    // switch its gravity off.
    void moveBall(vec2 to) { ball->transform().setPosition(vec3(to, 0.0f)); }
};

// For tests with one track each. Tests that loop over cases use plain TEST and build an
// AvoidBombTrack per case.
struct AvoidBombTest : ::testing::Test, AvoidBombTrack {};

} // namespace parktest
