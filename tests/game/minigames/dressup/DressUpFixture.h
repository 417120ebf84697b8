#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/audio/Soundsss.h"
#include "game/minigames/dressup/ButtonControl.h"
#include "game/minigames/dressup/GlassesButtonControl.h"
#include "game/minigames/dressup/HatsButtonControl.h"
#include "game/minigames/dressup/ShoeButtonControl.h"
#include "tests/game/minigames/MinigamesFixture.h"

namespace parktest {

// One kind of item of the booth: its arrows' names, how its component is put on an arrow
// with its set, and the kind's shared index.
struct Kind {
    const char* name;
    const char* left;
    const char* right;
    std::function<Component&(SceneObject& arrow, SceneObject* set)> add;
    std::function<int&()> current;
};

template <class T, Ref<SceneObject> T::*set>
Kind kindOf(const char* name) {
    return {name, T::kNames.left.data(), T::kNames.right.data(),
            [](SceneObject& arrow, SceneObject* variants) -> Component& {
                return GameWorld::inactive<T>(arrow, [&](T& c) { c.*set = variants; });
            },
            []() -> int& { return T::current; }};
}

inline const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all{
        kindOf<park::ButtonControl, &park::ButtonControl::Clothes>("clothes"),
        kindOf<park::GlassesButtonControl, &park::GlassesButtonControl::Glasses>("glasses"),
        kindOf<park::HatsButtonControl, &park::HatsButtonControl::Hats>("hats"),
        kindOf<park::ShoeButtonControl, &park::ShoeButtonControl::Clothes>("shoes"),
    };
    return all;
}

// The booth: for each kind a set of variants authored with variant 5 shown and its two
// arrows (1 × 1, left at x -3, right at x 3, one row per kind), and the scene's named click
// ("click" as `sound1`). Nothing has started until `open()`.
struct DressUpTest : MinigamesTest {
    struct Row {
        SceneObject* set = nullptr;
        SceneObject* left = nullptr;
        SceneObject* right = nullptr;
        float y = 0;
    };
    std::vector<Row> rows;

    DressUpTest() {
        auto& named = tw.object("Named Sounds").addComponent<park::Soundsss>();
        named.sound1 = "click";
    }

    // Every kind's row, its set with `variants` children.
    void build(int variants = 8) {
        for (std::size_t k = 0; k < kinds().size(); ++k)
            rows.push_back(row(kinds()[k], variants, 3.0f - 2.0f * static_cast<float>(k)));
    }
    Row row(const Kind& kind, int variants, float y) {
        Row r;
        r.y = y;
        r.set = &tw.object(std::string("Set ") + kind.name);
        for (int i = 0; i < variants; ++i)
            tw.object("Variant " + std::to_string(i), &r.set->transform())
                .setActive(i == park::dressup::kFirstShown);
        r.left = &arrow(kind.left, {-3, y});
        r.right = &arrow(kind.right, {3, y});
        kind.add(*r.left, r.set);
        kind.add(*r.right, r.set);
        return r;
    }
    SceneObject& arrow(const std::string& name, vec2 at) {
        SceneObject& o = placeAt(tw, name, at);
        o.addComponent<BoxCollider>().setSize({1, 1});
        return o;
    }
    void open() { tw.frame(); }

    void press(vec2 at) {
        tw.touchDown(0, px(at));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }
    void left(std::size_t k) { press({-3, rows[k].y}); }
    void right(std::size_t k) { press({3, rows[k].y}); }

    // The indexes of the set's variants that are shown.
    static std::vector<int> shown(const SceneObject& set) {
        std::vector<int> out;
        for (int i = 0; i < set.transform().childCount(); ++i)
            if (set.transform().child(i)->object().activeSelf()) out.push_back(i);
        return out;
    }
    int clicks() {
        int n = 0;
        for (const auto& c : played("Sounds/Effects"))
            n += c == "click";
        return n;
    }
    // The info lines written since `from`.
    std::vector<std::string> infoSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = tw.logs().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].level == log::Level::Info) out.push_back(lines[i].text);
        return out;
    }
};

} // namespace parktest
