/*
 * Builds the burger mini-game in a test world and lets a test play it piece by piece. The
 * constructor makes everything but the tray, so `tray`, `trayBox` and `drag` stay null until
 * `addTray` has run, and `land`, `stackTopX` and `catchFillings` must come after it. A test can
 * let `generate` drop pieces and physics carry them, or skip both with `land`, which calls the
 * tray's collision handler itself. Results are read back from the panels, the stored coins, the
 * log and the pieces still in the world.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioSounds.h"
#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/DestroyObjects.h"
#include "game/minigames/burger/Generate.h"
#include "game/minigames/burger/ObjDestroyer.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/kits/CameraKit.h"

namespace parktest {

// The burger stand as the scene has it: the view over the play field, the wallet, the mini-game
// clips, the bar (its fill sliced at child 1), the trigger under the field, the tray with its
// bottom bun, the dropper with its five hidden templates, and the panels. `seed` decides the
// tray's count; the tray is built by `addTray`, so that a test can seed first.
struct BurgerTest : ::testing::Test, Economy, CameraKit {
    static constexpr float kTrayX = 24.0f;
    static constexpr float kTrayY = -2.69f;
    static constexpr float kFillStart = 0.1f;

    SceneObject* tray = nullptr;
    park::BurgerDrag* drag = nullptr;
    BoxCollider* trayBox = nullptr;
    SpriteRenderer* fill = nullptr;
    SceneObject* winPanel = nullptr;
    SceneObject* failPanel = nullptr;
    SceneObject* popUp = nullptr;
    ui::Text* counter = nullptr;
    park::Generate* generate = nullptr;
    SceneObject* destroyer = nullptr;
    // Indexed by ingredient kind in the order of `names` in the constructor; `land` takes the same
    // index.
    std::array<SceneObject*, 5> templates{};
    std::vector<ParticleSystem*> confetti;

    // `Economy` is listed before `CameraKit` among the bases, so `tw` is ready when the camera is
    // built from it.
    BurgerTest() : CameraKit(tw) {
        camera->object().transform().setPosition({24.75f, 0, -10});
        addWallet();
        auto& clips = tw.object("Mini Game Sounds").addComponent<park::AudioSounds>();
        clips.itemdrop1 = "place";

        SceneObject& bar = tw.object("Bar");
        tw.object("Frame", &bar.transform());
        fill = &tw.object("Fill", &bar.transform()).addComponent<SpriteRenderer>();
        fill->drawMode = SpriteRenderer::DrawMode::Sliced;
        fill->size = {0.52f, kFillStart};

        destroyer = &placeAt(tw, "Obj Destroyer", {0, -7});
        auto& pit = destroyer->addComponent<BoxCollider>();
        // The object stands at x 0 and the offset puts the box under the view's centre at 24.75.
        // With a width of 80 it runs from -15.25 to 64.75, so a piece dropped well beside the tray
        // still reaches it.
        pit.setSize({80, 1});
        pit.setOffset({24.75f, 0});
        pit.setTrigger(true);
        destroyer->addComponent<park::ObjDestroyer>();

        SceneObject& canvas = tw.object("Canvas");
        winPanel = &tw.object("Win Panel", &canvas.transform());
        failPanel = &tw.object("Fail Panel", &canvas.transform());
        popUp = &tw.object("Start Popup", &canvas.transform());
        for (SceneObject* p : {winPanel, failPanel, popUp})
            p->setActive(false);
        counter = &tw.object("Counter", &canvas.transform()).addComponent<ui::Text>();
        for (int i = 0; i < 3; ++i) {
            // With `playOnAwake` off, confetti that plays in a test was started by the game and
            // not by being created.
            confetti.push_back(
                &inactive<ParticleSystem>(tw.object("Confetti " + std::to_string(i)),
                                          [](ParticleSystem& p) { p.playOnAwake = false; }));
        }

        // This order fixes the kind numbers: `land` picks by them, `catchFillings` relies on the
        // top bun being last, and the wiring of `generate` below repeats them.
        const char* names[] = {"cheese", "cucumber", "leaf", "patty", "top"};
        for (std::size_t i = 0; i < 5; ++i) {
            SceneObject& t = tw.object(names[i]);
            // Switched off before the components go on, so a template neither falls nor collides.
            // Copies start switched off as well, which is why `land` activates its copy.
            t.setActive(false);
            t.addComponent<SpriteRenderer>();
            t.addComponent<RigidBody>();
            t.addComponent<BoxCollider>().setSize({0.7f, 0.25f});
            t.addComponent<park::DestroyObjects>();
            templates[i] = &t;
        }
        SceneObject& dropper = tw.object("Generate");
        generate = &inactive<park::Generate>(dropper, [&](park::Generate& g) {
            g.cheese = templates[0];
            g.cucumber = templates[1];
            g.leaf = templates[2];
            g.patty = templates[3];
            g.top = templates[4];
            g.popUp = popUp;
        });
    }

    park::BurgerDrag& addTray(std::uint64_t seed = 7) {
        Random::seed(seed);
        tray = &placeAt(tw, "Tray", {kTrayX, kTrayY});
        // The tray stays inactive until the panels, confetti and counter are set, so that
        // `BurgerDrag` does not come to life with null fields. Seeding has to come before the
        // activation too, or the count would not follow from `seed`.
        tray->setActive(false);
        trayBox = &tray->addComponent<BoxCollider>();
        trayBox->setSize({1.2f, 0.3f});
        trayBox->setOffset({0, 0.05f});
        // The first child of the tray. `stackTopX` reads the last child, so with nothing caught
        // yet it gives the bun's x.
        tw.object("Bottom Bun", &tray->transform());
        drag = &tray->addComponent<park::BurgerDrag>();
        drag->failPanel = failPanel;
        drag->winPanel = winPanel;
        for (ParticleSystem* p : confetti)
            drag->winParticles.emplace_back(p);
        drag->counter = counter;
        tray->setActive(true);
        return *drag;
    }

    // A copy of ingredient `kind` (0 cheese .. 4 top bun) touching the tray with its centre at
    // world x `x`, as a contact reports it.
    SceneObject& land(int kind, float x) {
        // The copy is put 0.4 above the tray's origin, at y -2.29, whatever the height of the
        // stack; the handler is called below without waiting for physics to find a contact.
        SceneObject& copy = tw->instantiate(*templates[static_cast<std::size_t>(kind)],
                                            {x, kTrayY + 0.4f, 0}, quatFromEuler(vec3(0)));
        copy.setActive(true);
        drag->onCollisionBegin(*copy.getComponent<BoxCollider>());
        return copy;
    }
    // A caught piece becomes a child of the tray, so the last child is the latest catch. World x
    // is returned, which keeps it right after the tray has moved.
    float stackTopX() {
        const Transform& t = tray->transform();
        return t.child(t.childCount() - 1)->position().x;
    }
    // Catches `n` ingredients that are not top buns, each on the stack top.
    void catchFillings(int n) {
        // `i % 4` runs through kinds 0 to 3 and so leaves out 4, the top bun: six catches are 0,
        // 1, 2, 3, 0, 1. The stack top is read again for each, since the catch before may have
        // shifted it.
        for (int i = 0; i < n; ++i)
            land(i % 4, stackTopX());
    }
    std::vector<SceneObject*> inFlight() {
        std::vector<SceneObject*> out;
        // The templates carry `DestroyObjects` too, but the search passes over inactive objects,
        // so they are not counted.
        for (auto* d : tw->findObjectsOfType<park::DestroyObjects>())
            out.push_back(&d->object());
        return out;
    }
    int errorLines(std::string_view text) {
        int n = 0;
        // The whole line must equal `text`; a longer message that merely contains it does not
        // count.
        for (const auto& l : tw.logs().lines())
            if (l.level == log::Level::Error && l.text == text) ++n;
        return n;
    }
    // Reads the stored balance, not the text on screen; a wallet with nothing saved counts as 0.
    int coins() { return prefs().getInt("Coins", 0); }
};

} // namespace parktest
