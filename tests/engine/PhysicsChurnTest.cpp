/*
 * Throws random changes at a crowd of touching physics objects and checks that the outcome can be
 * repeated. churn builds the scene, makes at most one change per frame, steps the world, and
 * writes query counts, final positions and contact logs into one string. The test runs it in two
 * separate worlds and compares the strings, so the number and order of random draws are part of
 * the result.
 */
#include <sstream>

#include "engine/core/Random.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/PhysicsSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

// A seeded storm of what game code does to physics objects while they touch: moves, turns,
// scales, reparenting, enabling, body type changes, destroying, queries. It must never trip
// the simulation, and two runs must match exactly.
std::string churn(harness::TestWorld& tw) {
    // Entries stay in the list after their objects are destroyed. The Ref then gives null, so pick
    // can return null even when the list is not empty, and that frame makes no change.
    std::vector<Ref<SceneObject>> objects;
    auto pick = [&]() -> SceneObject* {
        if (objects.empty()) return nullptr;
        return objects[static_cast<std::size_t>(Random::range(0, static_cast<int>(objects.size())))]
            .get();
    };
    auto spawn = [&](int i) {
        SceneObject* above = Random::value() < 0.3f ? pick() : nullptr;
        Transform* parent = above ? &above->transform() : nullptr;
        SceneObject& o = tw.object("O" + std::to_string(i), parent);
        // A braced list is evaluated from left to right, so x is drawn before y in both runs.
        o.transform().setPosition({Random::range(-5.0f, 5.0f), Random::range(-5.0f, 5.0f), 0});
        switch (Random::range(0, 3)) {
        case 0:
            o.addComponent<BoxCollider>().setSize({Random::range(0.2f, 2.0f), 1.0f});
            break;
        case 1:
            o.addComponent<CircleCollider>().setRadius(Random::range(0.2f, 1.0f));
            break;
        default:
            o.addComponent<PolygonCollider>().setPoints({{-0.5f, 0}, {0.5f, 0}, {0, 0.8f}});
        }
        o.getComponent<Collider>()->setTrigger(Random::value() < 0.3f);
        if (Random::value() < 0.5f) {
            auto& b = o.addComponent<RigidBody>();
            b.setBodyType(static_cast<RigidBody::BodyType>(Random::range(0, 3)));
            if (Random::value() < 0.3f) o.addComponent<HingeJoint>();
        }
        // The report at the end reads this log without a null check, so each spawned object needs
        // one and no step of the storm may remove it.
        o.addComponent<ContactLog>();
        objects.emplace_back(&o);
    };
    for (int i = 0; i < 30; ++i)
        spawn(i);
    SceneObject& floor = tw.object("Floor");
    floor.transform().setPosition({0, -8, 0});
    floor.addComponent<BoxCollider>().setSize({30, 1});

    std::ostringstream trace;
    for (int frame = 0; frame < 400; ++frame) {
        SceneObject* o = pick();
        if (o) {
            Transform& t = o->transform();
            auto* c = o->getComponent<Collider>();
            auto* b = o->getComponent<RigidBody>();
            switch (Random::range(0, 11)) {
            case 0:
                t.translate({Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), 0});
                break;
            case 1:
                t.setLocalEulerAngles({0, 0, Random::range(0.0f, 360.0f)});
                break;
            case 2:
                t.setLocalScale({Random::range(0.0f, 2.0f), Random::range(0.5f, 2.0f), 1});
                break;
            case 3:
                if (SceneObject* p = Random::value() < 0.5f ? pick() : nullptr) {
                    // Skipped when the picked object already hangs below this one, since the link
                    // would close a loop in the hierarchy.
                    if (!p->transform().isChildOf(t)) t.setParent(&p->transform());
                } else {
                    t.setParent(nullptr);
                }
                break;
            case 4:
                if (c) c->setEnabled(!c->enabled());
                break;
            case 5:
                o->setActive(!o->activeSelf());
                break;
            case 6:
                if (b) b->setBodyType(static_cast<RigidBody::BodyType>(Random::range(0, 3)));
                break;
            case 7:
                if (b) tw->destroy(b);
                break;
            case 8:
                if (Random::value() < 0.3f) tw->destroy(*o);
                break;
            case 9:
                // Numbers from 100 up keep these names apart from O0 to O29 made at the start.
                spawn(100 + frame);
                break;
            default:
                if (c) c->setTrigger(!c->isTrigger());
            }
        }
        tw.frame();
        // Taken each frame, so runs whose counts part for a while and meet again still compare as
        // different.
        trace << Physics::overlapCircle({0, 0}, 3.0f).size() << ' '
              << Physics::raycastAll({-10, 0}, {1, 0}).size() << ';';
    }
    for (auto& ref : objects)
        if (SceneObject* o = ref.get()) {
            const vec3 p = o->transform().position();
            trace << o->name() << '@' << p.x << ',' << p.y;
            for (const auto& h : o->getComponent<ContactLog>()->heard)
                trace << '|' << h;
            trace << '\n';
        }
    return trace.str();
}

} // namespace

TEST(PhysicsChurnTest, ASeededStormRunsCleanAndTheSameTwice) {
    std::string first, second;
    {
        harness::TestWorld tw;
        first = churn(tw);
        // Case 7 of the storm can take the body from an object that keeps its hinge, so messages
        // about a needed RigidBody are let through. Other error lines fail the test.
        for (const auto& line : tw.logs().lines())
            if (line.level == log::Level::Error &&
                line.text.find("needs a RigidBody") == std::string::npos)
                ADD_FAILURE() << line.text;
    }
    {
        harness::TestWorld tw;
        second = churn(tw);
    }
    EXPECT_EQ(first, second);
    // Two runs without contacts would also be equal, so the trace must show at least one trigger
    // entry and one collision.
    EXPECT_NE(first.find("enter"), std::string::npos);
    EXPECT_NE(first.find("hit"), std::string::npos);
}
