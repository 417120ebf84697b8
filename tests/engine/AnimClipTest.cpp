/*
 * Tests reading animation clips from JSON, sampling their tracks by time, and finding them by name
 * in a library shared by the whole program. The reader is lenient about parts and strict about the
 * whole: a faulty track, key or event is logged and the rest loads, while text that isn't a JSON
 * object gives no clip. One full sample clip serves the reading and sampling tests, and a table of
 * faults is spliced into a second, smaller one. Errors are checked through the log of the test's
 * own world.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationClipReader.h"
#include "engine/core/Statics.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// The rotation keys and the events stand out of time order, so a reader that doesn't sort them
// fails. Position gives three numbers, scale two and rotation one, which are the three ways a
// vector can be written.
constexpr const char* kWave = R"({
    // comments are allowed
    "name": "Wave", "length": 1.0, "loop": true,
    "tracks": [
        { "path": "", "property": "position",
          "keys": [ { "time": 0, "value": [0, 0, 1] }, { "time": 1, "value": [10, 20, 3] } ] },
        { "path": "Arm", "property": "rotation",
          "keys": [ { "time": 0.5, "value": 90 }, { "time": 0, "value": 0 } ] },
        { "path": "Arm/Hand", "property": "scale",
          "keys": [ { "time": 0, "value": [1, 1], "interpolation": "step" },
                    { "time": 0.5, "value": [2, 4] } ] },
        { "path": "Arm/Hand", "property": "sprite",
          "keys": [ { "time": 0, "value": "open" }, { "time": 0.5, "value": "closed" } ] },
        { "path": "Flag", "property": "active",
          "keys": [ { "time": 0, "value": false }, { "time": 0.25, "value": true } ] },
        { "path": "Flag", "property": "sortingOrder",
          "keys": [ { "time": 0, "value": 2 }, { "time": 0.75, "value": 7 } ] }
    ],
    "events": [ { "time": 0.75, "method": "Late", "argument": "x" },
                { "time": 0.25, "method": "Early", "argument": 3 },
                { "time": 0.5, "method": "Mid", "argument": 0.5 },
                { "time": 1.0, "method": "End" } ]
})";

struct AnimClipTest : ::testing::Test {
    harness::TestWorld tw;
};

} // namespace

TEST_F(AnimClipTest, ReadsEveryPropertyAndEventKind) {
    ClipPtr clip = AnimationClipReader::read(kWave, "wave.json");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(tw.logs().containsError(""));
    EXPECT_EQ(clip->name, "Wave");
    EXPECT_EQ(clip->length, 1.0f);
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->tracks.size(), 6u);

    const AnimationTrack& rot = clip->tracks[1];
    EXPECT_EQ(rot.property, TrackProperty::Rotation);
    EXPECT_EQ(rot.keys.front().time, 0.0f) << "keys are put in time order";
    EXPECT_EQ(rot.keys.back().value, vec3(0, 0, 90)) << "a single number turns about z";
    EXPECT_TRUE(clip->tracks[0].setsZ);
    EXPECT_FALSE(clip->tracks[2].setsZ) << "two numbers leave z alone";
    EXPECT_TRUE(clip->tracks[3].keys[0].step) << "sprite keys always step";
    EXPECT_EQ(clip->tracks[3].keys[1].sprite, "closed");
    // Switches and whole numbers share the vector's x with the other properties: true is stored as
    // 1 and sorting order 7 as 7.
    EXPECT_EQ(clip->tracks[4].keys[1].value.x, 1.0f);
    EXPECT_EQ(clip->tracks[5].keys[1].value.x, 7.0f);

    ASSERT_EQ(clip->events.size(), 4u);
    // Sorted by time the events are Early 0.25, Mid 0.5, Late 0.75 and End 1.0, whatever their
    // order in the text.
    EXPECT_EQ(clip->events[0].method, "Early");
    // The way the number is written picks the type: 3 becomes an int and 0.5 a float. std::get
    // throws if the other one is held.
    EXPECT_EQ(std::get<int>(clip->events[0].argument), 3);
    EXPECT_EQ(std::get<float>(clip->events[1].argument), 0.5f);
    EXPECT_EQ(std::get<std::string>(clip->events[2].argument), "x");
    // An event without an argument holds monostate, which keeps it apart from an argument of 0 or
    // an empty text.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(clip->events[3].argument));
}

TEST_F(AnimClipTest, LinearKeysBlendAndStepKeysHold) {
    ClipPtr clip = AnimationClipReader::read(kWave, "wave.json");
    ASSERT_TRUE(clip);
    const AnimationTrack& pos = clip->tracks[0];
    // Halfway between the keys: (0+10)/2 = 5, (0+20)/2 = 10 and (1+3)/2 = 2. Times outside the
    // keys get the nearest key's value, with no extrapolation.
    EXPECT_EQ(pos.valueAt(0.5f), vec3(5, 10, 2));
    EXPECT_EQ(pos.valueAt(-1.0f), vec3(0, 0, 1)) << "before the first key";
    EXPECT_EQ(pos.valueAt(2.0f), vec3(10, 20, 3)) << "after the last key";

    const AnimationTrack& scale = clip->tracks[2];
    // Blending would give about (1.98, 3.94) here, so the test can tell a held key from a blended
    // one. The z that was never written reads as 0.
    EXPECT_EQ(scale.valueAt(0.49f), vec3(1, 1, 0)) << "a step key holds until the next";
    EXPECT_EQ(scale.valueAt(0.5f), vec3(2, 4, 0));

    const AnimationTrack& order = clip->tracks[5];
    // Gives the last key at or before the time, so a key counts from its exact moment on. 0.75 has
    // an exact float value, which makes the boundary check reliable.
    EXPECT_EQ(order.keyIndexAt(0.74f), 0u);
    EXPECT_EQ(order.keyIndexAt(0.75f), 1u);
}

// Each faulty clip logs an error naming its source and the faulty part; the rest loads.
struct FaultCase {
    const char* label;
    const char* tracksAndEvents; // spliced into a clip of length 1 named "Hop"
    // Each part must occur somewhere in the joined error text, not all on the same line.
    std::vector<const char*> errorParts;
    // Includes the sound track "Good", so 1 means the faulty track was dropped and 2 that it was
    // kept.
    std::size_t tracks;
    std::size_t events;
    // An exact count, so an extra message fails the case too. Most cases log one.
    std::size_t errors = 1;
};

class AnimClipFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    harness::TestWorld tw;
};

TEST_P(AnimClipFaultTest, LogsTheSourceAndTrackAndKeepsTheRest) {
    const FaultCase& c = GetParam();
    // The tracks array is left open after "Good". A case must close it with its own "]" and may
    // then add events; the final "}" closes the clip. A track added by a case is therefore track 1
    // in the messages, as "Good" is track 0.
    const std::string text = std::string(R"({ "name": "Hop", "length": 1, "tracks": [
            { "path": "Good", "property": "position",
              "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [1, 0, 0] } ] })") +
                             c.tracksAndEvents + "}";
    ClipPtr clip = AnimationClipReader::read(text, "clips/hop.json");
    ASSERT_TRUE(clip);
    // Counts lines of any level, so even a stray warning fails the case.
    EXPECT_EQ(tw.logs().lines().size(), c.errors) << c.label;
    std::string error;
    for (const auto& line : tw.logs().lines()) {
        EXPECT_NE(line.text.find("\"Hop\" (clips/hop.json)"), std::string::npos) << line.text;
        error += line.text + "\n";
    }
    for (const char* part : c.errorParts)
        EXPECT_NE(error.find(part), std::string::npos) << c.label << ": " << error;
    EXPECT_EQ(clip->tracks.size(), c.tracks) << c.label;
    EXPECT_EQ(clip->events.size(), c.events) << c.label;
    EXPECT_EQ(clip->tracks[0].path, "Good");
}

// Two cases show how far a fault reaches. With length 1, a key at 1.5 is dropped, but the key at 0
// remains, so the track stays: one error, two tracks. The sprite track's only key holds a number,
// so after dropping it the track has no usable keys and goes too: two errors, one track.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimClipFaultTest,
    ::testing::Values(
        FaultCase{"unknown property",
                  R"(, { "path": "Arm", "property": "colour", "keys": [] } ])",
                  {"track 1 (path \"Arm\")", "unknown property \"colour\""},
                  1,
                  0},
        FaultCase{"key after the end",
                  R"(, { "path": "Arm", "property": "rotation", "keys": [
                      { "time": 0, "value": 5 }, { "time": 1.5, "value": 9 } ] } ])",
                  {"track 1 (path \"Arm\") key 1", "time 1.5 is outside"},
                  2,
                  0},
        FaultCase{"wrong value kind leaves the track without keys",
                  R"(, { "path": "Arm/Hand", "property": "sprite", "keys": [
                      { "time": 0, "value": 3 } ] } ])",
                  {"track 1 (path \"Arm/Hand\") key 0", "not a sprite name", "no usable keys"},
                  1,
                  0,
                  2},
        FaultCase{"mixed vector sizes",
                  R"(, { "path": "Arm", "property": "scale", "keys": [
                      { "time": 0, "value": [1, 1] }, { "time": 1, "value": [2, 2, 2] } ] } ])",
                  {"track 1 (path \"Arm\") key 1", "3 numbers"},
                  2,
                  0},
        FaultCase{"unknown interpolation",
                  R"(, { "path": "Arm", "property": "rotation", "keys": [
                      { "time": 0, "value": 1 },
                      { "time": 1, "value": 2, "interpolation": "cubic" } ] } ])",
                  {"track 1 (path \"Arm\") key 1", "interpolation"},
                  2,
                  0},
        FaultCase{"misspelt field still loads the key",
                  R"(, { "path": "Arm", "property": "active", "keys": [
                      { "time": 0, "value": true, "interp": "step" } ] } ])",
                  {"track 1 (path \"Arm\") key 0", "unknown field \"interp\""},
                  2,
                  0},
        FaultCase{"track without keys",
                  R"(, { "path": "Arm", "property": "position" } ])",
                  {"track 1 (path \"Arm\")", "keys"},
                  1,
                  0},
        FaultCase{"event after the end",
                  R"(], "events": [ { "time": 2, "method": "Late" },
                                    { "time": 0.5, "method": "Mid" } ])",
                  {"event 0 (\"Late\")", "outside"},
                  1,
                  1},
        FaultCase{"event argument of another kind",
                  R"(], "events": [ { "time": 0.5, "method": "Mid", "argument": [1] } ])",
                  {"event 0 (\"Mid\")", "argument"},
                  1,
                  0},
        FaultCase{"event without a method",
                  R"(], "events": [ { "time": 0.5 } ])",
                  {"event 0", "method"},
                  1,
                  0}),
    [](const auto& c) {
        // googletest accepts only letters, digits and underscores in these names and needs them
        // unique, so labels must still differ once their other characters have become underscores.
        std::string name = c.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(AnimClipTest, HeaderFaultsHaveFallbacksAndBrokenTextGivesNoClip) {
    // With neither name nor length, the clip takes "spin" from the file's stem and 0.4 from its
    // last key. Both gaps are still logged as errors.
    ClipPtr unnamed = AnimationClipReader::read(
        R"({ "tracks": [ { "property": "rotation", "keys": [ { "time": 0.4, "value": 1 } ] } ] })",
        "clips/spin.json");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->name, "spin") << "named after its file";
    EXPECT_FLOAT_EQ(unnamed->length, 0.4f) << "as long as its last key";
    EXPECT_TRUE(tw.logs().containsError("needs a \"name\""));
    EXPECT_TRUE(tw.logs().containsError("needs a \"length\""));

    // Cleared so that the checks below can't be met by messages from the first clip.
    tw.logs().clear();
    EXPECT_FALSE(AnimationClipReader::read("{ \"name\": \"Cut\", ", "clips/cut.json"));
    EXPECT_TRUE(tw.logs().containsError("clips/cut.json"));
    // Valid JSON, but an array where a clip must be an object.
    EXPECT_FALSE(AnimationClipReader::read("[1, 2]", "clips/list.json"));
    EXPECT_TRUE(tw.logs().containsError("clips/list.json"));
    EXPECT_FALSE(AnimationClipReader::readFile("/nonexistent/clip.json"));
    EXPECT_TRUE(tw.logs().containsError("/nonexistent/clip.json"));
}

TEST_F(AnimClipTest, LibraryFindsClipsByNameFromFilesAndTextUntilReset) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("parkplay_clips_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Written in the order b, a while both clips are called "Bow". Loading by file name reads
    // a.json first, then b.json replaces it, so length 1 wins; loading in order of creation would
    // leave 2.
    std::ofstream(dir / "b.json") << R"({ "name": "Bow", "length": 1 })";
    std::ofstream(dir / "a.json") << R"({ "name": "Bow", "length": 2 })";
    std::ofstream(dir / "notes.txt") << "not a clip";
    std::ofstream(dir / "broken.json") << "{";

    // Counts files loaded, not names: a.json and b.json make 2 though they share one name. The
    // text file is passed over and broken.json fails.
    EXPECT_EQ(AnimationClipLibrary::loadFolder(dir), 2);
    ASSERT_TRUE(AnimationClipLibrary::find("Bow"));
    EXPECT_EQ(AnimationClipLibrary::find("Bow")->length, 1.0f) << "files load in name order";
    EXPECT_TRUE(tw.logs().containsError("broken.json"));
    // Later lookups don't need the folder, since loaded clips stay in memory.
    std::filesystem::remove_all(dir);

    const ClipPtr wave = AnimationClipLibrary::loadString(kWave, "inline");
    // The library hands out the very clip it loaded, not a copy, as comparing the pointers shows.
    EXPECT_EQ(AnimationClipLibrary::find("Wave"), wave);
    EXPECT_EQ(AnimationClipLibrary::names(), (std::vector<std::string>{"Bow", "Wave"}));
    EXPECT_FALSE(AnimationClipLibrary::find("Nope"));

    // The library's clips are static state, not part of a world, so without this reset they would
    // still be found by code that runs later in the same process.
    statics::resetAll();
    EXPECT_TRUE(AnimationClipLibrary::names().empty());
}
