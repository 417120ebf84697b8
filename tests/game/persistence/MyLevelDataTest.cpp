/*
 * Checks the byte form of a level record: what encode writes, decode must read back exactly, and
 * bytes that are not a consistent record must be refused with a reason. One sample record, filled
 * with awkward values, feeds most of the tests; they compare it after a round trip, search its
 * bytes for names, or damage a copy of it. Some damage is done to the encoded bytes and some to
 * the fields before encoding, so both the format and the rules between arrays are tried.
 */
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/persistence/MyLevelData.h"

using park::MyLevelData;
using park::serializationInfo;

namespace {

// Floats compared by their bits, so that -0, NaN payloads and denormals must survive.
std::vector<std::uint32_t> bits(const std::vector<float>& v) {
    std::vector<std::uint32_t> out;
    for (float f : v)
        out.push_back(std::bit_cast<std::uint32_t>(f));
    return out;
}

// Three items, four links, two generators, one switcher and two state changers. The arrays
// assigned below keep to these sizes, since decode refuses item arrays whose lengths differ.
MyLevelData sample() {
    MyLevelData d(3, 4, 2, 1, 2);
    // Negative zero, a NaN with a payload and a denormal: values that a comparison with == would
    // confuse or never find equal.
    d.arrayOfPositionsX = {-0.0f, std::bit_cast<float>(0x7fc01234u), 1e-45f};
    d.arrayOfPositionsY = {std::numeric_limits<float>::infinity(), -2.345f, 3.0f};
    // Signalling NaNs, which a widening to double would quiet.
    d.arrayOfPositionsZ = {std::bit_cast<float>(0x7f800001u), std::bit_cast<float>(0xffa00123u),
                           -0.3f};
    d.arrayOfLocalScaleX = {0.7f, 1.0f, 0.4f};
    d.arrayOfBaseSortingOrder = {std::numeric_limits<std::int32_t>::min(), -1, 2147483647};
    // Multi-byte text with a trailing space, and a name of 300 characters, a length that does not
    // fit in one byte.
    d.arrayOfSortingLayerName = {"Default", "Ebene über Wasser 水面 🌊 ", std::string(300, 'L')};
    d.arrayOfIsAllowToDrag = {true, false, true};
    d.arrayOfActiveStatus = {false, true, true};
    d.arrayOfGeneratorObjectUsed = {0, 5};
    d.arrayOfSwitcherObjectsUsed = {true};
    d.arrayOfStateChangerObjectsUsed = {3, 0};
    // Each entry is a child index and then its parent index, with -1 for no parent. The link {1,
    // 0} stands twice, so repeated entries must survive as well.
    d.arrayOfStructure = {{0, -1}, {1, 0}, {1, 0}, {3, 2}};
    d.CameraX = -12.25f;
    d.arrayOfDressNumber = {2, -1, 0};
    d.arrayOfShoeNumber = {1, -1, -1};
    return d;
}

// Compares field by field so that a failure names the array; the floats go through bits() because
// a NaN is unequal even to itself.
void expectSame(const MyLevelData& a, const MyLevelData& b) {
    EXPECT_EQ(bits(a.arrayOfPositionsX), bits(b.arrayOfPositionsX));
    EXPECT_EQ(bits(a.arrayOfPositionsY), bits(b.arrayOfPositionsY));
    EXPECT_EQ(bits(a.arrayOfPositionsZ), bits(b.arrayOfPositionsZ));
    EXPECT_EQ(bits(a.arrayOfLocalScaleX), bits(b.arrayOfLocalScaleX));
    EXPECT_EQ(a.arrayOfBaseSortingOrder, b.arrayOfBaseSortingOrder);
    EXPECT_EQ(a.arrayOfSortingLayerName, b.arrayOfSortingLayerName);
    EXPECT_EQ(a.arrayOfIsAllowToDrag, b.arrayOfIsAllowToDrag);
    EXPECT_EQ(a.arrayOfActiveStatus, b.arrayOfActiveStatus);
    EXPECT_EQ(a.arrayOfGeneratorObjectUsed, b.arrayOfGeneratorObjectUsed);
    EXPECT_EQ(a.arrayOfSwitcherObjectsUsed, b.arrayOfSwitcherObjectsUsed);
    EXPECT_EQ(a.arrayOfStateChangerObjectsUsed, b.arrayOfStateChangerObjectsUsed);
    EXPECT_EQ(a.arrayOfStructure, b.arrayOfStructure);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.CameraX), std::bit_cast<std::uint32_t>(b.CameraX));
    EXPECT_EQ(a.arrayOfDressNumber, b.arrayOfDressNumber);
    EXPECT_EQ(a.arrayOfShoeNumber, b.arrayOfShoeNumber);
}

} // namespace

