#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteMesh.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/kits/GameWorld.h"

namespace parktest {

// How a built character looks.
struct CharacterLook {
    std::string tag = "Character";
    int dresses = 3;
    int shoes = 2;
    int dress = 0; // the one worn (active); -1: none
    int shoe = 0;
    // The lowest order of its parts (the left upper arm); the others stack above it.
    int order = 0;
    // Its scale as created, and its authored originalScale.
    vec3 scale{1.0f};
    vec3 originalScale{1.0f};
    vec2 collider{1.5f, 2.0f};
    // A standing point of a panel, say; the character is then in the panel.
    Transform* parent = nullptr;
    bool autoGetParts = false;
    std::vector<std::string> clips{"Idle", "Held", "Seated"};
};

// A built character and the parts tests reach for.
struct CharacterFigure {
    park::CharacterManager* cm = nullptr;
    SceneObject* root = nullptr;
    SpriteMesh* leftArm = nullptr; // "SpriteMeshes/LeftArm_2", lowest part
    SpriteMesh* body = nullptr;
    SpriteMesh* rightArm = nullptr; // "SpriteMeshes/RightArm_2", highest part
    Transform* leftHand = nullptr;  // hand holders: a drop area whose one point is "Point"
    Transform* rightHand = nullptr;
    Animator* animator = nullptr;
    std::vector<SceneObject*> dresses, shoes1, shoes2;

    park::CharacterManager* operator->() const { return cm; }
    Transform& transform() const { return root->transform(); }
    int lowest() const { return cm->GetLowesetSortingOrder(); }
    const std::string& layer() const { return body->sortingLayer(); }
};

// Characters rigged as the scenes rig them, and a character panel to send them back to.
struct CharacterKit {
    using Look = CharacterLook;
    using Figure = CharacterFigure;

    explicit CharacterKit(harness::TestWorld& tw) : tw_(tw) {
        GameWorld::sprite("Limb", 50, 100);
        for (const char* clip : {"Idle", "Held", "Seated"})
            AnimationClipLibrary::loadString(
                std::string(R"({"name": ")") + clip + R"(", "length": 1, "loop": true})", clip);
    }

    // A character standing at `at`: Hip > Spine > arms > hands > "Point", the drawn parts under
    // "SpriteMeshes", an animator (with "Idle", "Held" and "Seated" unless the look says
    // otherwise), a box collider.
    Figure character(const std::string& name, vec2 at, const Look& look = {}) {
        Figure f;
        SceneObject& root = tw_.object(name, look.parent);
        root.setActive(false);
        f.root = &root;
        root.setTag(look.tag);
        root.transform().setPosition(vec3(at, 0.0f));
        root.transform().setLocalScale(look.scale);
        root.addComponent<BoxCollider>().setSize(look.collider);
        f.animator = &root.addComponent<Animator>();
        f.animator->setClips(look.clips);

        SceneObject& hip = child("Hip", root, {0, 0.8f});
        SceneObject& spine = child("Spine", hip, {0, 0.4f});
        child("Head", child("Neck", spine, {0, 0.3f}), {0, 0.2f});
        f.leftHand = arm(spine, "Left", -0.4f);
        f.rightHand = arm(spine, "Right", 0.4f);

        SceneObject& meshes = child("SpriteMeshes", root, {0, 0});
        f.leftArm = &mesh(meshes, "LeftArm_2", look.order);
        f.body = &mesh(meshes, "Body", look.order + 1);
        for (int i = 0; i < look.dresses; ++i) {
            SceneObject& d = mesh(meshes, "Dress" + std::to_string(i), look.order + 2).object();
            d.setActive(i == look.dress);
            f.dresses.push_back(&d);
        }
        for (int i = 0; i < look.shoes; ++i)
            for (const char* foot : {"L", "R"}) {
                SceneObject& s =
                    mesh(meshes, std::string("Shoe") + foot + std::to_string(i), look.order + 3)
                        .object();
                s.setActive(i == look.shoe);
                (foot[0] == 'L' ? f.shoes1 : f.shoes2).push_back(&s);
            }
        f.rightArm = &mesh(meshes, "RightArm_2", look.order + 4);

        f.cm = &root.addComponent<park::CharacterManager>();
        f.cm->originalScale = look.originalScale;
        f.cm->isInCharacterBar = look.parent != nullptr;
        f.cm->AutoGetParts = look.autoGetParts;
        if (!look.autoGetParts) f.cm->arrayOfHands = {f.leftHand, f.rightHand};
        for (SceneObject* d : f.dresses)
            f.cm->arrayOfDress.emplace_back(d);
        for (SceneObject* s : f.shoes1)
            f.cm->arrayOfShoes1.emplace_back(s);
        for (SceneObject* s : f.shoes2)
            f.cm->arrayOfShoes2.emplace_back(s);
        f.cm->currentShoeNumber = look.shoe;
        root.setActive(true);
        return f;
    }

    // A character panel of `points` standing points, 2 apart from `at` to the right. Switched
    // off, so that only what a character asks of it serves: its instance, its points, its
    // scale and its nearest-free-point question.
    park::CharacterBarController& panel(vec2 at, int points, float scalingUp = 0.7f) {
        SceneObject& bar = tw_.object("Bar");
        bar.setActive(false);
        bar.transform().setPosition(vec3(at, 0.0f));
        auto& c = bar.addComponent<park::CharacterBarController>();
        c.setEnabled(false);
        c.CharacterScalingUpFactor = scalingUp;
        for (int i = 0; i < points; ++i) {
            SceneObject& p = tw_.object("Stand" + std::to_string(i), &bar.transform());
            p.transform().setPosition(vec3(at + vec2(2.0f * static_cast<float>(i), 0.0f), 0.0f));
            c.arrayOfStandingPoints.emplace_back(&p.transform());
        }
        bar.setActive(true);
        return c;
    }
    Transform& standingPoint(park::CharacterBarController& bar, int i) {
        return *bar.arrayOfStandingPoints[static_cast<std::size_t>(i)];
    }

private:
    SceneObject& child(const std::string& name, SceneObject& parent, vec2 local) {
        SceneObject& o = tw_.object(name, &parent.transform());
        o.transform().setLocalPosition(vec3(local, 0.0f));
        return o;
    }
    // "<side>Arm_1" > "<side>Arm_3" > "<side>Hand" (a drop area and trigger) > "Point".
    Transform* arm(SceneObject& spine, const std::string& side, float x) {
        SceneObject& upper = child(side + "Arm_1", spine, {x, 0.2f});
        SceneObject& lower = child(side + "Arm_3", upper, {0, -0.4f});
        SceneObject& hand = child(side + "Hand", lower, {0, -0.3f});
        SceneObject& point = child("Point", hand, {0, 0});
        hand.addComponent<BoxCollider>().setSize({0.3f, 0.3f});
        auto& area = hand.addComponent<park::PlacingObjectData>();
        area.arrayOfPoints = {&point.transform()};
        return &hand.transform();
    }
    SpriteMesh& mesh(SceneObject& meshes, const std::string& name, int order) {
        SceneObject& o = child(name, meshes, {0, 0.5f});
        auto& m = o.addComponent<SpriteMesh>();
        m.setSpriteByName("Limb");
        m.setSortingOrder(order);
        return m;
    }

    harness::TestWorld& tw_;
};

} // namespace parktest
