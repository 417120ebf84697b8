/*
 * Checks the order in which world modules go through the phases of a frame, and that modules may
 * be added while a phase is running. The small modules below append a label to a shared list from
 * each phase, and the tests compare that list after one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Shared by the tests in this program, so each one clears it before adding modules.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// The number makes each instance a distinct module type, which module<T>() can create separately,
// and it also ends up in the label.
template <int N>
class Late final : public WorldModule {
public:
    using WorldModule::WorldModule;
    void userInterface() override { calls().push_back("late" + std::to_string(N)); }
};

// Asks for new modules in the middle of a phase, enough of them to move the world's list.
class Eager final : public WorldModule {
public:
    using WorldModule::WorldModule;
    void readInput() override {
        world().module<Late<1>>();
        world().module<Late<2>>();
        world().module<Late<3>>();
        world().module<Late<4>>();
        world().module<Late<5>>();
    }
};

template <int N>
class Phased final : public WorldModule {
public:
    using WorldModule::WorldModule;
    void beginFrame() override { calls().push_back("begin" + std::to_string(N)); }
    void readInput() override { calls().push_back("input" + std::to_string(N)); }
    void endFrame() override { calls().push_back("end" + std::to_string(N)); }
};

} // namespace

TEST(ModuleTest, EveryModuleBeginsTheFrameBeforeAnyReadsInput) {
    harness::TestWorld tw;
    calls().clear();
    tw->module<Phased<0>>();
    tw->module<Phased<1>>();
    tw.frame();
    // A phase visits both modules, in the order they were added, before the next phase begins.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"begin0", "begin1", "input0", "input1", "end0", "end1"}));
}

TEST(ModuleTest, AModuleCreatedDuringAPhaseJoinsTheFrameSafely) {
    harness::TestWorld tw;
    calls().clear();
    tw->module<Eager>();
    tw->module<Late<0>>(); // after the eager one, so the walk goes on past the change
    tw.frame();
    // The user interface phase comes after input in the same frame, so the five modules added
    // during input already take part in it.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"late0", "late1", "late2", "late3", "late4", "late5"}));
}
