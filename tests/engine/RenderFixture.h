#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {

// A small manifest: a 2 × 1 box, a bordered 1 × 1 panel, a plain 1 × 1 tile and a sprite
// pivoted at its bottom-left corner.
inline constexpr const char* kTestSprites = R"({
  "sprites": [
    {"name": "Box", "image": "box.png", "size": [200, 100]},
    {"name": "Panel", "image": "panel.png", "size": [100, 100], "border": [20, 20, 20, 20]},
    {"name": "Tile", "image": "tile.png", "size": [100, 100]},
    {"name": "Corner", "image": "corner.png", "size": [200, 100], "pivot": [0, 0]}
  ]
})";

struct RenderFixture : ::testing::Test {
    engine::harness::TestWorld tw;

    RenderFixture() {
        EXPECT_TRUE(engine::Sprites::load(kTestSprites, "test").empty());
        engine::SortingLayers::set({"Default", "Middle", "Front"});
    }

    engine::SpriteRenderer& sprite(const std::string& object, const std::string& spriteName,
                                   engine::Transform* parent = nullptr) {
        auto& r = tw.object(object, parent).addComponent<engine::SpriteRenderer>();
        r.setSpriteByName(spriteName);
        return r;
    }

    engine::DrawList& drawList() { return tw->module<engine::DrawList>(); }

    // The names of the objects drawn this frame, in draw order.
    std::vector<std::string> drawnObjects() {
        std::vector<std::string> out;
        for (const auto& item : drawList().worldItems())
            out.push_back(item.source ? item.source->object().name() : "<added>");
        return out;
    }
};

} // namespace enginetest
