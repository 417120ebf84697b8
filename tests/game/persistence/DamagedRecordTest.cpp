// Records of the park square damaged as disks and crashes damage files: cut short or with bits
// flipped. Each one is either put back whole, leaving a scene that plays and saves on, or
// refused; refused through the scene's own restore, the file is kept aside and the scene
// starts as on a first visit.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/AtomicFile.h"
#include "tests/game/persistence/ParkSquareSession.h"

namespace {

namespace fs = std::filesystem;
using park::MyLevelData;
using park::StateSaverAndLoader;
using parktest::ParkSquareSession;

struct Damage {
    std::string name;
    std::string bytes;
    bool cutShort = false;
};

// A seeded table of damaged copies of `whole`: cut at any length, one bit flipped, a few bits
// flipped, one byte overwritten.
std::vector<Damage> damagedCopies(const std::string& whole, std::uint32_t seed, int count) {
    std::mt19937 random(seed);
    const auto anyByte = [&] {
        return std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random);
    };
    const auto anyBit = [&] { return std::uniform_int_distribution<int>(0, 7)(random); };
    std::vector<Damage> out;
    for (int n = 0; n < count; ++n) {
        Damage d{std::to_string(n), whole};
        switch (n % 4) {
        case 0: {
            const std::size_t at = anyByte();
            d.bytes.resize(at);
            d.name += ": cut at " + std::to_string(at);
            d.cutShort = true;
            break;
        }
        case 1: {
            const std::size_t at = anyByte();
            const int bit = anyBit();
            d.bytes[at] = static_cast<char>(d.bytes[at] ^ (1 << bit));
            d.name += ": bit " + std::to_string(bit) + " of byte " + std::to_string(at);
            break;
        }
        case 2: {
            const int flips = std::uniform_int_distribution<int>(2, 8)(random);
            for (int k = 0; k < flips; ++k) {
                const std::size_t at = anyByte();
                d.bytes[at] = static_cast<char>(d.bytes[at] ^ (1 << anyBit()));
            }
            d.name += ": " + std::to_string(flips) + " bits";
            break;
        }
        default: {
            const std::size_t at = anyByte();
            d.bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            d.name += ": byte " + std::to_string(at) + " overwritten";
            break;
        }
        }
        out.push_back(std::move(d));
    }
    return out;
}

// A seeded table of records like `real` with a few values changed to what no scene of ours
// saves, yet a record may hold: links to any listed object (loops included), positions and
// scales that are not numbers or out of all measure, orders at the ends of their range, unknown
// layers, tap counts, generator indices and clothes past their lists, flags turned over.
std::vector<Damage> alteredCopies(const MyLevelData& real, std::uint32_t seed, int count) {
    std::mt19937 random(seed);
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto anyInt = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(random);
    };
    const float oddFloats[] = {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::max(),
                               -1e30f,
                               0.0f,
                               -0.0f,
                               1e-40f,
                               -5.0f,
                               250.0f};
    const auto oddFloat = [&] { return oddFloats[below(std::size(oddFloats))]; };
    const std::int32_t oddInts[] = {INT32_MIN, -1, 0, 1, 7, 99, 100000, INT32_MAX};
    const auto oddInt = [&] { return oddInts[below(std::size(oddInts))]; };
    const std::size_t items = real.arrayOfPositionsX.size();
    const std::size_t all = real.arrayOfStructure.size();
    const auto links = static_cast<std::int32_t>(all);

    std::vector<Damage> out;
    for (int n = 0; n < count; ++n) {
        MyLevelData d = real;
        std::string name = "altered " + std::to_string(n) + ":";
        const int changes = anyInt(1, 4);
        for (int c = 0; c < changes; ++c) {
            const std::size_t i = below(items), k = below(all);
            switch (anyInt(0, 11)) {
            case 0:
                d.arrayOfStructure[k].parentIndex = anyInt(-1, links - 1);
                name += " link " + std::to_string(k);
                break;
            case 1:
                d.arrayOfStructure[k].childIndex = anyInt(0, links - 1);
                name += " child " + std::to_string(k);
                break;
            case 2:
                (below(2) ? d.arrayOfPositionsX : d.arrayOfPositionsY)[i] = oddFloat();
                name += " place " + std::to_string(i);
                break;
            case 3:
                d.arrayOfLocalScaleX[i] = oddFloat();
                name += " scale " + std::to_string(i);
                break;
            case 4:
                d.arrayOfBaseSortingOrder[i] = oddInt();
                name += " order " + std::to_string(i);
                break;
            case 5:
                d.arrayOfSortingLayerName[i] = below(2) ? "" : "No Such Layer";
                name += " layer " + std::to_string(i);
                break;
            case 6:
                d.arrayOfActiveStatus[i] = !d.arrayOfActiveStatus[i];
                d.arrayOfIsAllowToDrag[i] = !d.arrayOfIsAllowToDrag[i];
                name += " flags " + std::to_string(i);
                break;
            case 7:
                d.arrayOfDressNumber[i] = oddInt();
                d.arrayOfShoeNumber[i] = anyInt(-3, 40);
                name += " clothes " + std::to_string(i);
                break;
            case 8:
                for (auto& g : d.arrayOfGeneratorObjectUsed)
                    g = oddInt();
                name += " generators";
                break;
            case 9:
                // Bounded: every stored tap is made, one after the other.
                for (auto& s : d.arrayOfStateChangerObjectsUsed)
                    s = anyInt(-5, 300);
                name += " tap counts";
                break;
            case 10:
                d.arrayOfSwitcherObjectsUsed.flip();
                name += " switchers";
                break;
            default:
                d.CameraX = oddFloat();
                name += " camera";
                break;
            }
        }
        out.push_back({name, d.encode()});
    }
    return out;
}

