/*
 * A balloon tied to a peg is dragged, dropped, reset, hidden and destroyed, and the tests check
 * where it ends up and whether its thread keeps up. The fixture writes the thread template and
 * places the peg first; a test then builds its balloon and lets a frame pass before it reads the
 * thread. Letting go is done either with a real touch drag or by moving the item by hand and
 * calling InteractedWith. The thread is an object of its own outside the item, which is why its
 * following, hiding and dying are tested apart. The last tests cover the scene contract and an
 * item loaded from scene text.
 */
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/ThreadRenderer.h"
#include "tests/game/interaction/EffectsFixture.h"

using namespace parktest;
using park::AttacherObjects;
using park::PlacingObjectData;
using park::ThreadRenderer;

namespace {

// Writes down the points its area announces.
class PlacedEar final : public Behaviour {
    ENGINE_COMPONENT(PlacedEar, Behaviour)

    std::vector<std::string> heard;
    void placed(Transform& point) { heard.push_back(point.object().name()); }
};

// A balloon tied to a peg: the thread runs from the peg to the knot under the balloon.
struct AttacherObjectsTest : EffectsTest {
    SceneObject* peg = nullptr;

    AttacherObjectsTest() {
        // The balloon refers to its thread by template name, so the file has to be there before a
        // balloon looks for it.
        writeThread();
        peg = &at("Peg", {-3, -4});
    }

    AttacherObjects& balloon(vec2 where, Transform* parent = nullptr,
                             const std::string& thread = "Thread") {
        SceneObject& o = at("Balloon", where, parent);
        // Scaled before the knot is added, because the knot is placed in world space, 0.3 below
        // the centre. Scaling the parent afterwards would draw it up to 0.18. A scale other than 1
        // also lets the tests see whether the size is restored.
        o.transform().setLocalScale(vec3(0.6f));
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSpriteByName("Box");
        r.setSortingOrder(5);
        o.addComponent<BoxCollider>().setSize({1, 1});
        SceneObject& knot = at("Knot", where + vec2(0, -0.3f), &o.transform());
        return GameWorld::inactive<AttacherObjects>(o, [&](AttacherObjects& a) {
            a.startingStaticPoint = &peg->transform();
            a.endingMovingPoint = &knot.transform();
            // The name is a parameter so that a test can ask for a template that does not exist.
            a.ThreadPrefab.name = thread;
            // The alpha of 0.3 is there to be overruled: the drawn line is expected to have alpha
            // 1.
            a.threadColor = {1.0f, 0.2f, 0.2f, 0.3f};
            a.threadWidth = 0.08f;
        });
    }

