/*
 * Checks that components take effect when a setting is written directly into a member and
 * onSettingsApplied() follows, with no setter involved. A collider and a body are changed this way
 * in a live world, then judged by overlap queries and by whether the body falls. Tally records the
 * same call while a scene is loaded and then instantiated.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/PhysicsSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

// Counts the times its settings were applied, and whether its reference was resolved by then.
class Tally final : public Behaviour {
    ENGINE_COMPONENT(Tally, Behaviour)

    Ref<SceneObject> other;
    int applied = 0;
    bool sawOther = false;

    void onSettingsApplied() override {
        ++applied;
        sawOther = other != nullptr;
    }
    // Only other is described as a setting. The two recording members stay out, so they reflect
    // calls made and not loaded values.
    template <class V>
    static void describe(V& v) {
        v("other", &Tally::other);
    }
};

struct SettingsAppliedTest : PhysicsTest {
    SettingsAppliedTest() { Registry::add<Tally>(); }

    // Writes one setting as a restore does: straight into the member, then tells the component.
    template <class X>
    static void write(Component& c, const char* field, X value) {
        X* member = c.typeInfo().field(field)->as<X>(c);
        // A fatal assertion leaves only write(), so the calling test still runs on after it.
        ASSERT_NE(member, nullptr) << field;
        *member = value;
        c.onSettingsApplied();
    }
};

} // namespace

TEST_F(SettingsAppliedTest, ALiveColliderTakesSettingsWrittenBehindItsSetters) {
    BoxCollider& crate = box("Crate", {0, 0}, {1, 1});
    ASSERT_EQ(names(Physics::overlapPointAll({0, 0})), Names{"Crate"});

    write(crate, "offset", vec2(5, 0));
    EXPECT_TRUE(Physics::overlapPointAll({0, 0}).empty());
    EXPECT_EQ(names(Physics::overlapPointAll({5, 0})), Names{"Crate"});

    write(crate, "size", vec2(3, 1));
    // Width 3 around offset 5 spans 3.5 to 6.5, so 6.4 hits; the earlier width of 1 ended at 5.5.
    EXPECT_EQ(names(Physics::overlapPointAll({6.4f, 0})), Names{"Crate"});
}

TEST_F(SettingsAppliedTest, ALiveBodyTakesItsBodyTypeWrittenBehindItsSetter) {
    BoxCollider& crate = box("Crate", {0, 0}, {1, 1});
    auto& body = crate.object().addComponent<RigidBody>();
    write(body, "bodyType", RigidBody::BodyType::Static);
    for (int i = 0; i < 30; ++i)
        tw.frame();
    EXPECT_FLOAT_EQ(crate.transform().position().y, 0.0f);
    write(body, "bodyType", RigidBody::BodyType::Dynamic);
    for (int i = 0; i < 30; ++i)
        tw.frame();
    EXPECT_LT(crate.transform().position().y, -0.5f);
}

TEST_F(SettingsAppliedTest, LoadingAndCopyingApplySettingsOnceWithReferencesResolved) {
    SceneLoader loader(tw.world());
    // A refers to B, which stands later in the text, so the reference can resolve only once both
    // objects exist.
    auto roots = loader.loadText(R"({"objects": [
        {"name": "A", "components": [{"type": "Tally", "other": "@/B"}]},
        {"name": "B"}]})",
                                 "tally.json", tw->stagingRoot());
    ASSERT_TRUE(loader.ok());
    const Tally* loaded = roots[0]->getComponent<Tally>();
    EXPECT_EQ(loaded->applied, 1);
    EXPECT_TRUE(loaded->sawOther);

    const Tally* copy = tw->instantiate(*roots[0]).getComponent<Tally>();
    EXPECT_EQ(copy->applied, 1);
    EXPECT_TRUE(copy->sawOther);
}
