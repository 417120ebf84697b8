// A wallet killed at any moment keeps exactly the coins of the credits and debits that returned.
// The wallet runs in a forked copy of this process that tells the parent of each operation as
// it returns, and is killed after a random (seeded) time; the next copy goes on with the rest.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinSystem.h"
#include "game/register.h"

namespace {

namespace fs = std::filesystem;
using park::CoinSystem;

struct Operation {
    bool credit;
    int amount;
};

// What an operation does to `balance`: a debit the balance does not cover changes nothing.
int effectOf(const Operation& op, int balance) {
    if (op.credit) return op.amount;
    return balance >= op.amount ? -op.amount : 0;
}

// Credits of a prize's size and debits of an item's, some of them more than the wallet holds.
std::vector<Operation> planOf(int count) {
    std::mt19937 random(20261224);
    std::bernoulli_distribution credit(0.55);
    std::uniform_int_distribution<int> prize(1, 100);
    std::uniform_int_distribution<int> price(1, 150);
    std::vector<Operation> plan;
    for (int i = 0; i < count; ++i) {
        const bool c = credit(random);
        plan.push_back({c, c ? prize(random) : price(random)});
    }
    return plan;
}

// A world with a started wallet over the data folder `folder`.
struct WalletWorld {
    engine::World world;
    CoinSystem* coins = nullptr;

    explicit WalletWorld(const fs::path& folder) {
        world.module<engine::Storage>().setFolder(engine::DataFolder(folder));
        engine::SceneObject& panel = world.createObject("Coins Panel");
        panel.setActive(false);
        coins = &panel.addComponent<CoinSystem>();
        coins->coinsText =
            &world.createObject("Coins Text", &panel.transform()).addComponent<engine::ui::Text>();
        engine::SceneObject& label = world.createObject("Coins Label", &panel.transform());
        coins->custumAnimationText = &label.addComponent<engine::ui::Text>();
        label.setActive(false);
        panel.setActive(true);
        world.step(1.0f / 60.0f);
    }

    char run(const Operation& op) {
        if (op.credit) {
            coins->AddCoins(op.amount);
            return 'c';
        }
        return coins->CanPurchaseItem(op.amount) ? 'y' : 'n';
    }
};

// Runs the plan from `from` on, telling `report` of each operation once it has returned; then
// waits to be killed. Never returns.
[[noreturn]] void runUntilKilled(const fs::path& folder, const std::vector<Operation>& plan,
                                 std::size_t from, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::log::setConsoleQuiet(true);
    park::registerGame();
    engine::statics::resetAll();
    WalletWorld w(folder);
    const char ready = 'r';
    if (::write(report, &ready, 1) != 1) ::_exit(3);
    for (std::size_t i = from; i < plan.size(); ++i) {
        const char done = w.run(plan[i]);
        if (::write(report, &done, 1) != 1) ::_exit(3);
    }
    for (;;)
        ::pause();
}

int storedBalance(const fs::path& folder) {
    engine::Preferences prefs{engine::DataFolder(folder)};
    EXPECT_TRUE(prefs.isPersistent());
    return prefs.getInt(CoinSystem::kCoinsKey);
}

// The mean time of one operation of the wallet, in a world of this process.
std::chrono::microseconds timeOfOneOperation() {
    engine::harness::TempFolder scratch;
    engine::log::setConsoleQuiet(true);
    park::registerGame();
    engine::statics::resetAll();
    std::chrono::microseconds mean{};
    {
        WalletWorld w(scratch.path());
        constexpr int kOperations = 20;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kOperations; ++i)
            w.run({i % 2 == 0, 10});
        mean = std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start) /
               kOperations;
    }
    engine::statics::resetAll();
    return mean;
}

} // namespace

TEST(CoinDurability, AWalletKilledAtAnyMomentKeepsTheSumOfTheOperationsThatReturned) {
    constexpr int kOperations = 200;
    const std::vector<Operation> plan = planOf(kOperations);
    engine::harness::TempFolder data;

    // Kills land within a few operations of the copy's start.
    const auto one = timeOfOneOperation();
    const auto window =
        std::clamp(one * 6, std::chrono::microseconds(200), std::chrono::microseconds(30000));
    std::mt19937 random(20261225);
    std::uniform_int_distribution<std::int64_t> after(0, window.count());

    std::size_t done = 0; // operations known to have landed
    int expected = 0;     // the balance they make
    int rounds = 0;
    int landedWhileKilled = 0;
    while (done < plan.size() && rounds < 20 * kOperations) {
        ++rounds;
        SCOPED_TRACE("round " + std::to_string(rounds) + ", operation " + std::to_string(done));
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t wallet = ::fork();
        ASSERT_GE(wallet, 0);
        if (wallet == 0) {
            ::close(pipe[0]);
            runUntilKilled(data.path(), plan, done, pipe[1]);
        }
        ::close(pipe[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipe[0], &ready, 1), 1);
        ASSERT_EQ(ready, 'r');
        std::this_thread::sleep_for(std::chrono::microseconds(after(random)));
        ASSERT_EQ(::kill(wallet, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(wallet, &status, 0), wallet);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the wallet exited with " << WEXITSTATUS(status);

        // Every report is of an operation that returned: it landed, and did what it said.
        char said = 0;
        while (::read(pipe[0], &said, 1) == 1) {
            ASSERT_LT(done, plan.size());
            const int effect = effectOf(plan[done], expected);
            const char meant = plan[done].credit ? 'c' : effect != 0 ? 'y' : 'n';
            ASSERT_EQ(said, meant);
            expected += effect;
            ++done;
        }
        ::close(pipe[0]);

        // The operation in flight when the kill came may or may not have landed: the stored
        // balance is the sum of those that returned, or that plus the one in flight. Nothing
        // else (a torn or lost write, a credit twice) is accepted.
        const int stored = storedBalance(data.path());
        if (stored == expected) continue;
        ASSERT_LT(done, plan.size()) << "stored " << stored << ", expected " << expected;
        const int inFlight = effectOf(plan[done], expected);
        ASSERT_EQ(stored, expected + inFlight)
            << "expected " << expected << " or that plus " << inFlight;
        expected = stored;
        ++done;
        ++landedWhileKilled;
    }
    EXPECT_EQ(done, plan.size());
    EXPECT_EQ(storedBalance(data.path()), expected);
    // Kills came in the middle of the run, or it proved little.
    EXPECT_GT(rounds, 10);
    RecordProperty("kill_window_us", std::to_string(window.count()));
    RecordProperty("rounds", std::to_string(rounds));
    RecordProperty("landed_while_killed", std::to_string(landedWhileKilled));
}