    static LineRenderer& line(AttacherObjects& a) {
        return *a.thread()->object().getComponent<LineRenderer>();
    }
    // Read afresh on each call, so a comparison uses the place of the knot now and not where it
    // was before a drag.
    static vec3 knot(AttacherObjects& a) { return a.endingMovingPoint->position(); }
    // Compares x and y only; a difference in z goes unnoticed.
    static void expectNear(vec3 a, vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
};

} // namespace

TEST_F(AttacherObjectsTest, TheThreadRunsFromThePegToTheItemAndFollowsItWhileDragged) {
    AttacherObjects& b = balloon({-3, 0});
    tw.frame();
    ASSERT_NE(b.thread(), nullptr);
    SceneObject& thread = b.thread()->object();
    // With no parent the thread takes on neither the movement nor the 0.6 scale of the balloon, so
    // its end has to be brought along by other means.
    EXPECT_EQ(thread.transform().parent(), nullptr);
    EXPECT_TRUE(thread.activeInHierarchy());
    ASSERT_NE(thread.getComponent<LineRenderer>(), nullptr);
    LineRenderer& l = line(b);
    EXPECT_EQ(l.startColor, vec4(1.0f, 0.2f, 0.2f, 1.0f)); // opaque whatever the alpha
    EXPECT_EQ(l.endColor, l.startColor);
    EXPECT_FLOAT_EQ(l.startWidth, 0.08f);
    EXPECT_FLOAT_EQ(l.endWidth, 0.08f);
    // The three points come from the template: the first is laid on the peg, the last on the knot,
    // and the middle keeps its own place.
    ASSERT_EQ(l.points.size(), 3u);
    expectNear(l.points.front(), pos(*peg));
    expectNear(l.points.back(), knot(b));
    expectNear(l.points[1], {0, -1, 0}); // the middle hangs where the thread puts it

    tw.touchDown(0, px({-3, 0}));
    tw.frame();
    for (vec2 to : {vec2(0, -1), vec2(2, -3)}) {
        tw.touchMove(0, px(to));
        // One frame per move is all the line gets: its end must reach the knot in the same frame
        // as the item moves, not one later.
        tw.frame();
        EXPECT_NEAR(pos(b.object()).x, to.x, 1e-3f);
        expectNear(l.points.back(), knot(b));
        expectNear(l.points.front(), pos(*peg));
    }
}

TEST_F(AttacherObjectsTest, DroppedOutsideItsAreasItSlidesHomeOnItsStringEvenOverGround) {
    // The parent gives the way home something more to restore, since a dropped item must hang
    // under the hook again and not just lie at the old spot.
    SceneObject& hook = at("Hook", {-3, 1});
    AttacherObjects& b = balloon({-3, 0}, &hook.transform());
    ground("Floor", {2, -3}, {10, 1}); // a plain item would stay on it
    tw.frame();
    // Kept relative to the hook, here one unit below it, and compared with local positions later
    // on.
    const vec3 home = b.transform().localPosition();

    drag({-3, 0}, {2, -2.8f});
    tw.seconds(0.1); // the release resolves
    // Parent, scale, order and layer are back at once, 0.1 seconds after the release, while the
    // position is still on its way: moving at 0.22 seconds, home by 0.37.
    EXPECT_EQ(b.transform().parent(), &hook.transform());
    EXPECT_EQ(b.transform().localScale(), vec3(0.6f));
    EXPECT_EQ(order(b.object()), 5);
    EXPECT_EQ(layer(b.object()), "Default");
    tw.seconds(0.12);
    const vec3 midway = b.transform().localPosition();
    EXPECT_GT(glm::distance(midway, home), 0.05f); // still sliding
    tw.seconds(0.15);
    expectNear(b.transform().localPosition(), home);
    // Still tied to the peg, the end at the item.
    expectNear(line(b).points.front(), pos(*peg));
    expectNear(line(b).points.back(), knot(b));
}

TEST_F(AttacherObjectsTest, ResetByThePanelGoesHomeAndLeavesTheDragFlagAsItIs) {
    AttacherObjects& b = balloon({-3, 0});
    tw.frame();
    // Position, scale and rotation are all disturbed, so the reset has to bring back each of them.
    b.transform().setPosition({1, 1, 0});
    b.transform().setLocalScale(vec3(1.0f));
    b.transform().setLocalEulerAngles({0, 0, 30});
    // Set to false so that a reset which switched dragging back on would be caught at the end.
    b.isAllowToDrag = false;
    b.ResetAttacherObject();
    tw.seconds(0.3);
    expectNear(pos(b.object()), {-3, 0, 0});
    EXPECT_EQ(b.transform().localScale(), vec3(0.6f));
    EXPECT_NEAR(b.transform().localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(b.isAllowToDrag);
}

TEST_F(AttacherObjectsTest, AnItemRemovedOnItsWayHomeTakesItsThreadAndEndsQuietly) {
    AttacherObjects& b = balloon({-3, 0});
    tw.frame();
    // A Ref turns false once its object is destroyed, so the thread can be asked about after its
    // death without touching it.
    Ref<ThreadRenderer> thread = b.thread();
    drag({-3, 0}, {3, 3});
    tw.seconds(0.15); // let go, sliding home
    // Makes sure the slide is still running; otherwise the removal would come too late to test
    // anything.
    ASSERT_TRUE(engine::tween::isTweening(b.object()));
    tw->destroyNow(b.object());
    // Longer than the slide takes, so a tween still working on the destroyed item would have had
    // time to log an error.
    tw.seconds(0.5);
    EXPECT_FALSE(thread);
    EXPECT_EQ(park::ItemMover::selectedItem.get(), nullptr);
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(AttacherObjectsTest, WhereItLandsWhenLetGo) {
    enum Where { OnPoint, InArea, Home };
    struct Case {
        const char* name;
        int points;
        // Whether the item has the tray among the areas it may use.
        bool listed;
        bool allTaken;
        bool areaEnabled;
        Where expected;
    };
    const Case cases[] = {
        {"the nearest free point", 2, true, false, true, OnPoint},
        {"an area without points", 0, true, false, true, InArea},
        {"an area that is switched off still takes it", 2, true, false, false, OnPoint},
        {"every point taken", 2, true, true, true, Home},
        {"an area it may not use", 2, false, false, true, Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacingObjectData& tray = area("Tray", {2, 1}, {3, 1}, c.points); // points at 1.5, 2.5
        tray.sortingOrderOfPlacingObject = 40;
        tray.arrayOfObjectPlacedSounds = {"place"};
        auto& ear = tw.object("Ear").addComponent<PlacedEar>();
        // Subscribed in each case, so that the slide to a point can be shown to announce nothing.
        tray.OnObjectPlaced.add(&ear, &PlacedEar::placed);
        AttacherObjects& b = balloon({-3, 0});
        if (c.listed) allow(b, {&tray});
        tw.frame();
        // A point counts as taken once it has a child, so one object is hung under each.
        if (c.allTaken)
            for (auto& p : tray.arrayOfPoints)
                tw.object("Taken", p.get());
        tray.setEnabled(c.areaEnabled);
        // The list of sounds grows from case to case, so the check below is for one more than
        // before.
        const std::size_t soundsBefore = played().size();

        // Inside the tray, which spans x 0.5 to 3.5 and y 0.5 to 1.5. The point at 2.5 is 0.1 away
        // sideways and the one at 1.5 is 0.9 away, so the second point must win.
        b.transform().setPosition({2.4f, 1.1f, 0});
        // Stands in for letting go, with no finger involved.
        b.InteractedWith();
        tw.seconds(0.3);

        switch (c.expected) {
        case OnPoint:
            EXPECT_EQ(b.transform().parent(), tray.arrayOfPoints[1].get());
            expectNear(pos(b.object()), {2.5f, 1, 0});
            EXPECT_TRUE(ear.heard.empty()); // the slide announces nothing
            break;
        case InArea:
            EXPECT_EQ(b.transform().parent(), &tray.transform());
            expectNear(pos(b.object()), {2.4f, 1.1f, 0}); // lies where it was let go
            break;
        case Home:
            // This balloon was built without a parent, so home means having none again.
            EXPECT_EQ(b.transform().parent(), nullptr);
            expectNear(pos(b.object()), {-3, 0, 0});
            EXPECT_EQ(order(b.object()), 5);
            break;
        }
        if (c.expected != Home) {
            EXPECT_EQ(b.transform().localScale(), vec3(0.6f));
            EXPECT_EQ(order(b.object()), 40);
            EXPECT_EQ(played().size(), soundsBefore + 1);
            EXPECT_EQ(played().back(), "place");
            EXPECT_TRUE(tw.logs().contains("Object is dragged inside an area"));
        }
        // Item, tray and ear go before the next case, or an old tray at the same place could take
        // the next balloon.
        tw->destroyNow(b.object());
        tw->destroyNow(tray.object());
        tw->destroyNow(ear.object());
        tw.frame();
    }
}

TEST_F(AttacherObjectsTest, TheThreadLivesHidesAndDiesWithItsItem) {
    AttacherObjects& b = balloon({-3, 0});
    tw.frame();
    Ref<ThreadRenderer> thread = b.thread();
    ASSERT_TRUE(thread);

    b.object().setActive(false);
    // Checked with no frame in between: the thread must hide together with the item.
    EXPECT_FALSE(thread->object().activeSelf());
    // Moved while hidden, so the line has to catch up after the return, with its end at (0, 1.7).
    b.transform().setPosition({0, 2, 0});
    b.object().setActive(true);
    tw.frame();
    EXPECT_EQ(b.thread(), thread.get()); // the same thread, not a second one
    EXPECT_TRUE(thread->object().activeSelf());
    expectNear(line(b).points.back(), knot(b));

    // Uses destroy, not destroyNow, and so gives the removal two frames to reach the thread.
    tw->destroy(b.object());
    tw.frame();
    tw.frame();
    EXPECT_FALSE(thread);
}

TEST_F(AttacherObjectsTest, WithoutItsThreadTemplateTheItemStillGoesHome) {
    AttacherObjects& b = balloon({-3, 0}, nullptr, "NoSuchThread");
    tw.frame();
    EXPECT_EQ(b.thread(), nullptr);
    EXPECT_TRUE(tw.logs().contains("no thread template"));
    drag({-3, 0}, {3, 3});
    tw.seconds(0.5);
    expectNear(pos(b.object()), {-3, 0, 0});
}

TEST_F(AttacherObjectsTest, TheContractAsksForTheSpriteTheEndsAndAThreadThatCanBeDrawn) {
    // This template has neither a LineRenderer nor points, which is why its case expects two
    // complaints.
    writeTemplate("Bare", R"({ "name": "Bare", "components": [{ "type": "ThreadRenderer" }] })");
    struct Case {
        const char* name;
        std::string thread;
        bool sprite;
        bool ends;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"all there", "Thread", true, true, {}},
        {"no sprite", "Thread", false, true, {"SpriteRenderer"}},
        {"no ends", "Thread", true, false, {"\"startingStaticPoint\"", "\"endingMovingPoint\""}},
        {"no template", "", true, true, {"\"ThreadPrefab\""}},
        {"a template that cannot draw", "Bare", true, true, {"LineRenderer", "chain of points"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = tw.object("Kite");
        // Switched off while it is put together, since some cases leave out parts the item needs
        // to run.
        o.setActive(false);
        o.addComponent<BoxCollider>();
        if (c.sprite) o.addComponent<SpriteRenderer>();
        auto& a = o.addComponent<AttacherObjects>();
        a.ThreadPrefab.name = c.thread;
        if (c.ends) {
            a.startingStaticPoint = &peg->transform();
            // Both ends may be the same peg, because the contract asks only that they are set.
            a.endingMovingPoint = &peg->transform();
        }
        const auto lines = needs(o);
        // The count catches complaints too many; the loop after it catches missing ones, in
        // whatever order they come.
        EXPECT_EQ(lines.size(), c.expected.size());
        for (const auto& part : c.expected)
            EXPECT_TRUE(mentions(lines, part)) << part;
        tw->destroyNow(o);
    }
}

TEST_F(AttacherObjectsTest, AnAuthoredThreadItemMeetsItsContractAndIsTiedOnceInTheScene) {
    SceneLoader loader(tw.world());
    // Tail lies 0.5 below Kite in local space. With Kite at (4, 1) the thread must end at (4,
    // 0.5), and it starts at Post.
    const auto roots = loader.loadText(R"({"objects": [
        { "name": "Post", "position": [4, -4, 0] },
        { "name": "Kite", "position": [4, 1, 0], "components": [
            { "type": "SpriteRenderer", "sprite": "Box" },
            { "type": "BoxCollider", "size": [1, 1] },
            { "type": "AttacherObjects", "startingStaticPoint": "@/Post",
              "endingMovingPoint": "@/Kite/Tail", "ThreadPrefab": "Thread",
              "threadColor": "#3366ff", "threadWidth": 0.04 } ],
          "children": [ { "name": "Tail", "position": [0, -0.5, 0] } ] } ]})",
                                       "kite.json", tw->stagingRoot());
    // The message is built only when the check fails, so taking the first issue does not read from
    // an empty list.
    ASSERT_TRUE(loader.ok()) << loader.issues()[0].text();
    for (const LoadIssue& i : checkContracts("kite.json", roots))
        ADD_FAILURE() << i.text();
    // The contracts are checked while the objects are still under the staging root; only then do
    // they join the active scene, where the next frame ties the thread.
    for (SceneObject* r : roots)
        tw->moveToActiveScene(*r);
    tw.frame();
    // The roots keep the order of the text, so index 1 is Kite.
    auto* kite = roots[1]->getComponent<AttacherObjects>();
    ASSERT_NE(kite->thread(), nullptr);
    expectNear(line(*kite).points.front(), {4, -4, 0});
    expectNear(line(*kite).points.back(), {4, 0.5f, 0});
    EXPECT_FLOAT_EQ(line(*kite).startWidth, 0.04f);
}
