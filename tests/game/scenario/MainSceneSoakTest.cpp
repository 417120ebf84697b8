// A child let loose on the park square: thousands of random taps and drags all over the screen,
// taps on the panel button, and fingers that go for a character, an item or a cloth and put it
// somewhere. After every drop has settled, every item must still exist and be somewhere it may
// be: on a placement point of its own (never two on one point), inside an area without points,
// on a floor, in a hand, or back at its start place; every character stands in the panel or
// is in the scene on a seat or a floor; and the dresses and shoes in play, worn or lying about,
// are the ones the scene began with. The same on small fixture scenes: a shelf with no floor
// below it, where an item going home to a full shelf stays on its start point; and a small
// cast with a panel, a bench, clothes, shoes and a snack.

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/scenario/SoakRun.h"

namespace {

using namespace engine;
using soak::Item;
using soak::Place;
using soak::SoakRun;
using soak::Tally;

struct SoakStats {
    Tally tally{};
    int itemDrags = 0;
    int characterDrags = 0;
    int dressings = 0;
    int panelToggles = 0;
    // Actions after which some character wore something else.
    int changesOfClothes = 0;
    int openChecks = 0; // checks made with the panel open
};

// What every character wears, to tell when a swap has happened.
std::vector<int> outfits(const SoakRun& run) {
    std::vector<int> out;
    for (const Item& item : run.characters())
        if (const SceneObject* o = item.object.get()) {
            const auto* c = o->getComponent<park::CharacterManager>();
            out.push_back(c->currentDressNumber);
            out.push_back(c->currentShoeNumber);
        }
    return out;
}

template <class T>
const T& pick(const std::vector<T>& from, std::mt19937& random) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Random taps, drags and panel toggles on `run`, each followed by the check that everything is
// where it may be; a failure names the last few actions.
SoakStats soak(SoakRun& run, int actions, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
    std::uniform_int_distribution<int> steps(3, 40);
    SoakStats stats;
    // The last few actions, to tell how a failure came about.
    std::vector<std::string> history;
    std::vector<int> worn = outfits(run);

    auto at = [](vec2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); };
    auto dragItem = [&](const Item& item, vec2 to, const std::string& onto) {
        SceneObject* o = item.object.get();
        if (!o) return fmt::format("drag {}, which is gone", item.name);
        const vec2 from = run.grip(*o);
        run.drag(from, to, steps(random));
        return fmt::format("drag {} from {} to {}{}", item.name, at(from), at(to), onto);
    };

    for (int action = 0; action < actions; ++action) {
        const vec2 to{x(random), y(random)};
        std::string what;
        int kind = int(random() % 12);
        // The characters a finger can reach: in the scene, or in the panel while it is open.
        std::vector<Item> reachable;
        for (const Item& c : run.characters())
            if (const SceneObject* o = c.object.get();
                o &&
                (!o->getComponent<park::CharacterManager>()->isInCharacterBar || run.panelOpen()))
                reachable.push_back(c);
        // A scene without a cast or a panel, or with its cast out of reach: those actions go
        // for items instead.
        if ((kind == 4 && !run.panelButton()) ||
            ((kind == 5 || kind == 6 || kind == 7) && reachable.empty()) ||
            (kind == 7 && run.wearables().empty()))
            kind = 9;
        switch (kind) {
        case 0:
        case 1:
            run.tap(to);
            what = fmt::format("tap {}", at(to));
            break;
        case 2:
        case 3: {
            const vec2 from{x(random), y(random)};
            run.drag(from, to, steps(random));
            what = fmt::format("drag {} to {}", at(from), at(to));
            break;
        }
        case 4:
            run.tapPanelButton();
            ++stats.panelToggles;
            what = fmt::format("tap the panel button (the panel was {})",
                               run.panelOpen() ? "open" : "not open");
            break;
        case 5:
        case 6: {
            // A finger that goes for a character, in the panel or in the scene, and puts it on
            // a seat, onto the panel's bar, or anywhere.
            const Item& character = pick(reachable, random);
            const int where = int(random() % 3);
            vec2 target = to;
            std::string onto;
            if (where == 0 && !run.seats().empty()) {
                const Transform* seat = pick(run.seats(), random);
                target = run.camera()->worldToScreen(seat->position());
                onto = fmt::format(" (the seat {})", paths::of(seat->object()));
            } else if (where == 1 && run.bar() && !run.bar()->arrayOfStandingPoints.empty()) {
                const auto& point = pick(run.bar()->arrayOfStandingPoints, random);
                if (point) target = run.camera()->worldToScreen(point->position());
                onto = " (a standing point of the panel)";
            }
            what = dragItem(character, target, onto);
            ++stats.characterDrags;
            break;
        }
        case 7: {
            // A cloth or a pair of shoes dropped on a character.
            const Item& wearable = pick(run.wearables(), random);
            const Item& character = pick(reachable, random);
            const SceneObject* c = character.object.get();
            what = dragItem(wearable, c ? run.grip(*c) : to, " (on " + character.name + ")");
            ++stats.dressings;
            break;
        }
        case 8: {
            // An item put into one of the places it may go: a shelf, a seat, a hand.
            const Item& item = pick(run.items(), random);
            const SceneObject* o = item.object.get();
            const auto* interactable = o ? o->getComponent<park::Interactable>() : nullptr;
            vec2 target = to;
            std::string onto;
            if (interactable && !interactable->arrayOfAreasToCollideWith.empty()) {
                const auto& area = pick(interactable->arrayOfAreasToCollideWith, random);
                if (area) {
                    target = run.camera()->worldToScreen(vec3(area->bounds().center(), 0.0f));
                    onto = fmt::format(" (into {})", paths::of(area->object()));
                }
            }
            what = dragItem(item, target, onto);
            ++stats.itemDrags;
            break;
        }
        default:
            what = dragItem(pick(run.items(), random), to, "");
            ++stats.itemDrags;
            break;
        }
        history.push_back(fmt::format("{}: {}", action, what));
        if (history.size() > 6) history.erase(history.begin());
        EXPECT_TRUE(run.settle()) << "something never came to rest after\n"
                                  << fmt::format("{}", fmt::join(history, "\n"));
        Tally now{};
        const std::string wrong = run.problems(now);
        EXPECT_EQ(wrong, "") << "after\n" << fmt::format("{}", fmt::join(history, "\n"));
        if (::testing::Test::HasFailure()) break;
        for (std::size_t k = 0; k < now.size(); ++k)
            stats.tally[k] += now[k];
        if (run.panelOpen()) ++stats.openChecks;
        if (const std::vector<int> w = outfits(run); w != worn) {
            ++stats.changesOfClothes;
            worn = w;
        }
    }
    return stats;
}

