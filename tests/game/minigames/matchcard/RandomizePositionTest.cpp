#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/SceneContract.h"
#include "game/minigames/matchcard/RandomizePosition.h"
#include "tests/game/kits/GameWorld.h"

using namespace parktest;
using park::RandomizePosition;

namespace {

// `n` objects "Toy 0".. and a dealer of them onto the points (10 i, -i), made with the
// dealer's object inactive and shown, as a scene starts.
struct Deal : GameWorld {
    std::vector<SceneObject*> toys;
    RandomizePosition* dealer = nullptr;

    explicit Deal(int n, int points = -1) {
        if (points < 0) points = n;
        for (int i = 0; i < n; ++i)
            toys.push_back(&placeAt(tw, "Toy " + std::to_string(i), {0.5f, 0.5f}));
        dealer = &inactive<RandomizePosition>(tw.object("Dealer"), [&](RandomizePosition& d) {
            for (SceneObject* t : toys)
                d.toys.push_back(t);
            for (int i = 0; i < points; ++i) {
                d.positionX.push_back(10.0f * static_cast<float>(i));
                d.positionY.push_back(-static_cast<float>(i));
            }
        });
    }

    // Which toy stands on each point, in point order ("" for a point nobody took).
    std::vector<std::string> layout(int points) const {
        std::vector<std::string> out(static_cast<std::size_t>(points));
        for (SceneObject* t : toys)
            for (int i = 0; i < points; ++i)
                if (pos(*t) == vec3(10.0f * static_cast<float>(i), -static_cast<float>(i), 0.0f))
                    out[static_cast<std::size_t>(i)] = t->name();
        return out;
    }
};

} // namespace

TEST(RandomizePosition, EveryObjectGetsAPointOfItsOwnAndTheSeedRepeatsTheDeal) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        engine::Random::seed(99);
        Deal d(14);
        const std::vector<std::string> seen = d.layout(14);
        std::vector<std::string> sorted = seen;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), ""), 0);
        // The list is left in the dealt order: entry i stands on point i.
        for (std::size_t i = 0; i < 14; ++i)
            EXPECT_EQ(d.dealer->toys[i]->name(), seen[i]);
        if (run == 0)
            first = seen;
        else
            EXPECT_EQ(seen, first);
    }
}

TEST(RandomizePosition, EachOrderOfThreeComesAboutAsOften) {
    // The shuffle picks from i to the end, each order 1 in 6; a pick from the whole list or
    // from i + 1 on would favour some orders or never leave a toy in place.
    std::map<std::vector<std::string>, int> orders;
    constexpr int kDeals = 6000;
    Deal d(3);
    for (int n = 0; n < kDeals; ++n) {
        ++orders[d.layout(3)];
        d.dealer->deal();
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, kDeals / 6, 120) << order[0] << order[1] << order[2];
}

TEST(RandomizePosition, PointsShortOfTheObjectsLeaveTheRestWhereTheyStand) {
    Deal d(5, 3);
    const std::vector<std::string> seen = d.layout(3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), ""), 0);
    int unmoved = 0;
    for (SceneObject* t : d.toys)
        unmoved += GameWorld::pos(*t) == vec3(0.5f, 0.5f, 0.0f);
    EXPECT_EQ(unmoved, 2);
    bool logged = false;
    for (const auto& l : d.tw.logs().lines())
        logged = logged || l.text == "3 points for 5 objects to deal: the rest stay where they are";
    EXPECT_TRUE(logged);

    std::vector<std::string> needs;
    for (const LoadIssue& i : checkContracts("Test", {&d.dealer->object()}))
        needs.push_back(i.message);
    ASSERT_EQ(needs.size(), 1u);
    EXPECT_NE(needs[0].find("one point (\"positionX\", \"positionY\") per entry of \"toys\""),
              std::string::npos)
        << needs[0];
}
