/*
 * Times one world step with 1000 looping animators, each driving a root and its Arm child from the
 * JSON clip. The clip is loaded before an animator names it, and all setup stays outside the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// A track without a path moves the animator's own object; "Arm" names its child.
constexpr const char* kBob = R"({ "name": "Bob", "length": 1, "loop": true, "tracks": [
    { "property": "position",
      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 1, 0] },
                { "time": 1, "value": [0, 0, 0] } ] },
    { "path": "Arm", "property": "rotation",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] },
    { "path": "Arm", "property": "scale",
      "keys": [ { "time": 0, "value": [1, 1] }, { "time": 1, "value": [2, 2] } ] } ] })";

// One frame of N animated characters, each a root and an arm with three tracks between them.
void BM_AnimatorFrame(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    AnimationClipLibrary::loadString(kBob, "bench");
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& o = world.createObject("Character");
        world.createObject("Arm", &o.transform());
        // The object stays inactive until the animator has its clips, so it is switched on
        // complete.
        o.setActive(false);
        o.addComponent<Animator>().setClips({"Bob"});
        o.setActive(true);
    }
    world.step(1.0f / 60.0f);
    for (auto _ : state)
        world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(1000);

} // namespace
