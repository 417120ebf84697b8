#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "RenderFixture.h"
#include "engine/render/Gui.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMesh.h"

using namespace engine;
using enginetest::expectNear;
using enginetest::RenderFixture;

namespace {

// Stands for the UI: adds a canvas image in its own draw phase, which runs before the draw
// list's when this module is made first.
class FakeUi final : public WorldModule {
public:
    explicit FakeUi(World& world) : WorldModule(world) {}
    void draw() override {
        DrawItem worldItem;
        worldItem.sprite = "Tile";
        worldItem.vertices.resize(4);
        world().module<DrawList>().add(worldItem);
        DrawItem canvas;
        canvas.space = DrawSpace::Screen;
        canvas.sprite = "Panel";
        canvas.order = 10;
        world().module<DrawList>().add(canvas);
    }
};

// Adds a screen item while reading input; made before the draw list, its phase runs first.
class EarlyOverlay final : public WorldModule {
public:
    explicit EarlyOverlay(World& world) : WorldModule(world) {}
    void readInput() override {
        DrawItem item;
        item.space = DrawSpace::Screen;
        item.sprite = "Panel";
        world().module<DrawList>().add(item);
    }
};

class Hud final : public Behaviour {
    ENGINE_COMPONENT(Hud, Behaviour)
    bool show = true;
    void onImmediateGui() override {
        if (!show) return;
        gui::drawTexture({10, 20, 100, 50}, "Tile", {1, 1, 1, 0.5f});
        gui::drawTexture({0, 0, 1920, 1080}, "", {0, 0, 0, 0.25f});
        gui::drawTexture({0, 0, 8, 8}, "Nope");
    }
};

using DrawListTest = RenderFixture;

} // namespace

TEST_F(DrawListTest, OrdersByLayerThenOrderThenFartherZThenHierarchy) {
    enum Kind { Sprite, Mesh, Line };
    struct Row {
        const char* name;
        const char* parent;
        const char* layer;
        int order;
        float z;
        Kind kind;
    };
    // Listed in hierarchy order (children right after their parent).
    const Row rows[] = {
        {"A", nullptr, "Front", 0, 0, Sprite},   {"F", "A", "Default", 0, 0, Sprite},
        {"B", nullptr, "Default", 5, 0, Sprite}, {"C", nullptr, "Default", 0, 2, Sprite},
        {"D", nullptr, "Default", 0, 0, Sprite}, {"E", nullptr, "Middle", -3, 0, Sprite},
        {"M", nullptr, "Default", 5, 0, Mesh},   {"L", nullptr, "Middle", -3, 1, Line},
    };
    for (const Row& row : rows) {
        Transform* parent = row.parent ? &tw->find(row.parent)->transform() : nullptr;
        SceneObject& o = tw.object(row.name, parent);
        o.transform().setPosition({0, 0, row.z});
        Renderer* r = nullptr;
        if (row.kind == Sprite) {
            auto& s = o.addComponent<SpriteRenderer>();
            s.setSpriteByName("Box");
            r = &s;
        } else if (row.kind == Mesh) {
            auto& m = o.addComponent<SpriteMesh>();
            m.setSpriteByName("Box");
            r = &m;
        } else {
            auto& l = o.addComponent<LineRenderer>();
            l.points = {{0, 0, 0}, {1, 0, 0}};
            r = &l;
        }
        r->setSortingLayer(row.layer);
        r->setSortingOrder(row.order);
    }
    // Neither an inactive object nor a disabled renderer is drawn.
    sprite("Hidden", "Box").object().setActive(false);
    sprite("Off", "Box").setEnabled(false);
    sprite("Unnamed", "");

    tw.frame();
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"C", "F", "D", "B", "M", "L", "E", "A"}));
    const DrawItem& line = drawList().worldItems()[5];
    EXPECT_TRUE(line.sprite.empty());
    EXPECT_EQ(line.layer, "Middle");

    // Sorting settings changed in a frame count from that frame's draw.
    tw->find("A")->getComponent<SpriteRenderer>()->setSortingLayer("Default");
    tw->find("C")->transform().setPosition({0, 0, -1});
    tw.frame();
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"A", "F", "D", "C", "B", "M", "L", "E"}));
}

