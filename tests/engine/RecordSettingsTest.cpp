/*
 * Checks component settings that are lists of records: reading them from scene text, writing them
 * back, copying them with their object, and reporting bad input. The fixture registers a component
 * holding such a list, and its loader wraps a test's JSON list in a small scene. The tests then
 * look at the loaded records or at the loader's issues.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/SceneFixture.h"

using namespace engine;

namespace {

// A plain record kept in a list setting, with a field of each kind that needs care.
struct Cue {
    std::string name;
    std::string sprite;
    float level = 0.5f;
    bool loop = false;
    Ref<SceneObject> target;

    // Lists the fields for whatever visitor is passed in. The third argument adds a check on
    // loading: a sprite must be known, and a level must lie within 0 to 1.
    template <class V>
    static void describe(V& v) {
        v("name", &Cue::name);
        v("sprite", &Cue::sprite, AssetKind::Sprite);
        v("level", &Cue::level, Range{0.0, 1.0});
        v("loop", &Cue::loop);
        v("target", &Cue::target);
    }
};

class Playlist final : public Behaviour {
    ENGINE_COMPONENT(Playlist, Behaviour)

    std::vector<Cue> cues;

    template <class V>
    static void describe(V& v) {
        v("cues", &Playlist::cues);
    }
};

struct RecordSettingsTest : ::testing::Test {
    void SetUp() override {
        enginetest::useFixtureContent();
        // The scene text names the component by its type, "Playlist", so it has to be registered
        // before anything is loaded.
        Registry::add<Playlist>();
    }

    // Loads one object "List" carrying a Playlist with `cues`, beside an object "Other".
    std::vector<SceneObject*> load(SceneLoader& loader, const std::string& cues) {
        // The list text is pasted in unchanged, so it must be valid JSON. "Other" becomes root 0
        // and "List" root 1, and the tests rely on that order.
        return loader.loadText(
            R"({"objects": [{"name": "Other"}, {"name": "List", "children": [{"name": "Inner"}],
                "components": [{"type": "Playlist", "cues": )" +
                cues + "}]}]}",
            "inline", tw->stagingRoot());
    }

    harness::TestWorld tw;
};

} // namespace

TEST_F(RecordSettingsTest, RecordsReadByNameKeepDefaultsAndWriteBackTheSame) {
    SceneLoader loader(tw.world());
    const auto roots = load(loader, R"([
        {"name": "a", "sprite": "cup", "level": 1, "loop": true, "target": "@/List/Inner"},
        {"name": "b"}])");
    // Stops here with the first issue's text, since the checks below would use roots that may not
    // have loaded.
    ASSERT_TRUE(loader.ok()) << loader.issues().front().text();
    SceneObject& list = *roots.at(1);
    const auto& cues = list.getComponent<Playlist>()->cues;
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].name, "a");
    EXPECT_EQ(cues[0].sprite, "cup");
    EXPECT_EQ(cues[0].level, 1.0f);
    EXPECT_TRUE(cues[0].loop);
    EXPECT_EQ(cues[0].target.get(), &list.transform().child(0)->object());
    EXPECT_EQ(cues[1].name, "b");
    EXPECT_EQ(cues[1].level, 0.5f) << "a field left out keeps its default";
    EXPECT_FALSE(cues[1].loop);
    EXPECT_FALSE(cues[1].target);

    const FieldInfo* field = typeInfoOf<Playlist>().field("cues");
    ASSERT_NE(field, nullptr);
    // Writes through the field's type information, given the address of the list inside this
    // component, so no code specific to the record is needed.
    const Json written = field->ops->write(field->address(*list.getComponent<Playlist>()));
    EXPECT_EQ(written[0]["target"], referenceText(cues[0].target.get()));
    // Defaults are written out too: the second record was read from a name alone, yet all five
    // fields come back, with null for the unset target.
    EXPECT_EQ(written[1], Json::parse(R"({"name": "b", "sprite": "", "level": 0.5, "loop": false,
                                          "target": null})"));
}

TEST_F(RecordSettingsTest, ACopyPointsItsRecordsIntoTheCopyAndLeavesOutsideTargetsAlone) {
    SceneLoader loader(tw.world());
    const auto roots = load(loader, R"([{"target": "@/List/Inner"}, {"target": "@/Other"}])");
    ASSERT_TRUE(loader.ok()) << loader.issues().front().text();
    // "Inner" lies under the copied object and "Other" outside it, so the first reference must
    // move to the copy's own child while the second stays.
    SceneObject& copy = tw->instantiate(*roots.at(1));
    const auto& cues = copy.getComponent<Playlist>()->cues;
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].target.get(), &copy.transform().child(0)->object());
    EXPECT_EQ(cues[1].target.get(), roots.at(0));
}

// One bad list, the exact field path expected in the issue, and a piece of its message.
struct BadRecord {
    const char* cues;
    const char* field;
    const char* message;
};

class RecordSettingsBadInput : public RecordSettingsTest,
                               public ::testing::WithParamInterface<BadRecord> {};

TEST_P(RecordSettingsBadInput, OneIssueNamingTheRecordAndItsField) {
    const BadRecord& c = GetParam();
    SceneLoader loader(tw.world());
    load(loader, c.cues);
    // Exactly one issue: a mistake must neither be missed nor set off further reports.
    ASSERT_EQ(loader.issues().size(), 1u) << c.cues;
    const LoadIssue& i = loader.issues().front();
    EXPECT_EQ(i.object, "List");
    EXPECT_EQ(i.field, c.field);
    EXPECT_NE(i.message.find(c.message), std::string::npos) << i.text();
}

// Paths count from 0, so a bad level in the second record is at cues[1].level. An unknown field or
// an entry that isn't an object is reported at the record itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSettingsBadInput,
    ::testing::Values(
        BadRecord{R"([{"name": "a"}, {"level": 2}])", "components[0].cues[1].level",
                  "level 2 is outside 0 to 1"},
        BadRecord{R"([{"volume": 1}])", "components[0].cues[0]", "no field \"volume\""},
        BadRecord{R"([{"sprite": "ghost"}])", "components[0].cues[0].sprite",
                  "no sprite \"ghost\""},
        BadRecord{R"([{"loop": 1}])", "components[0].cues[0].loop", "expected true or false"},
        BadRecord{R"(["a"])", "components[0].cues[0]", "expected an object"},
        BadRecord{R"([{}, {"target": "@/Nowhere"}])", "components[0].cues[1].target", "Nowhere"}));
