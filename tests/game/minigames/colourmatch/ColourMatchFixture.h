/*
 * Builds the colour-matching game in a test world, for use as a test fixture or as a plain object.
 * The bases set up the world, the scene and the kits in that order, and the constructor then
 * creates the shared parts (win object, bursts, bar, paint templates) before the bowls and buttons
 * that point at them. Tests drive it from either end: `press` taps a button and lets the machine
 * work, while `blobNamed` and `hit` go straight to a bowl's collision handler. Outcomes are read
 * from the stored coins, the analytics kept in memory and the list of unmet scene needs.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/MemoryAnalytics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioSounds.h"
#include "game/economy/CoinSystem.h"
#include "game/minigames/colourmatch/BowlCheck.h"
#include "game/minigames/colourmatch/GenerateBowls.h"
#include "game/minigames/colourmatch/MachineTap.h"
#include "game/minigames/colourmatch/PaintBlob.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// The order matters: blob templates, the bowls of a belt, `underNozzle` and `buttons` are all
// built from this list and then used by index.
inline const std::array<std::string, 4> kColours{"Blue", "Orange", "Pink", "Green"};

// The colour machine as the scene has it: "Machine" with its four buttons (the first holding
// the start popup), the blobs kept inactive under "Paint", four belts of four bowls under
// "Belts" (its animator the one the win stops), the bar "BarEmpty" with its switched-off fill,
// the win object, the wallet and three celebration bursts. The view is centred on the nozzle,
// and a bowl of every colour waits under it on "Test Belt".
// The game's scene in a build list with the loading screen, before anything is built in it.
struct InColourMatch {
    explicit InColourMatch(harness::TestWorld& tw) {
        tw->module<SceneManager>().setBuildList({"LoadingScene", "Main Scene", "ColorMatch"},
                                                "Main Scene");
        // 2 is the position of "ColorMatch" in the build list above, so the two have to change
        // together.
        tw->resetScene("ColorMatch", 2);
    }
};

// `InColourMatch` stands between the world and the kits on purpose: the scene is set before
// `CameraKit` and `SoundsKit` build into it.
struct ColourMatchScene : GameWorld, InColourMatch, CameraKit, SoundsKit {
    // Switched to memory before the constructor's body runs, so that events sent while the scene
    // is being built are kept as well.
    analytics::MemoryAnalytics& analytics = tw->module<analytics::Analytics>().useMemory();
    SceneObject* machine = nullptr;
    std::vector<park::MachineTap*> buttons;
    SceneObject* popup = nullptr;
    SceneObject* win = nullptr;
    SpriteRenderer* fill = nullptr;
    park::GenerateBowls* bowls = nullptr;
    Animator* beltsAnimator = nullptr;
    Animator* rollers = nullptr;
    std::vector<SceneObject*> belts;
    std::vector<park::BowlCheck*> underNozzle; // by colour, on the test belt
    std::vector<ParticleSystem*> bursts;

    ColourMatchScene() : InColourMatch(tw), CameraKit(tw), SoundsKit(tw) {
        camera->transform().setPosition({96.45f, 0.0f, -10.0f});
        AudioClipLibrary::add(AudioClip{"button1", "sounds/button1.wav", 0.2f});
        // The clip is registered under the same name on the line before, so that the button sound
        // can be found by it.
        tw.object("Clips").addComponent<park::AudioSounds>().button1 = "button1";
        addWallet();
        popup = &tw.object("Start Popup");
        popup->setActive(false);
        win = &tw.object("Win Panel");
        win->setActive(false);
        // Built ahead of the bowls because `addBowl` reads entries 0 to 2.
        for (int i = 0; i < 3; ++i) {
            bursts.push_back(&inactive<ParticleSystem>(tw.object("Confetti " + std::to_string(i)),
                                                       [](ParticleSystem& p) {
                                                           p.playOnAwake = false;
                                                           p.loop = false;
                                                           p.duration = 0.05f;
                                                           p.lifetime = 0.5f;
                                                           p.burst = 5;
                                                       }));
        }

        SceneObject& bar = tw.object("BarEmpty");
        fill = &tw.object("Fill", &bar.transform()).addComponent<SpriteRenderer>();
        fill->drawMode = SpriteRenderer::DrawMode::Sliced;
        fill->size = {0.52f, 0.0f};
        // Switched off as well as empty; a scoring hit is expected to turn it on.
        fill->setEnabled(false);

        SceneObject& paint = tw.object("Paint");
        // The parent is switched off, not the blobs, whose own flags stay on. They keep still as
        // templates, and a copy placed outside "Paint" is live without being activated.
        paint.setActive(false);
        std::vector<SceneObject*> blobs;
        for (const std::string& colour : kColours) {
            SceneObject& blob = tw.object(colour, &paint.transform());
            blob.addComponent<RigidBody>();
            blob.addComponent<CircleCollider>().setRadius(0.25f);
            blob.addComponent<park::PaintBlob>();
            blobs.push_back(&blob);
        }

        SceneObject& beltRoot = tw.object("Belts");
        beltsAnimator = &beltRoot.addComponent<Animator>();
        // Both animators begin switched off, so nothing moves by animation until something enables
        // them. They are handed to the first button as its `beltAnimator` list.
        beltsAnimator->setEnabled(false);
        rollers = &tw.object("Rollers").addComponent<Animator>();
        rollers->setEnabled(false);
        for (int b = 0; b < 4; ++b) {
            SceneObject& belt = tw.object("Belt " + std::to_string(b + 1), &beltRoot.transform());
            // Belts stand at x 80, 83, 86 and 89, to the left of the test belt at 96.45.
            belt.transform().setPosition({80.0f + 3.0f * b, -3.0f, 0.0f});
            belts.push_back(&belt);
            for (const std::string& colour : kColours)
                addBowl(colour, belt);
        }
        // The numbers do not line up: `belt2` is not among the fields set, so the object "Belt 2"
        // goes into `belt3`, "Belt 3" into `belt4` and "Belt 4" into `belt5`.
        bowls = &inactive<park::GenerateBowls>(beltRoot, [&](park::GenerateBowls& g) {
            g.belt1 = belts[0];
            g.belt3 = belts[1];
            g.belt4 = belts[2];
            g.belt5 = belts[3];
        });
        SceneObject& testBelt = tw.object("Test Belt");
        // The same x as the camera, which puts these bowls in the middle of the view.
        testBelt.transform().setPosition({96.45f, -2.5f, 0.0f});
        for (const std::string& colour : kColours) {
            underNozzle.push_back(&addBowl(colour, testBelt));
            // The four bowls share one position, so they are switched off; a test that lets real
            // blobs fall activates the colour it needs. `hit` works on them regardless, as it
            // calls the handler directly.
            underNozzle.back()->object().setActive(false);
        }

        machine = &tw.object("Machine");
        // Inactive while the buttons are wired, so that no `MachineTap` comes to life before its
        // blobs, popup and animators are set.
        machine->setActive(false);
        for (std::size_t i = 0; i < kColours.size(); ++i) {
            SceneObject& button =
                placeAt(tw, kColours[i], {93.0f + 2.0f * static_cast<float>(i), 3.5f},
                        &machine->transform());
            button.addComponent<BoxCollider>().setSize({1.2f, 1.2f});
            auto& tap = button.addComponent<park::MachineTap>();
            tap.blue = blobs[0];
            tap.orange = blobs[1];
            tap.pink = blobs[2];
            tap.green = blobs[3];
            tap.nextBtn = win;
            if (i == 0) {
                tap.popUp = popup;
                tap.beltAnimator = {beltsAnimator, rollers};
            }
            buttons.push_back(&tap);
        }
        machine->setActive(true);
        // One frame passes here, so a test begins with the machine past its first update.
        tw.frame();
    }

    // Needs `win` and `bursts` to exist already. On an active belt the component comes to life
    // inside `addComponent`, before `next` and the particles are set.
    park::BowlCheck& addBowl(const std::string& colour, SceneObject& belt) {
        SceneObject& bowl = tw.object(colour, &belt.transform());
        bowl.addComponent<BoxCollider>().setSize({1.6f, 0.5f});
        auto& check = bowl.addComponent<park::BowlCheck>();
        check.next = win;
        check.levelWinParticles = {bursts[0], bursts[1], bursts[2]};
        return check;
    }

    void addWallet() {
        SceneObject& panel = tw.object("Coins Panel");
        auto& text = tw.object("Coins Text", &panel.transform()).addComponent<ui::Text>();
        SceneObject& floating = tw.object("Coins Label", &panel.transform());
        auto& label = floating.addComponent<ui::Text>();
        // The floating label starts hidden; the wallet holds a pointer to it and can show it
        // later.
        floating.setActive(false);
        inactive<park::CoinSystem>(panel, [&](park::CoinSystem& c) {
            c.coinsText = &text;
            c.custumAnimationText = &label;
        });
    }

    int coins() { return tw->module<Storage>().preferences().getInt(park::CoinSystem::kCoinsKey); }

    park::MachineTap& button(const std::string& colour) {
        for (park::MachineTap* b : buttons)
            if (b->name() == colour) return *b;
        // The result is a reference, so there is no null to return; a misspelt colour ends the
        // test with its name in the message.
        throw std::runtime_error("no button " + colour);
    }
    // A finger down and up on a colour button, a frame each.
    void press(const std::string& colour) {
        // The button's world position goes through the camera to pixels, so the tap takes the same
        // way as a real touch and needs the button to be in view.
        tw.touchDown(0, px(vec2(pos(button(colour).object()))));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }
    // The blobs dropped so far and not yet gone, by name.
    std::vector<SceneObject*> blobsInPlay() {
        std::vector<SceneObject*> out;
        // Templates under the inactive "Paint" are passed over, and blobs from `blobNamed` have no
        // `PaintBlob`, so neither kind is listed.
        for (park::PaintBlob* b : tw->findObjectsOfType<park::PaintBlob>())
            out.push_back(&b->object());
        return out;
    }
    // A blob of `name` landing on `bowl`, as physics reports it.
    SceneObject& blobNamed(const std::string& name) {
        SceneObject& o = tw.object(name);
        // A collider is all that `hit` needs. Without a `RigidBody` the blob does not fall, so it
        // meets just the bowls that a test names.
        o.addComponent<CircleCollider>();
        return o;
    }
    void hit(park::BowlCheck& bowl, SceneObject& blob) {
        bowl.onCollisionBegin(*blob.getComponent<Collider>());
    }
    // The unmet needs of the scene as it stands that name one of `types`.
    std::vector<std::string> needsOf(std::initializer_list<std::string_view> types) {
        std::vector<SceneObject*> roots;
        for (const auto& r : tw->scene().roots())
            roots.push_back(r.get());
        std::vector<std::string> out;
        for (const LoadIssue& i : checkContracts("Test", roots))
            for (std::string_view type : types)
                if (i.message.find(type) != std::string::npos) {
                    out.push_back(i.message);
                    // A message that names two of the types is kept once. The order of the check
                    // is kept too, which `expectFirstNeed` depends on.
                    break;
                }
        return out;
    }
    // None when `need` is null, else the first names it.
    static void expectFirstNeed(const std::vector<std::string>& needs, const char* need) {
        if (!need) {
            // The streamed text is evaluated on failure alone, when the list has an entry, so
            // `front()` is not called on an empty one.
            EXPECT_TRUE(needs.empty()) << needs.front();
            return;
        }
        // On failure this returns from the helper, not from the calling test, and keeps `front()`
        // below from an empty list.
        ASSERT_FALSE(needs.empty());
        EXPECT_NE(needs.front().find(need), std::string::npos) << needs.front();
    }
    int eventsNamed(const std::string& event) {
        int n = 0;
        for (const auto& e : analytics.events())
            n += e.parameters.count(event) > 0;
        return n;
    }
};

// The scene is kept apart from `::testing::Test` so that a test can also build it as a local
// object, several in a row if need be.
struct ColourMatchTest : ::testing::Test, ColourMatchScene {};

} // namespace parktest