TEST_F(DrawListTest, OtherModulesAndImmediateGuiAddItemsForOneFrame) {
    tw->module<FakeUi>();
    SpriteRenderer& hero = sprite("Hero", "Box");
    Hud& hud = tw.object("Hud").addComponent<Hud>();
    tw.frames(2);

    // The added world item ties with the hero and follows it; it was added first.
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"Hero", "<added>"}));
    const auto& screen = drawList().screenItems();
    ASSERT_EQ(screen.size(), 3u);
    EXPECT_EQ(screen[0].sprite, "Panel"); // the canvas first, immediate GUI over it
    EXPECT_EQ(screen[1].sprite, "Tile");
    EXPECT_EQ(screen[1].image, "tile.png");
    EXPECT_EQ(screen[1].space, DrawSpace::Screen);
    expectNear(screen[1].corner(0, 0), {10, 20});
    expectNear(screen[1].corner(0, 2), {110, 70});
    EXPECT_EQ(screen[1].vertices[0].color, vec4(1, 1, 1, 0.5f));
    EXPECT_TRUE(screen[2].sprite.empty()); // a plain dimming rectangle
    EXPECT_EQ(tw.logs().count("gui::drawTexture: sprite \"Nope\" is not in the sprite manifest"),
              1);

    hud.show = false;
    hero.setSortingOrder(1);
    tw.frame();
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"<added>", "Hero"}));
    ASSERT_EQ(drawList().screenItems().size(), 1u);
    EXPECT_EQ(drawList().screenItems()[0].sprite, "Panel");
}

TEST_F(DrawListTest, AnItemAddedInAnEarlierModulesInputPhaseIsKept) {
    tw->module<EarlyOverlay>();
    tw.frames(2);
    ASSERT_EQ(drawList().screenItems().size(), 1u); // one frame's item, not two
    EXPECT_EQ(drawList().screenItems()[0].sprite, "Panel");
}

TEST_F(DrawListTest, LinesAreMitredStripsWithWidthAndColourRunningAlongThem) {
    LineRenderer& line = tw.object("Rope").addComponent<LineRenderer>();
    line.points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    line.startWidth = 0.2f;
    line.endWidth = 0.6f;
    line.startColor = {1, 1, 1, 1};
    line.endColor = {0, 0, 0, 1};
    tw.frame();
    const DrawItem& item = drawList().worldItems().at(0);
    ASSERT_EQ(item.quadCount(), 2); // the repeated point adds nothing
    expectNear(item.corner(0, 0), {0, -0.1f});
    expectNear(item.corner(0, 3), {0, 0.1f});
    // Half way along: width 0.4, mitred at the corner.
    expectNear(item.corner(0, 1), {2.2f, -0.2f});
    expectNear(item.corner(0, 2), {1.8f, 0.2f});
    EXPECT_EQ(item.vertices[1].color, vec4(0.5f, 0.5f, 0.5f, 1));
    expectNear(item.corner(1, 1), {2.3f, 2});
    expectNear(item.corner(1, 2), {1.7f, 2});
    EXPECT_EQ(item.vertices[6].color, vec4(0, 0, 0, 1));
    const Bounds b = line.bounds();
    expectNear(vec2(b.min), {-0.3f, -0.3f});
    expectNear(vec2(b.max), {2.3f, 2.3f});

    // Local points follow the object; the width does not scale with it.
    line.useWorldSpace = false;
    line.points = {{0, 0, 0}, {1, 0, 0}};
    line.transform().setLocalPosition({1, 1, 0});
    line.transform().setLocalScale({2, 2, 1});
    tw.frame();
    const DrawItem& local = drawList().worldItems().at(0);
    expectNear(local.corner(0, 0), {1, 0.9f});
    expectNear(local.corner(0, 2), {3, 1.3f});

    line.points = {{0, 0, 0}, {0, 0, 0}};
    tw.frame();
    EXPECT_TRUE(drawList().worldItems().empty());
}
