/*
 * Feeds numbers that are too big, or outside a setting's range, to the engine's content readers
 * and checks what they report. A table of decoders hides how each reader reports, by a returned
 * list, loader issues or error lines in the log, so that one loop can hold them all to the same
 * message. The range tests go through SceneLoader: one expects a single issue naming file, object
 * and field, the other loads values at the very limits. Each input gets a fresh world, so no
 * earlier error is counted.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipReader.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Every content decoder, fed `text` as the file named `file`; the problems it reported.
struct Decoder {
    const char* kind;
    // Passed to the decoder as the file's name, and also searched for in the reported problem.
    const char* file;
    // Needs a `%`: the test replaces the first one it finds without checking that there is one.
    const char* text; // `%` stands for the number
    std::function<std::vector<std::string>(harness::TestWorld&, const std::string& text,
                                           const std::string& file)>
        decode;
};

// Turns the loader's issues into plain text. With `singleObject` the text is one object, as in a
// template, instead of a scene with an "objects" list.
std::vector<std::string> loaderIssues(harness::TestWorld& tw, const std::string& text,
                                      const std::string& file, bool singleObject) {
    SceneLoader loader(tw.world());
    loader.loadText(text, file, tw->stagingRoot(), singleObject);
    std::vector<std::string> out;
    for (const LoadIssue& i : loader.issues())
        out.push_back(i.text());
    return out;
}

// Gathers every error logged in this world so far, so the caller needs a world that has logged no
// other errors.
std::vector<std::string> loggedErrors(harness::TestWorld& tw) {
    std::vector<std::string> out;
    for (const auto& line : tw.logs().lines())
        if (line.level == log::Level::Error) out.push_back(line.text);
    return out;
}

const std::vector<Decoder>& decoders() {
    static const std::vector<Decoder> all{
        {"scene", "yard.json", R"({"objects": [{"name": "A", "position": [%, 0]}]})",
         [](auto& tw, auto& text, auto& file) { return loaderIssues(tw, text, file, false); }},
        {"template", "templates/apple.json", R"({"name": "Apple", "scale": %})",
         [](auto& tw, auto& text, auto& file) { return loaderIssues(tw, text, file, true); }},
        {"build list", "scenes.json", R"({"scenes": ["Yard"], "start": "Yard", "x": %})",
         [](auto& tw, auto& text, auto& file) {
             // The build list is read from disk, so the text needs a real file. The process id
             // keeps test processes that run at once apart, and ending the path with `file` lets
             // the test find that name in the error.
             const auto path = std::filesystem::temp_directory_path() /
                               ("parkplay_numbers_" + std::to_string(::getpid()) + file);
             // The temporary stream closes at the end of this statement, so the text is on disk
             // before the list is loaded.
             std::ofstream(path) << text;
             EXPECT_FALSE(tw->template module<SceneManager>().loadBuildList(path));
             std::filesystem::remove(path);
             return loggedErrors(tw);
         }},
        {"sprite manifest", "sprites.json",
         R"({"sprites": [{"name": "Dot", "width": %, "height": 4}]})",
         [](auto&, auto& text, auto& file) {
             // The atlas returns its problems directly, so this decoder needs neither the world
             // nor its log.
             SpriteAtlas atlas;
             return atlas.load(text, file);
         }},
        {"sound manifest", "sounds.json", R"({"clips": [{"name": "Pop", "length": %}]})",
         [](auto& tw, auto& text, auto& file) {
             // The result is dropped here; the logged errors are what the test looks at.
             AudioClipLibrary::loadString(text, file);
             return loggedErrors(tw);
         }},
        {"animation clip", "clips/hop.json", R"({"name": "Hop", "length": %})",
         [](auto& tw, auto& text, auto& file) {
             EXPECT_FALSE(AnimationClipReader::read(text, file));
             return loggedErrors(tw);
         }},
    };
    return all;
}

} // namespace

// The largest double is about 1.8e308, so 1e999 has no finite value in either sign. Each decoder
// must give exactly one problem, without throwing, that names the file.
TEST(ContentNumbersTest, ANumberTooLargeForADoubleIsNotValidJsonInEveryDecoder) {
    for (const Decoder& d : decoders())
        for (const char* number : {"1e999", "-1e999"}) {
            SCOPED_TRACE(std::string(d.kind) + " with " + number);
            harness::TestWorld tw;
            std::string text = d.text;
            text.replace(text.find('%'), 1, number);
            std::vector<std::string> problems;
            ASSERT_NO_THROW(problems = d.decode(tw, text, d.file));
            // The message is built only when the count is not 1, so a list that is not empty then
            // has a second entry to show.
            ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[1]);
            EXPECT_NE(problems[0].find("not valid JSON"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find(d.file), std::string::npos) << problems[0];
        }
}

namespace {

struct OutOfRange {
    const char* component; // one component of object "A", settings and all
    const char* field;
    // Only a part of the issue's message, so a case may leave out the limits.
    const char* message;
};

} // namespace

TEST(ContentNumbersTest, SettingsOutsideTheirRangeAreRefusedNamingFileObjectAndField) {
    // The messages show the value as the setting's type holds it: -1e300 fits a double but not a
    // float, so it is reported as -inf, while 1e20 still fits and is printed as it is. For vectors
    // and point lists the message gives the one bad coordinate, such as -2 in [1, -2], but the
    // field names the whole setting.
    const std::vector<OutOfRange> cases{
        {R"({"type": "CircleCollider", "radius": 1e20})", "components[0].radius",
         "radius 1e+20 is outside 0.001 to 10000"},
        {R"({"type": "CircleCollider", "radius": -1e300})", "components[0].radius",
         "radius -inf is outside 0.001 to 10000"},
        {R"({"type": "CircleCollider", "radius": 0})", "components[0].radius",
         "radius 0 is outside 0.001 to 10000"},
        {R"({"type": "CircleCollider", "offset": [1e20, 0]})", "components[0].offset",
         "offset 1e+20 is outside -100000 to 100000"},
        {R"({"type": "BoxCollider", "size": [1, -2]})", "components[0].size", "size -2 is outside"},
        {R"({"type": "PolygonCollider", "points": [[0, 0], [1e9, 0], [1e9, 1]]})",
         "components[0].points", "points 1000000000 is outside -100000 to 100000"},
        {R"({"type": "RigidBody", "mass": 1e30})", "components[0].mass",
         "mass 1e+30 is outside 0.001 to 1000000"},
        {R"({"type": "ParticleSystem", "rate": 1e9})", "components[0].rate",
         "rate 1000000000 is outside 0 to 100000"},
        {R"({"type": "ParticleSystem", "burst": 1000000000})", "components[0].burst",
         "burst 1000000000 is outside 0 to 10000"},
        {R"({"type": "ParticleSystem", "maxParticles": -1})", "components[0].maxParticles",
         "maxParticles -1"},
        {R"({"type": "IkChain", "iterations": 2000000000})", "components[0].iterations",
         "iterations 2000000000 is outside 0 to 1000"},
        {R"({"type": "SpriteRenderer", "sortingOrder": 2147483647})", "components[0].sortingOrder",
         "sortingOrder 2147483647 is outside -32767 to 32767"},
        {R"({"type": "Text", "fontSize": 1e9})", "components[0].fontSize",
         "fontSize 1000000000 is outside 0 to 10000"},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(c.component);
        harness::TestWorld tw;
        registerEngineTypes();
        SceneLoader loader(tw.world());
        // The tail closes, in order, the component list, object "A", the object list and the
        // document.
        loader.loadText(std::string(R"({"objects": [{"name": "A", "components": [)") + c.component +
                            "]}]}",
                        "yard.json", tw->stagingRoot());
        // Exactly one issue, so a refused setting must not cause a second complaint; the checks
        // below also rely on there being a first one.
        ASSERT_EQ(loader.issues().size(), 1u);
        const LoadIssue& i = loader.issues().front();
        EXPECT_EQ(i.file, "yard.json");
        EXPECT_EQ(i.object, "A");
        EXPECT_EQ(i.field, c.field);
        EXPECT_NE(i.message.find(c.message), std::string::npos) << i.message;
    }
}

// The limits themselves are allowed: a radius of 0.001, offsets of -100000 and 100000, a mass of
// 1000000 and a sorting order of -32767 all load, and the values are read back from the
// components.
TEST(ContentNumbersTest, SettingsAtTheEndsOfTheirRangeLoad) {
    harness::TestWorld tw;
    registerEngineTypes();
    SceneLoader loader(tw.world());
    auto roots = loader.loadText(R"({"objects": [{"name": "A", "components": [
        {"type": "CircleCollider", "radius": 0.001, "offset": [-100000, 100000]},
        {"type": "RigidBody", "mass": 1e6},
        {"type": "SpriteRenderer", "sortingOrder": -32767}]}]})",
                                 "yard.json", tw->stagingRoot());
    ASSERT_TRUE(loader.ok()) << loader.issues()[0].text();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_FLOAT_EQ(roots[0]->getComponent<CircleCollider>()->radius(), 0.001f);
    EXPECT_FLOAT_EQ(roots[0]->getComponent<RigidBody>()->mass(), 1e6f);
    EXPECT_EQ(roots[0]->getComponent<SpriteRenderer>()->sortingOrder(), -32767);
}
