#pragma once

// A child's play on a soak run: random taps, drags and panel toggles, and fingers that go for a
// character, an item or a cloth and put it somewhere, each followed by the run's checks.

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "tests/game/scenario/GameRun.h"
#include "tests/game/scenario/SoakRun.h"

namespace soak {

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
inline std::vector<int> outfits(const SoakRun& run) {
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

enum class Action { Tap, Drag, Panel, Character, Dress, Into, Item };
// How often a child does each: the panel button now and then, since each press slides the panel
// for most of a second; mostly fingers on things.
inline constexpr std::array kActions = {
    Action::Tap,       Action::Tap,       Action::Tap,       Action::Tap,   Action::Drag,
    Action::Drag,      Action::Drag,      Action::Drag,      Action::Panel, Action::Character,
    Action::Character, Action::Character, Action::Character, Action::Dress, Action::Dress,
    Action::Into,      Action::Into,      Action::Item,      Action::Item,  Action::Item,
    Action::Item,      Action::Item,      Action::Item,      Action::Item};

// Random taps, drags and panel toggles on `run`, each followed by the check that everything is
// where it may be; a failure names the last few actions.
inline SoakStats play(SoakRun& run, int actions, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
    std::uniform_int_distribution<int> steps(1, 8);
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
        Action kind = kActions[random() % kActions.size()];
        // The characters a finger can reach: in the scene, or in the panel while it is open.
        std::vector<Item> reachable;
        for (const Item& c : run.characters())
            if (const SceneObject* o = c.object.get();
                o &&
                (!o->getComponent<park::CharacterManager>()->isInCharacterBar || run.panelOpen()))
                reachable.push_back(c);
        // A scene without a cast or a panel, or with its cast out of reach: those actions go
        // for items instead.
        if ((kind == Action::Panel && !run.panelButton()) ||
            ((kind == Action::Character || kind == Action::Dress) && reachable.empty()) ||
            (kind == Action::Dress && run.wearables().empty()))
            kind = Action::Item;
        // A scene without items (a ride): the finger drags about instead.
        if ((kind == Action::Item || kind == Action::Into) && run.items().empty())
            kind = Action::Drag;
        switch (kind) {
        case Action::Tap:
            run.tap(to);
            what = fmt::format("tap {}", at(to));
            break;
        case Action::Drag: {
            const vec2 from{x(random), y(random)};
            run.drag(from, to, steps(random));
            what = fmt::format("drag {} to {}", at(from), at(to));
            break;
        }
        case Action::Panel:
            run.tapPanelButton();
            ++stats.panelToggles;
            what = fmt::format("tap the panel button (the panel was {})",
                               run.panelOpen() ? "open" : "not open");
            break;
        case Action::Character: {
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
        case Action::Dress: {
            // A cloth or a pair of shoes dropped on a character.
            const Item& wearable = pick(run.wearables(), random);
            const Item& character = pick(reachable, random);
            const SceneObject* c = character.object.get();
            what = dragItem(wearable, c ? run.grip(*c) : to, " (on " + character.name + ")");
            ++stats.dressings;
            break;
        }
        case Action::Into: {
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
        case Action::Item:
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

inline std::string summary(const SoakStats& stats) {
    std::string out = fmt::format("{} aimed at items, {} at characters, {} dressings, {} panel "
                                  "toggles, {} checks with the panel open, {} changes of clothes; "
                                  "found:",
                                  stats.itemDrags, stats.characterDrags, stats.dressings,
                                  stats.panelToggles, stats.openChecks, stats.changesOfClothes);
    for (std::size_t k = 0; k < stats.tally.size(); ++k)
        out += fmt::format(" {} {},", kPlaceNames[k], stats.tally[k]);
    return out;
}

} // namespace soak
