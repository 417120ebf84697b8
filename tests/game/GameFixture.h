#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputWiring.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/testing/TestWorld.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/register.h"

namespace parktest {

using namespace engine;

// Registers the game's types and resets before the test world resets the statics.
struct Registered {
    Registered() { park::registerGame(); }
};

// A pretend-play scene in miniature: a 1920 × 1080 screen, the main camera (orthographic size
// 5.4 at z -10, so one world unit is 100 pixels and the screen centre is the origin), a
// background 10.8 high, the touch dispatcher, the item mover and the sound manager. Touches
// reach colliders as in the app.
struct GameTest : ::testing::Test, Registered {
    harness::TestWorld tw;
    Camera* camera = nullptr;
    SceneObject* background = nullptr;
    park::MainScript* mainScript = nullptr;
    park::ItemMover* mover = nullptr;
    park::SoundManager* sounds = nullptr;

    GameTest() {
        Screen::setSize(1920, 1080);
        wireInputToCameraAndPhysics(tw->module<Input>());
        sprite("Background", 3840, 1080);
        sprite("Background10", 3840, 1000);
        sprite("Box", 100, 100);
        sprite("Wide", 200, 100);
        for (const char* clip : {"tap", "place", "placeLoop", "own", "ownLoop", "open", "close",
                                 "click", "hum", "a", "b"})
            AudioClipLibrary::add(AudioClip{clip, std::string("sounds/") + clip + ".wav", 0.5f});

        for (const char* clip : {"Idle", "Wiggle", "Sit", "Glow", "Spin"})
            AnimationClipLibrary::loadString(
                std::string(R"({"name": ")") + clip + R"(", "length": 1, "loop": true})", clip);

        SceneObject& cam = tw.object("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographicSize = 5.4f;

        background = &tw.object("Background");
        background->addComponent<SpriteRenderer>().setSpriteByName("Background");
        background->getComponent<SpriteRenderer>()->setSortingOrder(-1000);

        SceneObject& sm = tw.object("Sounds");
        SceneObject& effect = tw.object("Effects", &sm.transform());
        SceneObject& loop = tw.object("Loop", &sm.transform());
        auto& effectSource = effect.addComponent<AudioSource>();
        auto& loopSource = loop.addComponent<AudioSource>();
        loopSource.loop = true;
        sounds = &sm.addComponent<park::SoundManager>();
        sounds->effectSource = &effectSource;
        sounds->loopSource = &loopSource;

        mainScript = &inactive<park::MainScript>(tw.object("Main"), [&](park::MainScript& m) {
            m.bgTransform = &background->transform();
        });
        mover = &tw.object("Mover").addComponent<park::ItemMover>();
    }

    static void sprite(const std::string& name, int w, int h) {
        Sprite s;
        s.name = name;
        s.image = name + ".png";
        s.width = w;
        s.height = h;
        Sprites::atlas().add(s);
    }

    // Adds a component to an object kept inactive meanwhile, so that `setup` runs before the
    // component's first enable.
    template <class T, class F>
    static T& inactive(SceneObject& o, F setup) {
        const bool was = o.activeSelf();
        o.setActive(false);
        T& c = o.addComponent<T>();
        setup(c);
        o.setActive(was);
        return c;
    }

    SceneObject& at(const std::string& name, vec2 position, Transform* parent = nullptr) {
        SceneObject& o = tw.object(name, parent);
        o.transform().setPosition(vec3(position, 0.0f));
        return o;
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
        return inactive<park::PlacingObjectData>(
            o, [](park::PlacingObjectData& a) { a.isAutoGet = true; });
    }

    static Animator& animator(SceneObject& o, std::vector<std::string> clips) {
        return inactive<Animator>(o, [&](Animator& a) { a.setClips(std::move(clips)); });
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

    vec2 px(vec2 world) const { return camera->worldToScreen(vec3(world, 0.0f)); }

    // The finger goes down at `from`, moves to `to` and is lifted; then the release settles.
    void drag(vec2 from, vec2 to, int finger = 0) {
        tw.touchDown(finger, px(from));
        tw.frame();
        tw.touchMove(finger, px(to));
        tw.frame();
        tw.touchUp(finger);
        tw.frame();
    }
    void tap(vec2 at, int finger = 0) {
        tw.touchDown(finger, px(at));
        tw.frame();
        tw.touchUp(finger);
        tw.frame();
    }
    // Past the release delay and any landing slide.
    void settle() { tw.seconds(0.5); }

    RecordingAudioBackend& audio() { return *tw->module<AudioSystem>().recording(); }
    // The clips started, in order, by sources on the object at `path` (all sources when empty).
    std::vector<std::string> played(const std::string& path = "") {
        std::vector<std::string> out;
        for (const auto& v : audio().voices())
            if (path.empty() || v.sourcePath == path) out.push_back(v.clip);
        return out;
    }
    const RecordingAudioBackend::Voice* lastVoiceOf(const std::string& clip) {
        const RecordingAudioBackend::Voice* found = nullptr;
        for (const auto& v : audio().voices())
            if (v.clip == clip) found = &v;
        return found;
    }

    static int order(const SceneObject& o) {
        return o.getComponent<SpriteRenderer>()->sortingOrder();
    }
    static const std::string& layer(const SceneObject& o) {
        return o.getComponent<SpriteRenderer>()->sortingLayer();
    }
    static vec3 pos(const SceneObject& o) { return o.transform().position(); }
};

} // namespace parktest
