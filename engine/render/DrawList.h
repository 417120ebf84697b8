#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawItem.h"

namespace engine {

// What the painter draws this frame: the world items in draw order (sorting layer rank, then
// sorting order, then z with farther — larger — z first, then hierarchy order, depth first),
// then the screen items (UI, immediate GUI) over them. Headless runs build it the same way and
// paint nothing.
//
// The list starts empty at the beginning of each frame. Other modules and onImmediateGui add
// to it with add() at any time in the frame (the UI during its draw phase); the renderers of
// the scene are collected in this module's draw phase, so the order of modules does not
// matter. It stays as built after the frame, for the painter.
class DrawList final : public WorldModule {
public:
    // Immediate GUI draws over every other screen item.
    static constexpr int kImmediateGuiOrder = 1 << 30;

    // The camera's view when the list was built, for turning world units into pixels.
    struct View {
        bool hasCamera = false;
        vec2 min{0.0f}; // world rectangle shown on the screen
        vec2 max{0.0f};
        vec2 screenSize{0.0f};
        vec4 background{0.0f, 0.0f, 0.0f, 1.0f};

        vec2 toScreen(vec2 world) const {
            if (!hasCamera || max.x <= min.x || max.y <= min.y) return screenSize * 0.5f;
            return (world - min) / (max - min) * screenSize;
        }
    };

    explicit DrawList(World& world) : WorldModule(world) {}

    void beginFrame() override { clear(); }
    void draw() override;

    // A world item joins the sorted list (after the scene's renderers on equal keys; its
    // sequence is set here); a screen item joins the screen pass by its order, then in the
    // order added.
    void add(DrawItem item);

    const std::vector<DrawItem>& worldItems() const;
    const std::vector<DrawItem>& screenItems() const;
    const View& view() const { return view_; }
    void clear();

    // True the first time a problem is reported in this world, so that one made every frame
    // (a gui call with an unknown sprite) is logged once, not sixty times a second.
    bool firstReport(const std::string& key) { return reported_.first(key); }

private:
    void collect();
    // A default item, with the buffers of a spare one when there is one.
    DrawItem freshItem();

    mutable std::vector<DrawItem> worldItems_;
    mutable std::vector<DrawItem> screenItems_;
    std::vector<DrawItem> spare_;
    mutable bool worldSorted_ = true;
    mutable bool screenSorted_ = true;
    std::uint64_t added_ = 0;
    View view_;
    log::ReportOnce reported_;
};

} // namespace engine
