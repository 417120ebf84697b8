/*
 * Checks that the needs components declare in their contract functions are reported as readable
 * problems when a scene does not meet them. Scene text is loaded under the staging root, the
 * resulting roots go to checkContracts, and the texts it returns are compared in full, order
 * included. The last test goes through SceneManager instead, with a check of its own added for the
 * whole scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/SceneFixture.h"

using namespace engine;

namespace {

class Flag final : public Behaviour {
    ENGINE_COMPONENT(Flag, Behaviour)
};

// Looks up the tower's flag by name and is reached through a scene instance.
class Lookout : public Behaviour {
    ENGINE_COMPONENT(Lookout, Behaviour)

    static void contract(const Lookout&, SceneContract& need) {
        // Both needs concern the scene as a whole. A Keeper counts as a Lookout here, so a scene
        // with one Keeper and no plain Lookout meets the first.
        need.single<Lookout>();
        need.object<Flag>("Tower");
    }
};

// Walks two children, besides what a lookout needs.
class Keeper final : public Lookout {
    ENGINE_COMPONENT(Keeper, Lookout)

    Ref<SceneObject> gate;

    static void contract(const Keeper& self, SceneContract& need) {
        // States just what Keeper adds; the needs of Lookout are gathered without a call to them
        // here. The last argument ends up in brackets in the problem text.
        need.children(self.object(), 2, "its two lamps");
        // Looks at the loaded value, which is why a contract is given the component and not merely
        // its type.
        need.set(self.gate, "gate");
    }
    template <class V>
    static void describe(V& v) {
        v("gate", &Keeper::gate);
    }
};

struct SceneContractTest : ::testing::Test {
    SceneContractTest() {
        // Scene text names components by type, so the types must be registered before the first
        // load.
        Registry::add<Flag>();
        Registry::add<Lookout>();
        Registry::add<Keeper>();
    }
    std::vector<std::string> problems(const char* scene) {
        SceneLoader loader(tw.world());
        auto roots = loader.loadText(scene, "yard.json", tw->stagingRoot());
        // A scene that fails to load is reported here, apart from any contract problem.
        EXPECT_TRUE(loader.ok()) << (loader.ok() ? "" : loader.issues()[0].text());
        std::vector<std::string> out;
        for (const auto& i : checkContracts("Yard", roots))
            out.push_back(i.text());
        // The problems are already plain strings, so the objects can go and leave nothing behind
        // for a later load.
        for (SceneObject* r : roots)
            tw->destroyNow(r);
        return out;
    }
    harness::TestWorld tw;
};

TEST_F(SceneContractTest, ASceneThatMeetsEveryNeedHasNoProblems) {
    // The inactive tower still satisfies both the lookup and the gate reference, and two lamps of
    // the same name count as two children.
    EXPECT_EQ(problems(R"({"objects": [
        {"name": "Tower", "active": false, "components": [{"type": "Flag"}]},
        {"name": "Keeper", "components": [{"type": "Keeper", "gate": "@/Tower"}],
         "children": [{"name": "Lamp"}, {"name": "Lamp"}]}]})"),
              std::vector<std::string>{});
}

TEST_F(SceneContractTest, NeedsOfTheSceneAreOneLineEachNamingEveryTypeThatHasThem) {
    // The tower has no flag; two lookouts share one instance.
    EXPECT_EQ(problems(R"({"objects": [
        {"name": "Tower"},
        {"name": "North", "components": [{"type": "Lookout"}]},
        {"name": "South", "components": [{"type": "Lookout"}]}]})"),
              (std::vector<std::string>{
                  "scene \"Yard\": needs one Lookout, not 2 (looked up by Lookout)",
                  "scene \"Yard\": needs an object \"Tower\" with a Flag (looked up by Lookout)"}));
}

TEST_F(SceneContractTest, NeedsOfAnObjectNameItsPathAndRunWithTheBaseTypesNeeds) {
    // One lamp of two and no gate give two object problems, listed after the one for the scene.
    EXPECT_EQ(problems(R"({"objects": [
        {"name": "Walls", "children": [
          {"name": "Keeper", "components": [{"type": "Keeper"}], "children": [{"name": "Lamp"}]}]}]})"),
              (std::vector<std::string>{
                  "scene \"Yard\": needs an object \"Tower\" with a Flag (looked up by Keeper)",
                  "scene \"Yard\": object \"Walls/Keeper\": Keeper needs 2 children (its two "
                  "lamps), has 1",
                  "scene \"Yard\": object \"Walls/Keeper\": Keeper needs its setting \"gate\" "
                  "set"}));
}

TEST_F(SceneContractTest, TheSceneCheckJudgesContractsOnlyOnASceneThatLoads) {
    enginetest::useFixtureContent();
    auto& scenes = tw->module<SceneManager>();
    scenes.setBuildList({"Yard"}, "Yard");
    const auto dir = Content::scenes();
    // The fixture yard has no lookout: a check added for the whole scene still runs.
    int ran = 0;
    SceneManager::addCheck([&ran](const std::string& scene, const std::vector<SceneObject*>& roots,
                                  std::vector<LoadIssue>& issues) {
        ++ran;
        // The issue is added just when roots were handed over, so finding it also shows that the
        // check received loaded objects.
        if (!roots.empty()) issues.push_back({"scene \"" + scene + "\"", "", "", "checked"});
    });
    const auto issues = scenes.check("Yard");
    EXPECT_EQ(ran, 1);
    ASSERT_FALSE(issues.empty());
    // Being last, it was appended after whatever the manager had found before.
    EXPECT_EQ(issues.back().message, "checked");
}

} // namespace