std::string summary(const SoakStats& stats) {
    std::string out = fmt::format("{} aimed at items, {} at characters, {} dressings, {} panel "
                                  "toggles, {} checks with the panel open, {} changes of clothes; "
                                  "found:",
                                  stats.itemDrags, stats.characterDrags, stats.dressings,
                                  stats.panelToggles, stats.openChecks, stats.changesOfClothes);
    for (std::size_t k = 0; k < stats.tally.size(); ++k)
        out += fmt::format(" {} {},", soak::kPlaceNames[k], stats.tally[k]);
    return out;
}

void expectNoErrors(const log::Capture& logs) {
    for (const log::Line& line : logs.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;
}

TEST(MainSceneSoak, RandomTapsAndDragsLoseNothing) {
    log::Capture logs;
    SoakRun run;
    ASSERT_TRUE(run.start());
    ASSERT_GE(run.items().size(), 12u);

    const SoakStats stats = soak(run, 2000, 7);
    ASSERT_FALSE(::testing::Test::HasFailure());

    // The log heard the game (its drop diagnostics), and nothing the scene asks for was missing
    // or refused along the way.
    ASSERT_GT(logs.count("Object is dragged inside an area"), 0);
    expectNoErrors(logs);

    std::printf("soak: 2000 actions on %zu items and %zu characters, %ld frames; %s\n",
                run.items().size(), run.characters().size(), run.frameCount(),
                summary(stats).c_str());
}

TEST(FullShelfSoak, AnItemGoingHomeToAFullShelfWithNoFloorBelowStaysOnItsStartPoint) {
    log::Capture logs;
    SoakRun run(PARKPLAY_TEST_FIXTURES "/soak");
    ASSERT_TRUE(run.start("Full Shelf"));
    run.allowSharedStartPoints();
    ASSERT_EQ(run.items().size(), 3u);

    // The cup to the lawn, the ball onto the cup's point, the cup let go of above the empty
    // left: its home is taken, the shelf full, nothing below.
    run.drag(run.screenPointOf("Shelf/Top/Point[0]/Cup"), run.camera()->worldToScreen({3, -2, 0}),
             10);
    ASSERT_TRUE(run.settle());
    ASSERT_NE(run.find("Cup"), nullptr) << "on the lawn";
    run.drag(run.screenPointOf("Ball"), run.screenPointOf("Shelf/Top/Point[0]"), 10);
    ASSERT_TRUE(run.settle());
    ASSERT_NE(run.find("Shelf/Top/Point[0]/Ball"), nullptr);
    run.drag(run.screenPointOf("Cup"), run.camera()->worldToScreen({-8, 3, 0}), 10);
    ASSERT_TRUE(run.settle());
    EXPECT_NE(run.find("Shelf/Top/Point[0]/Cup"), nullptr) << "back on its start point";
    Tally now{};
    EXPECT_EQ(run.problems(now), "");

    const SoakStats stats = soak(run, 500, 11);
    ASSERT_FALSE(::testing::Test::HasFailure());
    expectNoErrors(logs);
    std::printf("soak on a full shelf: 500 actions; %s\n", summary(stats).c_str());
}

// The small cast: the checks hold through a child's play, and the play reaches everything the
// checks are about (the panel opens, characters sit, stand and go back, hands hold the snack,
// clothes and shoes change hands).
TEST(DressUpSoak, RandomPlayWithTheCastLosesNoCharacterAndNoVariant) {
    log::Capture logs;
    SoakRun run(PARKPLAY_TEST_FIXTURES "/soak");
    ASSERT_TRUE(run.start("Dress Up"));
    ASSERT_EQ(run.characters().size(), 3u);
    ASSERT_EQ(run.wearables().size(), 3u);
    ASSERT_NE(run.bar(), nullptr);
    Tally now{};
    ASSERT_EQ(run.problems(now), "") << "as the scene begins";
    ASSERT_EQ(now[std::size_t(Place::Panel)], 3);

    const SoakStats stats = soak(run, 2000, 5);
    ASSERT_FALSE(::testing::Test::HasFailure());
    expectNoErrors(logs);
    std::printf("soak on the small cast: 2000 actions, %ld frames; %s\n", run.frameCount(),
                summary(stats).c_str());

    EXPECT_GT(stats.openChecks, 0) << "the panel button opens the panel";
    for (const Place place : {Place::Panel, Place::Seated, Place::Standing, Place::Hand})
        EXPECT_GT(stats.tally[std::size_t(place)], 0)
            << "no character or snack was ever found " << soak::kPlaceNames[std::size_t(place)];
    EXPECT_GT(stats.changesOfClothes, 0) << "no cloth or shoe pair ever changed hands";
}

} // namespace
