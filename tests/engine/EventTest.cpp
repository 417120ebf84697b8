/*
 * Checks how Event keeps and calls its handlers: their order, what removal matches, changes made
 * in the middle of a raise, destroyed components and handlers that throw. Plain Listener objects
 * write what they hear to a shared list, so its order shows the order of the calls. Subscriber is
 * a component, used where the event has to notice that its owner is destroyed or name it in an
 * error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

struct Listener {
    std::string name;
    std::vector<std::string>* out;
    // Needed only by the handlers that change the event while it is being raised, as `other` is
    // for the ones that add or remove somebody else.
    Event<int>* event = nullptr;
    Listener* other = nullptr;

    void hear(int v) { out->push_back(name + std::to_string(v)); }
    void hearAndLeave(int v) {
        hear(v);
        // Removal must name this same method, since a handler is identified by object and method
        // together.
        event->remove(this, &Listener::hearAndLeave);
    }
    void hearAndRemoveOther(int v) {
        hear(v);
        event->remove(other, &Listener::hear);
    }
    void hearAndAdd(int v) {
        hear(v);
        event->add(other, &Listener::hear);
    }
    void fail(int) { throw std::runtime_error("boom from " + name); }
    // Throws something that is not a std::exception, so there is no message to log.
    void failOddly(int) { throw 7; }
};

class Subscriber final : public Behaviour {
    ENGINE_COMPONENT(Subscriber, Behaviour)
    int heard = 0;
    void hear(int) { ++heard; }
    void fail(int) { throw std::runtime_error("stale"); }
};

} // namespace

TEST(EventTest, HandlersRunInSubscriptionOrderAndCompareByIdentity) {
    std::vector<std::string> out;
    Event<int> e;
    Listener a{"a", &out}, b{"b", &out};
    e.add(&a, &Listener::hear);
    e.add(&b, &Listener::hear);
    // The same handler may be added twice and is then called twice.
    e.add(&a, &Listener::hear);
    e.raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1"}));
    // Takes away one of the two equal entries, the later one: a, b, a becomes a, b, as the second
    // raise shows.
    e.remove(&a, &Listener::hear);
    // `b` is subscribed, but with another method, so this matches no entry.
    e.remove(&b, &Listener::hearAndLeave); // absent: nothing happens
    out.clear();
    e.raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a2", "b2"}));
}

TEST(EventTest, ChangingTheListDuringARaiseIsSafe) {
    std::vector<std::string> out;
    Event<int> e;
    Listener self{"self", &out, &e}, killer{"killer", &out, &e}, victim{"victim", &out},
        adder{"adder", &out, &e}, late{"late", &out};
    killer.other = &victim;
    adder.other = &late;
    // The order matters: `killer` must come before `victim` to remove it before its turn, and
    // `adder` adds `late` behind everything already in the list.
    e.add(&self, &Listener::hearAndLeave);
    e.add(&killer, &Listener::hearAndRemoveOther);
    e.add(&victim, &Listener::hear);
    e.add(&adder, &Listener::hearAndAdd);
    e.raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"self1", "killer1", "adder1"}))
        << "a handler removed during the raise is not called; one added waits for the next";
    out.clear();
    adder.other = &victim; // keep the list from growing further with `late`
    e.remove(&adder, &Listener::hearAndAdd);
    // After the first raise the list held killer, adder and late. The adder is gone now, and
    // killer's attempt to remove the absent victim does nothing.
    e.raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"killer2", "late2"}));
}

TEST(EventTest, HandlersOnDestroyedComponentsAreSkipped) {
    harness::TestWorld tw;
    Event<int> e;
    auto& s = tw.object("S").addComponent<Subscriber>();
    e.add(&s, &Subscriber::hear);
    e.raise(1);
    EXPECT_EQ(s.heard, 1);
    EXPECT_TRUE(e.hasHandlers());
    tw->destroyNow(s.object());
    // Nobody called remove: destroying the owner is enough for its handler to stop counting.
    EXPECT_FALSE(e.hasHandlers());
    e.raise(2); // must not touch the destroyed subscriber
}

TEST(EventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    harness::TestWorld tw;
    std::vector<std::string> out;
    Event<int> e;
    Listener a{"a", &out}, b{"b", &out}, c{"c", &out};
    auto& s = tw.object("S").addComponent<Subscriber>();
    e.add(&a, &Listener::hear);
    e.add(&b, &Listener::fail);
    // The same component has a failing handler and a good one, so a failure must not silence the
    // owner's other handlers.
    e.add(&s, &Subscriber::fail);
    e.add(&c, &Listener::failOddly);
    e.add(&s, &Subscriber::hear);
    e.add(&c, &Listener::hear);
    e.raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "c1"}));
    EXPECT_EQ(s.heard, 1);
    EXPECT_TRUE(tw.logs().containsError("event handler failed: boom from b"));
    // For a component the error names its type and its object; for a plain listener it gives only
    // the exception's text.
    EXPECT_TRUE(tw.logs().containsError("event handler of Subscriber on \"S\" failed: stale"));
    EXPECT_TRUE(tw.logs().containsError("event handler failed: unknown exception"));
    e.raise(2); // the throwers stay subscribed
    // One line from each of the two raises.
    EXPECT_EQ(tw.logs().count("boom from b"), 2);
}
