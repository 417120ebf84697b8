#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/kits/CameraKit.h"

namespace parktest {

// The item mover, and what it moves: items, drop areas and floors built in the kit's world,
// and a finger that drags and taps at world points seen through the kit's camera.
struct MoverKit {
    park::ItemMover* mover = nullptr;

    MoverKit(harness::TestWorld& tw, CameraKit& view) : tw_(tw), view_(view) {
        GameWorld::sprite("Box", 100, 100);
        GameWorld::sprite("Wide", 200, 100);
        for (const char* clip : {"Idle", "Wiggle", "Sit", "Glow", "Spin"})
            AnimationClipLibrary::loadString(
                std::string(R"({"name": ")") + clip + R"(", "length": 1, "loop": true})", clip);
    }

    // The mover comes after the objects a fixture adds between the kits, as in a scene.
    void addMover() { mover = &tw_.object("Mover").addComponent<park::ItemMover>(); }

    SceneObject& at(const std::string& name, vec2 position, Transform* parent = nullptr) {
        return placeAt(tw_, name, position, parent);
    }

    // A draggable item drawn at `order`, 1 × 1 at scale 1.
    park::Interactable& item(const std::string& name, vec2 position, int order = 0,
                             Transform* parent = nullptr, vec3 scale = vec3(1.0f)) {
        SceneObject& o = at(name, position, parent);
        o.transform().setLocalScale(scale);
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSpriteByName("Box");
        r.setSortingOrder(order);
        o.addComponent<BoxCollider>().setSize({1, 1});
        return o.addComponent<park::Interactable>();
    }

    // A drop area of `size` with `points` placement points side by side, 1 apart, centred.
    park::PlacingObjectData& area(const std::string& name, vec2 position, vec2 size,
                                  int points = 0) {
        SceneObject& o = at(name, position);
        o.addComponent<BoxCollider>().setSize(size);
        for (int i = 0; i < points; ++i) {
            const float dx = static_cast<float>(i) - 0.5f * static_cast<float>(points - 1);
            at(name + "Point" + std::to_string(i), position + vec2(dx, 0.0f), &o.transform());
        }
        return GameWorld::inactive<park::PlacingObjectData>(
            o, [](park::PlacingObjectData& a) { a.isAutoGet = true; });
    }

    static Animator& animator(SceneObject& o, std::vector<std::string> clips) {
        return GameWorld::inactive<Animator>(o, [&](Animator& a) { a.setClips(std::move(clips)); });
    }

    SceneObject& ground(const std::string& name, vec2 position, vec2 size) {
        SceneObject& o = at(name, position);
        o.setTag("Ground");
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }

    static void allow(park::Interactable& it,
                      std::initializer_list<park::PlacingObjectData*> areas) {
        for (auto* a : areas)
            it.arrayOfAreasToCollideWith.emplace_back(a->getComponent<Collider>());
    }

    // The finger goes down at `from`, moves to `to` and is lifted; then the release settles.
    void drag(vec2 from, vec2 to, int finger = 0) {
        tw_.touchDown(finger, view_.px(from));
        tw_.frame();
        tw_.touchMove(finger, view_.px(to));
        tw_.frame();
        tw_.touchUp(finger);
        tw_.frame();
    }
    void tap(vec2 at, int finger = 0) {
        tw_.touchDown(finger, view_.px(at));
        tw_.frame();
        tw_.touchUp(finger);
        tw_.frame();
    }
    // Past the release delay and any landing slide.
    void settle() { tw_.seconds(0.5); }

private:
    harness::TestWorld& tw_;
    CameraKit& view_;
};

} // namespace parktest
