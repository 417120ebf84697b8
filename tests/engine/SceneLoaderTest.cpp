/*
 * Checks the way from scene files to live objects, and the messages given when a file is wrong.
 * SceneLoader is used directly on text or files to build objects under the staging root and
 * collect issues. SceneManager is used for whole scene changes, build lists and checks. The
 * fixture content must be set up before a load, since types, layers and assets are looked up by
 * name. The later tests cover limits on depth, broken templates and templates that contain
 * themselves.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/Recorder.h"
#include "tests/engine/SceneFixture.h"

using namespace engine;
using enginetest::Probe;
using enginetest::ProbeMode;

namespace {

struct SceneLoaderTest : ::testing::Test {
    void SetUp() override {
        enginetest::useFixtureContent();
        // Positions in this list are the build indices: Yard is 0, Shop is 1. "Missing" is listed
        // on purpose without a readable file.
        scenes.setBuildList({"Yard", "Shop", "Missing"}, "Yard");
    }
    harness::TestWorld tw;
    // Refers into tw, so it has to be declared after it.
    SceneManager& scenes = tw->module<SceneManager>();
};

} // namespace

TEST_F(SceneLoaderTest, LoadsObjectsChildrenSettingsReferencesAndTemplates) {
    ASSERT_TRUE(scenes.loadSceneNow("Yard"));
    EXPECT_EQ(scenes.activeSceneName(), "Yard");
    EXPECT_EQ(scenes.activeBuildIndex(), 0);
    SceneObject* shelf = tw->find("Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->tag(), "Furniture");
    EXPECT_EQ(Layers::name(shelf->layer()), "InteractableObject");
    EXPECT_EQ(shelf->transform().position(), vec3(2, 1, 0));
    auto* p = shelf->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->label, "oak");
    EXPECT_EQ(p->mode, ProbeMode::Sliced);
    // An alpha of 128 out of 255 is about 0.502; the small tolerance allows for float rounding.
    EXPECT_NEAR(p->tint.w, 128.0f / 255.0f, 1e-6f);
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[1]->transform().position(), vec3(3, 1, 0));
    // The same object is reached through two kinds of setting, a list of objects and a single
    // Transform, and both must lead to one instance.
    EXPECT_EQ(p->target.get(), &p->points[1]->transform());
    SceneObject* cup = tw->find("Shelf/Point/Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(p->probe.get(), cup->getComponent<Probe>());
    EXPECT_FALSE(p->probe->enabled());
    // find accepted the path without an index, while paths::of writes the index that tells the
    // points apart.
    EXPECT_EQ(paths::of(*cup), "Shelf/Point[0]/Cup");

    SceneObject* apple = tw->find("Apple 2");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->tag(), "Fruit");
    EXPECT_EQ(apple->transform().position(), vec3(5, 0, 0));
    EXPECT_NEAR(apple->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(apple->getComponent<Probe>()->target.get(), apple->transform().find("Stem"))
        << "a template's references point into each copy";
    // The setting holds the template itself, ready to be copied, and not an object of the scene.
    ASSERT_NE(p->spawn.get(), nullptr);
    EXPECT_EQ(p->spawn.get()->name(), "Apple");
    EXPECT_EQ(tw->find("Apple"), nullptr) << "templates stay outside the scene";
    EXPECT_EQ(tw->find("Hidden"), nullptr);
}

TEST_F(SceneLoaderTest, ALoadedSceneIsCreatedAndEnabledBeforeAnyStart) {
    // The journal is shared between tests, so entries from earlier ones have to go first.
    enginetest::journal().clear();
    Registry::add<enginetest::Recorder>();
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder"}],
         "children": [{"name": "B", "components": [{"type": "Recorder"}]}]}]})",
                                 "inline", tw->stagingRoot());
    ASSERT_TRUE(loader.ok());
    EXPECT_TRUE(enginetest::journal().empty()) << "staged objects run no hooks";
    {
        // The inner scope ends the batch before the frame runs, so create and enable are done for
        // the whole tree by then. In the expected order a parent comes before its child in every
        // phase, and both objects start before either updates.
        World::ActivationBatch batch(tw.world());
        for (SceneObject* r : roots)
            tw->moveToActiveScene(*r);
    }
    tw.frame();
    EXPECT_EQ(enginetest::journal(),
              (std::vector<std::string>{"A.create", "A.enable", "B.create", "B.enable", "A.start",
                                        "B.start", "A.update", "B.update"}));
}

TEST_F(SceneLoaderTest, SceneChangesReplaceTheSceneAndKeepKeptObjects) {
    ASSERT_TRUE(scenes.loadSceneNow("Yard"));
    SceneObject& ads = tw.object("Ads");
    // Without this the object would be removed along with Yard at the next scene change.
    tw->keepAcrossScenes(ads);
    std::vector<std::string> activated;
    struct Log {
        std::vector<std::string>* out;
        void on(const std::string& n, int i) { out->push_back(n + ":" + std::to_string(i)); }
    } log{&activated};
    // Subscribed after the first load, so the list below begins with Shop and has no entry for the
    // initial Yard.
    scenes.sceneActivated.add(&log, &Log::on);

    scenes.loadScene("Shop");
    EXPECT_EQ(scenes.activeSceneName(), "Yard") << "the change waits for the end of the frame";
    tw.frame();
    EXPECT_EQ(scenes.activeSceneName(), "Shop");
    EXPECT_EQ(tw->find("Shelf"), nullptr);
    EXPECT_NE(tw->find("Counter"), nullptr);
    EXPECT_NE(tw->find("Ads"), nullptr);

    scenes.loadSceneAsync("Yard");
    tw.frame();
    // The old scene stays active while the new one loads, and the switch shows after the second
    // frame.
    EXPECT_EQ(scenes.activeSceneName(), "Shop") << "a background load takes more than a frame";
    tw.frame();
    EXPECT_EQ(scenes.activeSceneName(), "Yard");
    EXPECT_EQ(activated, (std::vector<std::string>{"Shop:1", "Yard:0"}));

    // A name outside the build list is refused during the call, so the error is there without
    // running a frame.
    scenes.loadScene("Nowhere");
    EXPECT_TRUE(tw.logs().containsError("scene \"Nowhere\" is not in the build list"));
    // This one passes the list check and fails when the change is carried out, hence the frame
    // before looking.
    scenes.loadScene("Missing"); // in the list, but its file is missing
    tw.frame();
    EXPECT_EQ(scenes.activeSceneName(), "Yard");
    EXPECT_NE(tw->find("Shelf"), nullptr) << "a broken scene leaves the game where it was";
    EXPECT_TRUE(tw.logs().containsError("Missing.json: cannot be read"));
}

// One faulty file and the issue expected from it. Empty object and field mean that the problem
// concerns the file as a whole; message is a fragment to search for, not the full text.
struct BadCase {
    const char* file;
    const char* object;
    const char* field;
    const char* message;
};

class SceneLoaderBadInput : public SceneLoaderTest,
                            public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneLoaderBadInput, OneClearMessageNamingFileObjectAndField) {
    const BadCase& c = GetParam();
    SceneLoader loader(tw.world());
    const auto file = enginetest::fixtures() / "bad" / c.file;
    loader.loadFile(file, tw->stagingRoot());
    // Exactly one issue is wanted, so a single mistake must not set off follow-up errors. If the
    // count is wrong and the list is not empty, it has at least two entries, so the failure text
    // can show the second.
    ASSERT_EQ(loader.issues().size(), 1u)
        << (loader.issues().empty() ? "" : loader.issues()[1].text());
    const LoadIssue& i = loader.issues().front();
    EXPECT_EQ(i.file, file.string());
    EXPECT_EQ(i.object, c.object);
    EXPECT_EQ(i.field, c.field);
    EXPECT_NE(i.message.find(c.message), std::string::npos) << i.text();
    EXPECT_NE(i.text().find(c.file), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SceneLoaderBadInput,
    ::testing::Values(
        BadCase{"bad_json.json", "", "", "not valid JSON"},
        BadCase{"unknown_type.json", "Shelf", "components[0]", "unknown component type"},
        BadCase{"unknown_setting.json", "Shelf/Point", "components[0].colour",
                "Probe has no setting \"colour\""},
        BadCase{"wrong_type.json", "Shelf", "components[0].count", "expected a whole number"},
        BadCase{"missing_reference.json", "Shelf", "components[0].target", "no object \"Nowhere\""},
        BadCase{"missing_asset.json", "Shelf", "components[0].sprite", "no sprite \"ghost\""},
        BadCase{"ambiguous_root.json", "Shelf", "components[0].target",
                "2 objects are named \"Table\""},
        BadCase{"unknown_layer.json", "Shelf", "layer", "no object layer \"Interactable\""},
        BadCase{"wrong_reference_type.json", "Shelf", "components[0].target",
                "a Probe is not a Transform"},
        BadCase{"folder.json", "", "", "is a folder, not a file"},
        BadCase{"deep_json.json", "", "", "nested deeper than 256 levels"}));

namespace {

// `levels` objects "L", each the only child of the one above.
std::string nestedObjects(int levels) {
    // The loops run levels - 1 times, because the innermost object has no children list. For 2
    // levels there is one outer object, one inner object and one closing pair, before the pair
    // that ends the document.
    std::string text = R"({"objects": [)";
    for (int i = 1; i < levels; ++i)
        text += R"({"name": "L", "children": [)";
    text += R"({"name": "L"})";
    for (int i = 1; i < levels; ++i)
        text += "]}";
    return text + "]}";
}

std::string pathOfLevels(int levels) {
    // Gives the path of the deepest object in such a chain: 3 levels give "L/L/L".
    std::string path = "L";
    for (int i = 1; i < levels; ++i)
        path += "/L";
    return path;
}

int height(const SceneObject& o) {
    // Counts the object itself, so a leaf has height 1 and a chain of 64 objects has height 64.
    int below = 0;
    for (int i = 0; i < o.transform().childCount(); ++i)
        below = std::max(below, height(o.transform().child(i)->object()));
    return below + 1;
}

} // namespace

TEST_F(SceneLoaderTest, ObjectsNestedPastTheLimitAreOneIssueNamingWhereTheyGoTooDeep) {
    constexpr int kMax = SceneLoader::kMaxObjectDepth;
    // Covers the last depth allowed, the first one refused, and far larger ones. Counting braces
    // and brackets, object n sits at level 2n + 1: 64 objects reach 129, while 5000 reach 10001.
    // The same object message is expected for every refused depth, even where the text goes far
    // past 256 levels.
    for (const int levels : {kMax, kMax + 1, 100, 5000, 20000}) {
        SCOPED_TRACE(levels);
        SceneLoader loader(tw.world());
        auto roots = loader.loadText(nestedObjects(levels), "deep.json", tw->stagingRoot());
        if (levels <= kMax) {
            EXPECT_TRUE(loader.ok());
            ASSERT_EQ(roots.size(), 1u);
            EXPECT_EQ(height(*roots.front()), levels);
        } else {
            ASSERT_EQ(loader.issues().size(), 1u);
            const LoadIssue& i = loader.issues().front();
            EXPECT_EQ(i.file, "deep.json");
            // The issue names the deepest object still allowed, since its children list is what
            // goes too far.
            EXPECT_EQ(i.object, pathOfLevels(kMax));
            EXPECT_EQ(i.field, "children");
            EXPECT_EQ(i.message, "objects nested deeper than 64 levels");
            // A failed load may still return roots; what was built has to keep within the limit.
            for (SceneObject* r : roots)
                EXPECT_LE(height(*r), kMax);
        }
        // The staging root is used again for the next depth, so each tree is removed first.
        for (SceneObject* r : roots)
            tw->destroyNow(r);
    }
}

TEST_F(SceneLoaderTest, ATemplateMayNotCarryATreePastTheLimit) {
    // The fixture template "Tall" is 40 levels high.
    std::string text = R"({"objects": [)";
    // 30 levels and the template's 40 are each within the limit of 64, but together they make 70,
    // so the depth must be counted across the template's edge.
    for (int i = 0; i < 30; ++i)
        text += R"({"name": "L", "children": [)";
    text += R"({"template": "Tall"})";
    for (int i = 0; i < 30; ++i)
        text += "]}";
    text += "]}";
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(text, "tall.json", tw->stagingRoot());
    ASSERT_EQ(loader.issues().size(), 1u);
    // The entry has no name of its own in the text, so the path ends in its position among the
    // children, #0.
    EXPECT_EQ(loader.issues().front().object, pathOfLevels(30) + "/#0");
    EXPECT_EQ(loader.issues().front().message,
              "template \"Tall\" here would nest objects deeper than 64 levels");
    ASSERT_EQ(roots.size(), 1u);
    // The template was left out as a whole and not cut at the limit, while the 30 objects around
    // it remain.
    EXPECT_EQ(height(*roots.front()), 30);
}

TEST_F(SceneLoaderTest, ABrokenTemplateIsTheScenesProblem) {
    scenes.setBuildList({"Orchard"}, "Orchard");
    const auto issues = scenes.check("Orchard");
    // The issues name the template's own file and not the scene that uses it, so the expected
    // texts are built from that path.
    const std::string broken = (Content::templates() / "Broken.json").string();
    std::vector<std::string> texts;
    for (const auto& i : issues)
        texts.push_back(i.text());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         broken + ": object \"Broken\": field \"components[0].count\": expected a "
                                  "whole number",
                         broken + ": object \"Broken\": field \"components[1]\": unknown "
                                  "component type \"Nothing\"",
                     }))
        << "each problem once, however often the template is used";
    // The problems found by the check also stop the scene from loading.
    EXPECT_FALSE(scenes.loadSceneNow("Orchard"));
}

TEST_F(SceneLoaderTest, TemplatesThatIncludeThemselvesAreNamed) {
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c :
         {Case{"SelfLoop", "template \"SelfLoop\" includes itself"},
          Case{"LoopA", "template \"LoopA\" includes itself through \"LoopB\", \"LoopC\""}}) {
        SCOPED_TRACE(c.name);
        SceneLoader loader(tw.world());
        // Doubled braces come out of fmt as single ones; the lone pair takes the template name.
        loader.loadText(fmt::format(R"({{"objects": [{{"template": "{}"}}]}})", c.name),
                        "loop.json", tw->stagingRoot());
        std::vector<std::string> messages;
        for (const auto& i : loader.issues())
            messages.push_back(i.message);
        // One message per loop, and the loader returns instead of expanding the templates without
        // end.
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
    }
}

TEST_F(SceneLoaderTest, ABuildListTooDeepOrAFolderIsRefusedBeforeItIsRead) {
    harness::TempFolder tmp;
    const auto file = tmp.path() / "build.json";
    // The brackets balance, so the text fails for its depth alone: 20000 arrays inside one object,
    // against a limit of 256. The unnamed stream is destroyed at the end of the statement, which
    // writes out and closes the file before it is loaded.
    std::ofstream(file) << R"({"scenes": )" << std::string(20000, '[') << std::string(20000, ']')
                        << "}";
    EXPECT_FALSE(scenes.loadBuildList(file));
    EXPECT_TRUE(tw.logs().containsError("build.json: nested deeper than 256 levels"));

    const auto folder = tmp.path() / "folder.json";
    // A folder may carry a .json name too, so the extension does not show that there is a file to
    // read.
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(scenes.loadBuildList(folder));
    EXPECT_TRUE(tw.logs().containsError("folder.json: is a folder, not a file"));
}
