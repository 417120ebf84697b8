/*
 * Checks ad callbacks that run on threads other than the main one. SetUp() switches the fixture to
 * that mode; the main thread then advances the world with step(), while callbacks write into a
 * mutex-guarded Seen that notes the calling thread beside each event. Work that must return to the
 * main thread is handed over and runs in a later step. MainThreadQueue is tested on its own first,
 * without the fixture.
 */
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/MainThreadQueue.h"
#include "tests/engine/AdsFixture.h"

using namespace engine;
using namespace engine::ads;

namespace {

using V = std::vector<std::string>;

// What callbacks on other threads saw, guarded since they write from there.
struct Seen {
    std::mutex mutex;
    V events;
    std::vector<std::thread::id> threads;

    // Both vectors grow under one lock, so entry i of threads always belongs to entry i of events.
    void note(std::string e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy so that the caller can compare it after the lock is released, even if
    // callbacks go on adding.
    V copy() {
        std::lock_guard lock(mutex);
        return events;
    }
    // False when nothing was noted, so a test whose callbacks never came can't pass by accident.
    bool allOff(std::thread::id main) {
        std::lock_guard lock(mutex);
        for (auto t : threads)
            if (t == main) return false;
        return !threads.empty();
    }
};

class AdsThreadTest : public enginetest::AdsFixture {
protected:
    void SetUp() override { callbacksOffMainThread(); }
    void step() { stepAndWait(); }

    // Set when the fixture is built, which googletest does on the thread that runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
};

} // namespace

TEST(MainThreadQueueTest, ActionsFromManyThreadsRunInOrderOnTheDrainingThread) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // One list per posting thread. No lock is needed, as the actions that fill them run inside
    // drain() on this thread alone.
    std::vector<std::vector<int>> got(kThreads);
    std::vector<std::thread> threads;
    // The lambda copies t, because the loop changes it while earlier threads are already running.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                queue.post([&, t, i] { got[static_cast<std::size_t>(t)].push_back(i); });
        });
    std::size_t ran = 0;
    // Draining starts while the threads still post, so the two overlap. The loop ends when the
    // counts returned by drain() reach 4 * 500 = 2000.
    while (ran < kThreads * kEach)
        ran += queue.drain();
    for (auto& th : threads)
        th.join();
    // Order is checked within each posting thread only; how the four interleave is left open.
    for (const auto& g : got) {
        ASSERT_EQ(g.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(g[static_cast<std::size_t>(i)], i);
    }

    int later = 0;
    // If the inner action ran in the same drain, an action that posts itself again would keep
    // drain() from ever returning.
    queue.post([&] { queue.post([&] { ++later; }); });
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(later, 0) << "posted while draining waits for the next drain";
    queue.drain();
    EXPECT_EQ(later, 1);
}

TEST_F(AdsThreadTest, PrimaryCallbacksComeFromAnotherThreadAndCanHandBack) {
    Seen seen;
    std::shared_ptr<InterstitialAd> held; // touched on the main thread only
    std::atomic<bool> handedBackOnMain{false};
    primary.loadInterstitial("unit-a", {}, [&](std::shared_ptr<InterstitialAd> ad, auto error) {
        seen.note(error ? "failed" : "loaded");
        log::info("interstitial loaded off the main thread");
        // New requests may be made from the callback's thread.
        primary.loadRewarded("unit-r", {}, [&](auto r, auto) { seen.note(r ? "rewarded" : "-"); });
        // ad is copied because the callback's parameter is gone when the main thread runs this;
        // the rest are locals of the test and live longer.
        primary.runOnMainThread([&, ad] {
            handedBackOnMain = std::this_thread::get_id() == mainThread;
            held = ad;
        });
    });
    // Brings the load alone. The rewarded request and the handed-back action, both made inside its
    // callback, are done after the second step.
    step();
    EXPECT_EQ(seen.copy(), (V{"loaded"}));
    EXPECT_TRUE(seen.allOff(mainThread));
    EXPECT_TRUE(tw.logs().contains("off the main thread"));
    step();
    EXPECT_TRUE(handedBackOnMain);
    ASSERT_TRUE(held);
    EXPECT_EQ(seen.copy(), (V{"loaded", "rewarded"}));

    setOverlay(5.0f, 0.1f);
    held->opened.add([&] { seen.note("opened"); });
    held->closed.add([&] { seen.note("closed"); });
    held->show();
    for (int i = 0; i < 12; ++i)
        step();
    EXPECT_EQ(seen.copy(), (V{"loaded", "rewarded", "opened", "closed"}));
    EXPECT_TRUE(seen.allOff(mainThread));
}

namespace {

// A listener whose callbacks take a while, to be forgotten while one runs.
class SlowListener final : public InitializationListener {
public:
    // Atomic because the callback's thread writes it while the test's thread reads it.
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};

    void onInitializationComplete() override {
        started = true;
        // Holds the callback open long enough for forgetListener() to be called in the middle of
        // it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    }
    void onInitializationFailed(InitError, const std::string&) override {}
};

} // namespace

TEST_F(AdsThreadTest, ForgettingAListenerWaitsForItsRunningCallback) {
    auto listener = std::make_unique<SlowListener>();
    secondary.initialize("game-1", false, listener.get());
    // Not step(), which would wait for the callback to end and leave none running to forget.
    tw.frame();
    while (!listener->started)
        std::this_thread::yield();
    secondary.forgetListener(listener.get());
    EXPECT_TRUE(listener->finished) << "forgetListener returned while its callback ran";
    // Deleting the listener is allowed only because forgetListener() has waited; otherwise the
    // callback would write to freed memory.
    listener.reset();
    services.waitForCallbacks();
    EXPECT_TRUE(secondary.isInitialized());
}

TEST_F(AdsThreadTest, SecondaryListenersHearFromAnotherThread) {
    struct Recorder final : LoadListener, ShowListener {
        Seen* seen;
        explicit Recorder(Seen* s) : seen(s) {}
        void onAdLoaded(const std::string& p) override { seen->note("loaded " + p); }
        void onAdFailedToLoad(const std::string& p, LoadError, const std::string&) override {
            seen->note("load failed " + p);
        }
        void onShowFailure(const std::string& p, ShowError, const std::string&) override {
            seen->note("show failed " + p);
        }
        void onShowStart(const std::string& p) override { seen->note("start " + p); }
        void onShowClick(const std::string& p) override { seen->note("click " + p); }
        void onShowComplete(const std::string& p, ShowCompletion c) override {
            seen->note("complete " + p + " " + completionName(c));
        }
    };
    Seen seen;
    Recorder recorder(&seen);
    // Initialising works without a listener; later calls just need it to be finished.
    secondary.initialize("game-1", false, nullptr);
    step();
    setOverlay(5.0f, 0.1f);
    secondary.load("video", &recorder);
    step();
    secondary.show("video", &recorder);
    for (int i = 0; i < 12; ++i)
        step();
    EXPECT_EQ(seen.copy(), (V{"loaded video", "start video", "complete video completed"}));
    EXPECT_TRUE(seen.allOff(mainThread));
}
