/*
 * Checks when delayed calls, repeating calls and routines run, and that destroying, cancelling,
 * stopping or deactivating one owner leaves the others' work in order. Caller's methods append
 * short entries such as "2a" to one journal shared by the whole process; a test makes owners,
 * schedules work on them, lets the world's time run and compares the journal with the expected
 * list. The journal outlives a test, so SetUp has to empty it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Caller final : public Behaviour {
    ENGINE_COMPONENT(Caller, Behaviour)

    int id = 0;
    Ref<SceneObject> victim;

    void a() { journal().push_back(std::to_string(id) + "a"); }
    void b() { journal().push_back(std::to_string(id) + "b"); }
    void destroyVictim() {
        journal().push_back(std::to_string(id) + "x");
        world().destroyNow(victim);
    }
    // The name is taken by value because the coroutine keeps its own copy across the waits, where
    // a reference would outlive its argument. The entry is written before the first wait, so a
    // routine shows in the journal as soon as it is started.
    Routine ticks(std::string name) {
        for (;;) {
            journal().push_back(name);
            co_await nextFrame();
        }
    }
};

struct SchedulerTest : ::testing::Test {
    harness::TestWorld tw;
    // Plain pointers to components that live in the world: once an owner is destroyed its entry
    // here dangles and must not be used again.
    std::vector<Caller*> owners;

    void SetUp() override { journal().clear(); }
    void makeOwners(int n) {
        for (int i = 0; i < n; ++i) {
            auto& c = tw.object("O" + std::to_string(i)).addComponent<Caller>();
            c.id = i;
            owners.push_back(&c);
        }
    }
};

} // namespace

TEST_F(SchedulerTest, DestroyingOwnersDropsOnlyTheirCallsAndKeepsTheOthersOrder) {
    makeOwners(5);
    struct Row {
        int owner;
        char method;
        float delay;
    };
    // 0.11 and 0.101 fall due in the same frame: due time orders them, then the order made.
    const std::vector<Row> rows = {
        {0, 'a', 0.11f}, {1, 'a', 0.11f},  {2, 'b', 0.05f}, {3, 'a', 0.11f},  {4, 'a', 0.2f},
        {0, 'b', 0.05f}, {1, 'b', 0.101f}, {2, 'a', 0.11f}, {3, 'b', 0.101f}, {4, 'b', 0.101f},
    };
    for (const Row& r : rows)
        owners[r.owner]->callLater(r.method == 'a' ? &Caller::a : &Caller::b, r.delay);

    tw->destroyNow(owners[1]->object());
    tw->destroyNow(*owners[3]);
    owners[4]->cancelCall(&Caller::a);
    EXPECT_TRUE(owners[4]->isCallPending(&Caller::b));
    EXPECT_TRUE(owners[0]->isCallPending(&Caller::a));

    std::vector<Row> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), [](const Row& r) {
        return r.owner != 1 && r.owner != 3 && !(r.owner == 4 && r.method == 'a');
    });
    // The sort must be stable to keep calls of equal delay in the order made: kept holds 0a, 2b,
    // 0b, 2a, 4b, which becomes 2b, 0b, 4b, 0a, 2a.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Row& x, const Row& y) { return x.delay < y.delay; });
    std::vector<std::string> expected;
    for (const Row& r : kept)
        expected.push_back(std::to_string(r.owner) + r.method);

    tw.seconds(0.5);
    EXPECT_EQ(journal(), expected);
    EXPECT_FALSE(tw.logs().containsError("failed"));
}

TEST_F(SchedulerTest, AnOwnerDestroyedDuringAPassLosesOnlyItsOwnDueCalls) {
    makeOwners(3);
    owners[0]->victim = Ref<SceneObject>(owners[1]->object());
    owners[0]->callLater(&Caller::destroyVictim, 0.1f);
    owners[1]->callLater(&Caller::a, 0.1f); // due in the same pass, after the destroy
    owners[1]->callRepeating(&Caller::b, 0.1f, 0.1f);
    owners[2]->callRepeating(&Caller::a, 0.1f, 0.1f);
    owners[2]->callLater(&Caller::b, 0.1f);
    // Repeats fall at about 0.1, 0.2 and 0.3 seconds, so 2a is written three times and the single
    // 2b once, while nothing of owner 1 may follow 0x.
    tw.seconds(0.35);
    EXPECT_EQ(journal(), (std::vector<std::string>{"0x", "2a", "2b", "2a", "2a"}));
    EXPECT_TRUE(owners[2]->isCallPending(&Caller::a));
    EXPECT_FALSE(owners[2]->isCallPending(&Caller::b));
}

TEST_F(SchedulerTest, StoppingOneOwnersRoutinesLeavesTheOthersInStartOrder) {
    makeOwners(4);
    owners[2]->startRoutine(owners[2]->ticks("2"));
    const RoutineId first = owners[0]->startRoutine(owners[0]->ticks("0"));
    owners[3]->startRoutine(owners[3]->ticks("3"));
    owners[1]->startRoutine(owners[1]->ticks("1"));
    owners[0]->startRoutine(owners[0]->ticks("0'"));
    owners[3]->startRoutine(owners[3]->ticks("3'"));
    EXPECT_EQ(journal(), (std::vector<std::string>{"2", "0", "3", "1", "0'", "3'"}));

    journal().clear();
    // Owner 3 loses both its routines and owner 0 only its first, so the start order 2, 0, 3, 1,
    // 0', 3' shrinks to 2, 1, 0'.
    tw->destroyNow(owners[3]->object());
    owners[0]->stopRoutine(first);
    owners[0]->stopRoutine(first); // already stopped: nothing
    tw.frame();
    EXPECT_EQ(journal(), (std::vector<std::string>{"2", "1", "0'"}));

    journal().clear();
    owners[1]->object().setActive(false);
    owners[2]->stopAllRoutines();
    tw.frame();
    EXPECT_EQ(journal(), (std::vector<std::string>{"0'"}));
}
