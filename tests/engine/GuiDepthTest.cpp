#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Gui.h"

using namespace engine;
using enginetest::RenderFixture;

namespace {

// A screen item of a module, as an overlay other than the immediate GUI adds it.
class Overlay final : public WorldModule {
public:
    explicit Overlay(World& world) : WorldModule(world) {}
    void draw() override {
        DrawItem item;
        item.space = DrawSpace::Screen;
        item.order = 1000;
        item.vertices.resize(4, DrawVertex{vec2(-1.0f), vec2(0.0f), vec4(1.0f)});
        world().module<DrawList>().add(item);
    }
};

// Draws one small square per depth, each at x = its index in `depths`, in that order.
class Layers final : public Behaviour {
    ENGINE_COMPONENT(Layers, Behaviour)
    std::vector<int> depths;
    void onImmediateGui() override {
        for (std::size_t i = 0; i < depths.size(); ++i)
            gui::drawTexture({static_cast<float>(i), 0, 1, 1}, "Tile", vec4(1.0f), depths[i]);
    }
};

using GuiDepthTest = RenderFixture;

} // namespace

TEST_F(GuiDepthTest, LowerDepthsDrawInFrontAndEqualDepthsInCallOrder) {
    tw->module<Overlay>();
    Layers& layers = tw.object("Hud").addComponent<Layers>();
    //                 0  1      2  3      4        5        6
    layers.depths = {0, -1000, 5, -1000, INT_MAX, INT_MIN, 0};
    tw.frame();

    std::vector<float> drawn; // x of each screen item, back to front
    for (const DrawItem& item : drawList().screenItems())
        drawn.push_back(item.corner(0, 0).x);
    // The overlay under everything, even the farthest depth; the extreme depths do not wrap.
    EXPECT_EQ(drawn, (std::vector<float>{-1, 4, 2, 0, 6, 1, 3, 5}));
}
