/*
 * Times a frame of twenty skinned characters, from the animation of their bones to the list of
 * meshes to draw. Each character has two separate trees, bones under "Hip" and parts under
 * "SpriteMeshes", joined by the bone references each part holds. The idle clip finds bones by
 * path, so the names given while building must match the paths in its JSON. Sprites and clip are
 * registered first, then the characters are built, and one checked frame runs before timing
 * starts.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Sprites.h"

namespace {

using namespace engine;

// A two-second breathing idle: the spine, neck, head and both arms sway.
constexpr const char* kIdle = R"({ "name": "Idle", "length": 2, "loop": true, "tracks": [
    { "path": "Hip", "property": "position",
      "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [0, 0.05] },
                { "time": 2, "value": [0, 0] } ] },
    { "path": "Hip/Spine", "property": "rotation",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 3 }, { "time": 2, "value": 0 } ] },
    { "path": "Hip/Spine/Neck", "property": "rotation",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": -2 }, { "time": 2, "value": 0 } ] },
    { "path": "Hip/Spine/Neck/Head", "property": "rotation",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 4 }, { "time": 2, "value": 0 } ] },
    { "path": "Hip/Spine/LeftArm_1", "property": "rotation",
      "keys": [ { "time": 0, "value": -5 }, { "time": 1, "value": 5 }, { "time": 2, "value": -5 } ] },
    { "path": "Hip/Spine/LeftArm_1/LeftArm_3", "property": "rotation",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 20 }, { "time": 2, "value": 0 } ] },
    { "path": "Hip/Spine/RightArm_1", "property": "rotation",
      "keys": [ { "time": 0, "value": 5 }, { "time": 1, "value": -5 }, { "time": 2, "value": 5 } ] },
    { "path": "Hip/Spine/RightArm_1/RightArm_3", "property": "rotation",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": -20 }, { "time": 2, "value": 0 } ] }
  ] })";

// The position is relative to the parent bone, so offsets add up along a chain: the head rests at
// 0 + 0.2 + 0.7 + 0.15 = 1.05 above the root.
Transform& bone(World& world, const char* name, Transform& parent, vec2 at) {
    Transform& t = world.createObject(name, &parent).transform();
    t.setLocalPosition(vec3(at, 0));
    return t;
}

// Here the position is relative to the "SpriteMeshes" object, not to a bone, so it must be worked
// out from the summed bone offsets.
void part(World& world, Transform& meshes, const char* name, const char* sprite, int order,
          std::vector<Ref<Transform>> bones, vec2 at, MeshGrid grid = {}) {
    SceneObject& o = world.createObject(name, &meshes);
    o.transform().setLocalPosition(vec3(at, 0));
    auto& m = o.addComponent<SpriteMesh>();
    m.setSpriteByName(sprite);
    m.setSortingOrder(order);
    m.bones = std::move(bones);
    m.grid = grid;
}

// A character as the rigs are authored: a bone tree under "Hip" and its drawn parts under
// "SpriteMeshes", each bound to its bones, the upper arms bending over the elbow.
void character(World& world, int index) {
    SceneObject& root = world.createObject("Character" + std::to_string(index));
    // Ten characters to a row, by integer division: index 13 is column 3, row 1, which gives x = 3
    // * 1.5 - 7 = -2.5 and y = 1 * 3 - 2 = 1.
    root.transform().setPosition({static_cast<float>(index % 10) * 1.5f - 7.0f,
                                  static_cast<float>(index / 10) * 3.0f - 2.0f, 0});
    Transform& r = root.transform();
    Transform& hip = bone(world, "Hip", r, {0, 0});
    Transform& spine = bone(world, "Spine", hip, {0, 0.2f});
    Transform& neck = bone(world, "Neck", spine, {0, 0.7f});
    Transform& head = bone(world, "Head", neck, {0, 0.15f});
    Transform& arm1L = bone(world, "LeftArm_1", spine, {-0.3f, 0.6f});
    Transform& arm3L = bone(world, "LeftArm_3", arm1L, {0, -0.35f});
    Transform& handL = bone(world, "LeftHand", arm3L, {0, -0.3f});
    // No part is bound to this bone and no track moves it; it only adds a transform to the tree.
    bone(world, "Point", handL, {0, -0.05f});
    Transform& arm1R = bone(world, "RightArm_1", spine, {0.3f, 0.6f});
    Transform& arm3R = bone(world, "RightArm_3", arm1R, {0, -0.35f});
    Transform& handR = bone(world, "RightHand", arm3R, {0, -0.3f});
    bone(world, "Point", handR, {0, -0.05f});
    Transform& leg1L = bone(world, "LeftLeg_1", hip, {-0.15f, 0});
    Transform& leg2L = bone(world, "LeftLeg_2", leg1L, {0, -0.45f});
    Transform& leg1R = bone(world, "RightLeg_1", hip, {0.15f, 0});
    Transform& leg2R = bone(world, "RightLeg_2", leg1R, {0, -0.45f});

    Transform& meshes = world.createObject("SpriteMeshes", &r).transform();
    part(world, meshes, "Head", "Head", 10, {&head}, {0, 1.2f});
    part(world, meshes, "Torso", "Torso", 5, {&spine}, {0, 0.55f});
    part(world, meshes, "Dress", "Dress", 6, {&spine}, {0, 0.3f});
    part(world, meshes, "Pelvis", "Pelvis", 4, {&hip}, {0, 0});
    // The elbow bone rests at y = 0.2 + 0.6 - 0.35 = 0.45, the same height as this mesh, so the
    // bend falls at the mesh's own position. Both arm parts name two bones, where the other parts
    // name one.
    part(world, meshes, "LeftArm_2", "Arm", 3, {&arm1L, &arm3L}, {-0.3f, 0.45f}, {1, 4});
    part(world, meshes, "RightArm_2", "Arm", 7, {&arm1R, &arm3R}, {0.3f, 0.45f}, {1, 4});
    part(world, meshes, "LeftHandPart", "Hand", 3, {&handL}, {-0.3f, -0.1f});
    part(world, meshes, "RightHandPart", "Hand", 8, {&handR}, {0.3f, -0.1f});
    part(world, meshes, "LeftThigh", "Leg", 2, {&leg1L}, {-0.15f, -0.2f});
    part(world, meshes, "LeftShin", "Leg", 2, {&leg2L}, {-0.15f, -0.65f});
    part(world, meshes, "RightThigh", "Leg", 2, {&leg1R}, {0.15f, -0.2f});
    part(world, meshes, "RightShin", "Leg", 2, {&leg2R}, {0.15f, -0.65f});
    // This must follow the placing of all bones and parts and precede any animation, or the pose
    // taken would not be the rest pose.
    settingsApplied(root); // the bind pose, as loading takes it

    // As the animator is added while the root is inactive, its clip is set before it is switched
    // on.
    root.setActive(false);
    root.addComponent<Animator>().setClips({"Idle"});
    root.setActive(true);
}

// One frame of N idle characters: the world's step (updates, animation) and the sorted draw
// list of their meshes.
void BM_Characters(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    // Seven sprites serve twelve parts: both arms share one, as do both hands and the four leg
    // pieces.
    for (const char* s : {"Head", "Torso", "Dress", "Pelvis", "Arm", "Hand", "Leg"})
        Sprites::atlas().add({s, std::string(s) + ".png", 40, 70});
    AnimationClipLibrary::loadString(kIdle, "bench");
    World world;
    for (int i = 0; i < state.range(0); ++i)
        character(world, i);
    // This untimed step lets the check below see characters that have already been through a
    // frame.
    world.step(1.0f / 60.0f);
    const auto& items = world.module<DrawList>().worldItems();
    const auto* arm = world.find("Character0/SpriteMeshes/LeftArm_2");
    // Twelve parts each make 240 items for 20 characters. The size test comes first, so back() is
    // not reached on an empty list when characters were asked for. After SkipWithError the timed
    // loop runs no iterations.
    if (items.size() != static_cast<std::size_t>(12 * state.range(0)) || !arm ||
        !arm->getComponent<SpriteMesh>()->isSkinned() || items.back().quadCount() < 1)
        state.SkipWithError("the characters are not drawn through their bones");
    for (auto _ : state) {
        world.step(1.0f / 60.0f);
        // The list is asked for inside the loop so that its cost counts with the step's.
        benchmark::DoNotOptimize(world.module<DrawList>().worldItems().data());
    }
    // The rate counts characters, not frames: 60 iterations with 20 characters are 1200 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Characters)->Arg(20);

} // namespace
