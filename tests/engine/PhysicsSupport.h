/*
 * Gives physics tests a world, short builders for colliders and a way to compare results by name.
 * A test places colliders through the fixture, adds a log to an object to hear its contacts, then
 * checks plain string lists. The builders go through one placing function, so parenting and
 * position work alike for both shapes.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {

using namespace engine;

// Writes every contact hook it hears as "<hook> <other object>".
class ContactLog final : public Behaviour {
    ENGINE_COMPONENT(ContactLog, Behaviour)

    std::vector<std::string> heard;

    void onCollisionBegin(Collider& other) override { heard.push_back("hit " + other.name()); }
    void onTriggerBegin(Collider& other) override { heard.push_back("enter " + other.name()); }
    void onTriggerEnd(Collider& other) override { heard.push_back("exit " + other.name()); }
};

struct PhysicsTest : ::testing::Test {
    harness::TestWorld tw;

    // The position is local: with a parent at (1, 0), asking for (2, 0) puts an unscaled,
    // unrotated child at x = 3. Z is 0.
    SceneObject& at(const std::string& name, vec2 position, Transform* parent = nullptr) {
        SceneObject& o = tw.object(name, parent);
        o.transform().setLocalPosition(vec3(position, 0.0f));
        return o;
    }
    BoxCollider& box(const std::string& name, vec2 position, vec2 size,
                     Transform* parent = nullptr) {
        auto& c = at(name, position, parent).addComponent<BoxCollider>();
        c.setSize(size);
        return c;
    }
    CircleCollider& circle(const std::string& name, vec2 position, float radius,
                           Transform* parent = nullptr) {
        auto& c = at(name, position, parent).addComponent<CircleCollider>();
        c.setRadius(radius);
        return c;
    }
    // Order and duplicates are kept, so a test can check the sequence of results as well as their
    // content.
    static std::vector<std::string> names(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (const Collider* c : found)
            out.push_back(c->name());
        return out;
    }
    static std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits)
            out.push_back(h.collider->name());
        return out;
    }
};

using Names = std::vector<std::string>;

} // namespace enginetest