TEST(MyLevelData, MadeWithItsSizesEveryArrayIsFilledWithZeros) {
    // Five different sizes, so that two swapped constructor arguments would show: 2 items, 3
    // links, 1 generator, 4 switchers, 5 state changers.
    const MyLevelData d(2, 3, 1, 4, 5);
    EXPECT_EQ(d.arrayOfPositionsX, std::vector<float>(2, 0.0f));
    EXPECT_EQ(d.arrayOfSortingLayerName, std::vector<std::string>(2));
    EXPECT_EQ(d.arrayOfActiveStatus, std::vector<bool>(2, false));
    EXPECT_EQ(d.arrayOfStructure.size(), 3u);
    EXPECT_EQ(d.arrayOfGeneratorObjectUsed.size(), 1u);
    EXPECT_EQ(d.arrayOfSwitcherObjectsUsed.size(), 4u);
    EXPECT_EQ(d.arrayOfStateChangerObjectsUsed.size(), 5u);
    EXPECT_EQ(d.CameraX, 0.0f);
    EXPECT_EQ(MyLevelData::fileNameFor("Main Scene"), "Main Scene.dat");
}

TEST(MyLevelData, EveryFieldReadsBackExactly) {
    // The second record has no entries at all, so zero-length arrays make the round trip too.
    for (const MyLevelData& d : {sample(), MyLevelData(0, 0, 0, 0, 0)}) {
        std::string why;
        const auto back = MyLevelData::decode(d.encode(), &why);
        ASSERT_TRUE(back) << why;
        expectSame(d, *back);
    }
}

TEST(MyLevelData, ARecordWithoutClothesReadsWithNone) {
    MyLevelData d = sample();
    // Both clothes arrays are emptied together; if only one were shorter, decode would refuse the
    // record, as a case further down shows.
    d.arrayOfDressNumber.clear();
    d.arrayOfShoeNumber.clear();
    std::string bytes = d.encode();
    const auto back = MyLevelData::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->arrayOfDressNumber.empty());
    EXPECT_EQ(back->arrayOfPositionsY.size(), 3u);
}

TEST(MyLevelData, TheFileCarriesTheTypeAndFieldNames) {
    const std::string bytes = sample().encode();
    for (const char* name : {"MyLevelData", "serializationInfo", "arrayOfPositionsX", "CameraX",
                             "arrayOfStructure", "childIndex", "parentIndex"})
        EXPECT_NE(bytes.find(name), std::string::npos) << name;
}

TEST(MyLevelData, WhatIsNotSuchARecordIsRefusedAndSaysWhy) {
    const std::string good = sample().encode();
    // The bytes come from a function, so each damaged record is built only when its case runs,
    // under that case's trace. The last member is a piece of the expected reason, not the whole
    // text.
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "not a record"},
        {"cut short", [&] { return good.substr(0, good.size() / 2); }, "not a record"},
        {"trailing bytes", [&] { return good + "x"; }, "bytes after the record"},
        {"another type",
         [&] {
             std::string b = good;
             // The new name has the same 11 bytes as the old one, so nothing after it shifts and
             // the type name alone is wrong.
             b.replace(b.find("MyLevelData"), 11, "MyLevelDatA");
             return b;
         },
         "type MyLevelData"},
        {"a field renamed",
         [&] {
             std::string b = good;
             b.replace(b.find("CameraX"), 7, "CameraY");
             return b;
         },
         "no field CameraX"},
        {"clothes for fewer items",
         [] {
             MyLevelData d = sample();
             // Leaves two shoe numbers against three dress numbers.
             d.arrayOfShoeNumber.pop_back();
             return d.encode();
         },
         "clothes arrays"},
        {"item arrays of different lengths",
         [] {
             MyLevelData d = sample();
             d.arrayOfActiveStatus.pop_back();
             return d.encode();
         },
         "differ in length"},
        {"a link past the list",
         [] {
             MyLevelData d = sample();
             // The sample has four links, so indices run from 0 to 3 and 4 is the first one past
             // the end.
             d.arrayOfStructure[1].parentIndex = 4;
             return d.encode();
         },
         "outside the list"},
        {"a negative child",
         [] {
             MyLevelData d = sample();
             // A parent may be -1, as in the sample's first link, but a child may not.
             d.arrayOfStructure[0].childIndex = -1;
             return d.encode();
         },
         "outside the list"},
        {"garbage", [] { return std::string("\xc1\xff\x00\x13", 4); }, "not a record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a reason left by one case cannot satisfy the next.
        std::string why;
        EXPECT_FALSE(MyLevelData::decode(c.bytes(), &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}