// Nothing the saver lists has gone or hangs anywhere but in one tree, and what it would save
// now is a record it takes back.
void expectSound(StateSaverAndLoader& saver) {
    const auto allSet = [](const auto& list) {
        for (const auto& r : list)
            if (!r) return false;
        return true;
    };
    EXPECT_TRUE(allSet(saver.arrayOfObjectStateToSave));
    EXPECT_TRUE(allSet(saver.arrayOfAllObjects));
    EXPECT_TRUE(allSet(saver.arrayOfPlacingObjectsToRefresh));
    EXPECT_TRUE(allSet(saver.arrayOfGeneratorsObjects));
    EXPECT_TRUE(allSet(saver.arrayOfSwitcherObjects));
    EXPECT_TRUE(allSet(saver.arrayOfStateChangerObjects));
    for (const auto& t : saver.arrayOfAllObjects) {
        if (!t) continue;
        int depth = 0;
        for (const engine::Transform* up = t.get(); up->parent() && depth < 1000; ++depth) {
            const engine::Transform* parent = up->parent();
            bool among = false;
            for (int i = 0; i < parent->childCount(); ++i)
                among = among || parent->child(i) == up;
            ASSERT_TRUE(among) << up->object().path() << " is not among its parent's children";
            up = parent;
        }
        ASSERT_LT(depth, 1000) << t->object().path() << " hangs in a loop";
    }
    std::string why;
    const auto again = MyLevelData::decode(saver.collect().encode(), &why);
    ASSERT_TRUE(again) << why;
}

// The park square a second after it started, and the record its saver makes of it.
struct ParkSquareRecord {
    ParkSquareSession park;
    MyLevelData record;

    ParkSquareRecord() {
        if (!park.started) return;
        park.settle();
        if (StateSaverAndLoader* saver = park.saver()) record = saver->collect();
    }
};

} // namespace

