#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "tests/game/characters/CharacterKit.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/MoverKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// Characters are dragged like items, onto seats and the panel, and play their sounds: the whole
// pretend-play scene in miniature, with rigged characters and a panel from CharacterKit.
struct CharactersTest : ::testing::Test, GameWorld, CameraKit, SoundsKit, MoverKit, CharacterKit {
    CharactersTest() : CameraKit(tw), SoundsKit(tw), MoverKit(tw, *this), CharacterKit(tw) {
        addDispatcher(tw);
        addMover();
    }

    using CameraKit::px;
};

// The character panel: a bar on the camera, 2 high, at x 0, whose standing points stand 2 apart,
// centred, and the panel button at the canvas's right edge (local y -480 hidden, -280 shown).
// Characters are 1 × 1 boxes with a left and a right hand holder, each holding its placement point
// "Point".
struct BarKit {
    static constexpr float kButtonHidden = -480.0f;
    static constexpr float kButtonShown = -280.0f;
    // At the right edge, clear of the bar's points.
    static constexpr float kButtonX = 860.0f;

    park::CharacterBarController* panel = nullptr;
    ui::Button* button = nullptr;
    std::vector<Transform*> points;

    BarKit(harness::TestWorld& tw, Camera& camera) : tw_(tw), camera_(camera) {
        GameWorld::sprite("Bar20", 2000, 200);
        GameWorld::sprite("Bar30", 3000, 200);
    }

    park::CharacterBarController&
    addBar(int pointCount, const std::string& sprite = "Bar20",
           const std::function<void(park::CharacterBarController&)>& setup = {}) {
        SceneObject& canvas = tw_.object("Canvas");
        canvas.addComponent<ui::Canvas>();
        SceneObject& b = tw_.object("PanelButton", &canvas.transform());
        b.transform().setLocalPosition({kButtonX, kButtonHidden, 0});
        b.addComponent<ui::UiRect>().size = {200, 100};
        b.addComponent<ui::Image>();
        button = &b.addComponent<ui::Button>();

        SceneObject& bar = tw_.object("Bar", &camera_.transform());
        bar.addComponent<SpriteRenderer>().setSpriteByName(sprite);
        for (int i = 0; i < pointCount; ++i) {
            SceneObject& p = tw_.object("Point" + std::to_string(i), &bar.transform());
            p.transform().setLocalPosition({2.0f * static_cast<float>(i) - (pointCount - 1), 0, 0});
            points.push_back(&p.transform());
        }
        panel = &GameWorld::inactive<park::CharacterBarController>(
            bar, [&](park::CharacterBarController& c) {
                for (Transform* p : points)
                    c.arrayOfStandingPoints.emplace_back(p);
                c.characterPanelTransform = &b.transform();
                c.ButtonYPositionWithHiddenPanel = kButtonHidden;
                c.ButtonYPositionWithShowingPanel = kButtonShown;
                if (setup) setup(c);
            });
        return *panel;
    }

    // On standing point `point`, or in the scene at `at` when point is -1.
    park::CharacterManager& character(const std::string& name, int point,
                                      const std::string& tag = "Character", vec2 at = {}) {
        SceneObject& o = tw_.object(name, point >= 0 ? points[point] : nullptr);
        if (point >= 0)
            o.transform().setLocalPosition(vec3(0.0f));
        else
            o.transform().setPosition(vec3(at, 0.0f));
        o.setTag(tag);
        o.addComponent<SpriteRenderer>().setSpriteByName("Box");
        o.addComponent<BoxCollider>().setSize({1, 1});
        Transform* hands[2];
        for (int k = 0; k < 2; ++k) {
            SceneObject& h = tw_.object(k == 0 ? "LeftHand" : "RightHand", &o.transform());
            h.addComponent<SpriteRenderer>().setSpriteByName("Box");
            tw_.object("Point", &h.transform());
            hands[k] = &h.transform();
        }
        return GameWorld::inactive<park::CharacterManager>(o, [&](park::CharacterManager& c) {
            c.arrayOfHands = {hands[0], hands[1]};
        });
    }

    // Who stands where: one letter per point (the first letter of its first child's name), "."
    // for a free point.
    std::string row() const {
        std::string out;
        for (const Transform* p : points)
            out += p->childCount() > 0 ? p->child(0)->object().name()[0] : '.';
        return out;
    }

private:
    harness::TestWorld& tw_;
    Camera& camera_;
};

} // namespace parktest
