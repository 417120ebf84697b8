/*
 * Builds small object trees in a test world, clones them with instantiate and compares the clone
 * with its source. Holder carries plain values, a vector and several kinds of reference, and its
 * describe function lists the fields that a clone receives. References to something inside the
 * cloned tree must point to the matching clone, while references to anything outside it must stay
 * as they are. The last test reads the same field list through the type information.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class Holder final : public Behaviour {
    ENGINE_COMPONENT(Holder, Behaviour)

    int count = 3;
    std::string label = "cup";
    std::vector<float> weights;
    Ref<SceneObject> target;
    Ref<Transform> point;
    Ref<Holder> buddy;
    std::vector<Ref<SceneObject>> items;
    int runtimeOnly = 0; // not a setting: not copied

    // Hands the visitor a name and a member pointer for each field. A field that isn't listed here
    // stays at its default in a clone, as runtimeOnly does.
    template <class V>
    static void describe(V& v) {
        v("count", &Holder::count);
        v("label", &Holder::label);
        v("weights", &Holder::weights);
        v("target", &Holder::target);
        v("point", &Holder::point);
        v("buddy", &Holder::buddy);
        v("items", &Holder::items);
    }
};

// Has no describe of its own, so lookup finds the one from Behaviour. The type information test
// relies on this to show that inherited fields are counted once.
class Derived final : public Behaviour {
    ENGINE_COMPONENT(Derived, Behaviour)
};

} // namespace

TEST(InstantiateTest, CopiesSettingsAndRemapsReferencesInsideTheCopy) {
    harness::TestWorld tw;
    SceneObject& outside = tw.object("Outside");
    SceneObject& root = tw.object("Shelf");
    root.setTag("Furniture");
    root.transform().setLocalPosition({2, 1, 0});
    SceneObject& point = tw.object("Point", &root.transform());
    SceneObject& cup = tw.object("Cup", &point.transform());
    cup.setActive(false);

    auto& h = root.addComponent<Holder>();
    auto& cupHolder = cup.addComponent<Holder>();
    h.count = 7;
    h.label = "plate";
    h.weights = {1.5f, 2.5f};
    h.target = Ref<SceneObject>(outside);
    h.point = Ref<Transform>(point.transform());
    h.buddy = Ref<Holder>(cupHolder);
    // One entry inside the cloned tree and one outside, so a single list has to be remapped
    // element by element.
    h.items = {Ref<SceneObject>(cup), Ref<SceneObject>(outside)};
    // Differs from the default of 0, so finding 0 in the clone proves that the value wasn't
    // copied.
    h.runtimeOnly = 9;
    h.setEnabled(false);

    SceneObject& copy = tw->instantiate(root);
    auto* hc = copy.getComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(copy.name(), "Shelf(Clone)");
    EXPECT_EQ(copy.tag(), "Furniture");
    EXPECT_EQ(copy.transform().position(), vec3(2, 1, 0));
    EXPECT_EQ(hc->count, 7);
    EXPECT_EQ(hc->label, "plate");
    EXPECT_EQ(hc->weights, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(hc->runtimeOnly, 0);
    EXPECT_FALSE(hc->enabled());

    Transform* pointCopy = copy.transform().find("Point");
    ASSERT_NE(pointCopy, nullptr);
    SceneObject& cupCopy = pointCopy->find("Cup")->object();
    EXPECT_EQ(cupCopy.name(), "Cup") << "only the copied root is renamed";
    EXPECT_FALSE(cupCopy.activeSelf());
    EXPECT_EQ(hc->target.get(), &outside) << "outside references stay";
    EXPECT_EQ(hc->point.get(), pointCopy);
    EXPECT_EQ(hc->buddy.get(), cupCopy.getComponent<Holder>());
    ASSERT_EQ(hc->items.size(), 2u);
    EXPECT_EQ(hc->items[0].get(), &cupCopy);
    EXPECT_EQ(hc->items[1].get(), &outside);
}

TEST(InstantiateTest, UnderAParentKeepsLocalValuesAndDeadReferencesStayDead) {
    harness::TestWorld tw;
    SceneObject& parent = tw.object("Basket");
    parent.transform().setLocalPosition({10, 0, 0});
    SceneObject& gone = tw.object("Gone");
    SceneObject& item = tw.object("Apple");
    item.transform().setLocalPosition({1, 2, 0});
    auto& h = item.addComponent<Holder>();
    h.target = Ref<SceneObject>(gone);
    // Destroyed before the clone is made, so the source already holds a dead handle when its
    // fields are copied.
    tw->destroyNow(gone);
    SceneObject& copy = tw->instantiate(item, &parent.transform());
    // The local position (1, 2, 0) is kept under a parent at (10, 0, 0), which gives (11, 2, 0) in
    // the world.
    EXPECT_EQ(copy.transform().position(), vec3(11, 2, 0));
    EXPECT_FALSE(copy.getComponent<Holder>()->target);
}

TEST(InstantiateTest, TypeInformationListsBaseFieldsFirst) {
    const TypeInfo& t = typeInfoOf<Holder>();
    EXPECT_EQ(t.name, "Holder");
    ASSERT_GE(t.fields.size(), 2u);
    // The field of the base class comes before count, the first one that Holder describes.
    EXPECT_EQ(t.fields[0].name, "enabled");
    EXPECT_EQ(t.fields[1].name, "count");
    EXPECT_TRUE(t.isA(typeInfoOf<Behaviour>()));
    EXPECT_FALSE(typeInfoOf<Derived>().isA(t));
    EXPECT_EQ(typeInfoOf<Derived>().fields.size(), 1u) << "an inherited describe adds nothing";
}