TEST(DamagedRecord, EveryDamagedParkSquareRecordIsPutBackWholeOrRefused) {
    ParkSquareRecord square;
    ASSERT_TRUE(square.park.started);
    StateSaverAndLoader* saver = square.park.saver();
    ASSERT_NE(saver, nullptr);
    ASSERT_GT(square.record.arrayOfPositionsX.size(), 20u);
    ASSERT_GT(square.record.arrayOfStructure.size(), 100u);
    const std::string whole = square.record.encode();

    std::vector<Damage> table = damagedCopies(whole, 1412, 320);
    for (Damage& d : alteredCopies(square.record, 1412, 160))
        table.push_back(std::move(d));
    int applied = 0, refused = 0;
    for (const Damage& d : table) {
        SCOPED_TRACE(d.name);
        std::string why;
        const auto record = MyLevelData::decode(d.bytes, &why);
        if (d.cutShort) {
            EXPECT_FALSE(record) << "a record cut short was taken";
        }
        if (!record || !saver->apply(*record, &why)) {
            EXPECT_FALSE(why.empty());
            ++refused;
            continue;
        }
        ++applied;
        ASSERT_NO_FATAL_FAILURE(expectSound(*saver));
        square.park.frames(2);
    }
    // The table reaches both outcomes, or it tested one of them only.
    EXPECT_GT(applied, 0);
    EXPECT_GT(refused, 0);
    RecordProperty("applied", std::to_string(applied));
    RecordProperty("refused", std::to_string(refused));

    // After all that the scene plays on and its save is one it takes back.
    square.park.frames(60);
    ASSERT_NO_FATAL_FAILURE(expectSound(*saver));
    saver->SaveTheState();
    const auto saved = engine::readFile(square.park.recordFile());
    ASSERT_TRUE(saved);
    const auto record = MyLevelData::decode(*saved);
    ASSERT_TRUE(record);
    EXPECT_TRUE(saver->apply(*record));
}

TEST(DamagedRecord, TheRestoreKeepsARefusedFileAsideAndStartsTheSceneAsNew) {
    // The park square's record, as a first visit leaves the scene.
    std::string whole;
    std::vector<Damage> damaged;
    {
        ParkSquareRecord square;
        ASSERT_TRUE(square.park.started);
        ASSERT_NE(square.park.saver(), nullptr);
        whole = square.record.encode();
        damaged = damagedCopies(whole, 1412, 320);
    }
    const auto firstWhere = [&](bool decodes) -> std::string {
        for (const Damage& d : damaged)
            if (!d.cutShort && MyLevelData::decode(d.bytes).has_value() == decodes) return d.bytes;
        return {};
    };
    MyLevelData shorter = *MyLevelData::decode(whole);
    for (auto* items : {&shorter.arrayOfPositionsX, &shorter.arrayOfPositionsY,
                        &shorter.arrayOfPositionsZ, &shorter.arrayOfLocalScaleX})
        items->pop_back();
    shorter.arrayOfBaseSortingOrder.pop_back();
    shorter.arrayOfSortingLayerName.pop_back();
    shorter.arrayOfIsAllowToDrag.pop_back();
    shorter.arrayOfActiveStatus.pop_back();
    shorter.arrayOfDressNumber.pop_back();
    shorter.arrayOfShoeNumber.pop_back();

    struct Case {
        const char* name;
        std::string bytes;
        bool kept; // put back, rather than kept aside
    };
    const Case cases[] = {
        {"empty", "", false},
        {"cut in half", whole.substr(0, whole.size() / 2), false},
        {"bits flipped, no longer a record", firstWhere(false), false},
        {"a list the scene has grown since", shorter.encode(), false},
        {"bits flipped, still a record", firstWhere(true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.bytes.empty(), c.name == std::string("empty"));
        ParkSquareSession park(c.bytes);
        ASSERT_TRUE(park.started);
        park.settle();
        StateSaverAndLoader* saver = park.saver();
        ASSERT_NE(saver, nullptr);
        fs::path aside = park.recordFile();
        aside += ".corrupt-1";
        if (c.kept) {
            EXPECT_TRUE(fs::exists(park.recordFile()));
            EXPECT_FALSE(fs::exists(aside));
        } else {
            EXPECT_FALSE(fs::exists(park.recordFile()));
            EXPECT_EQ(engine::readFile(aside), c.bytes);
            EXPECT_EQ(saver->collect().encode(), whole) << "not as on a first visit";
        }
        ASSERT_NO_FATAL_FAILURE(expectSound(*saver));
        // The next save writes a new record beside the one kept aside.
        saver->SaveTheState();
        const auto saved = engine::readFile(park.recordFile());
        ASSERT_TRUE(saved);
        EXPECT_TRUE(MyLevelData::decode(*saved));
    }
}
