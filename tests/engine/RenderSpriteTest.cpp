/*
 * Follows sprites from manifest text to drawn quads. The manifest tests load an atlas and read
 * back its sizes, pivots and error texts. The renderer tests make objects through the shared
 * fixture, run frames and inspect bounds, the draw list or the log. Complaints about missing
 * sprites, unknown layers and too many tiles are counted over several frames, because each should
 * appear once and not once a frame. Layer names are global state, so the test that declares a list
 * also clears it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ExpectNear.h"
#include "RenderFixture.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteMesh.h"

using namespace engine;
using enginetest::expectNear;
using enginetest::RenderFixture;

namespace {

using SpriteTest = RenderFixture;

} // namespace

TEST(SpriteManifestTest, LoadsSizesPivotsAndBordersWithDefaults) {
    SpriteAtlas atlas;
    const auto errors = atlas.load(R"({
      // comments are allowed
      "sprites": [
        {"name": "Sun", "image": "sun.png", "size": [256, 128]},
        {"name": "Flag", "image": "flag.png", "size": [64, 32], "pivot": [0, 1],
         "pixelsPerUnit": 32, "border": [4, 2, 6, 8]}
      ]
    })");
    EXPECT_TRUE(errors.empty());
    // The names come back sorted, not in the order of the text, where "Sun" is first.
    ASSERT_EQ(atlas.names(), (std::vector<std::string>{"Flag", "Sun"}));
    const Sprite& sun = *atlas.find("Sun");
    EXPECT_EQ(sun.image, "sun.png");
    // Without "pixelsPerUnit" a unit is 100 pixels, so 256 x 128 becomes 2.56 x 1.28. The pivot
    // defaults to the centre, which puts the lower left corner at minus half of that.
    EXPECT_EQ(sun.size(), vec2(2.56f, 1.28f));
    EXPECT_EQ(sun.pivot, vec2(0.5f, 0.5f));
    EXPECT_FALSE(sun.hasBorder());
    expectNear(sun.localMin(), {-1.28f, -0.64f});
    const Sprite& flag = *atlas.find("Flag");
    EXPECT_EQ(flag.size(), vec2(2.0f, 1.0f));
    // At 32 pixels a unit the flag is 2 x 1. Its pivot (0, 1) is the top left corner, so the
    // picture hangs below it, from y -1 to 0.
    EXPECT_EQ(flag.localMin(), vec2(0.0f, -1.0f));
    EXPECT_EQ(flag.localMax(), vec2(2.0f, 0.0f));
    EXPECT_EQ(flag.border, vec4(4, 2, 6, 8));
    EXPECT_EQ(atlas.find("Moon"), nullptr);
}

TEST(SpriteManifestTest, ABadEntryIsNamedWithItsFieldAndTheOthersStillLoad) {
    struct Case {
        const char* entry;
        const char* error;
    };
    // Each entry has one fault and should give one error. In "E" the opposite borders add up to 5
    // + 5 = 10, more than the 8 pixels between them. An entry without a usable name is called by
    // its position counted from 0, so the one after "Good" is #1.
    const Case cases[] = {
        {R"({"name": "A", "image": "a.png"})", R"(sprite "A": field "size": missing)"},
        {R"({"name": "B", "image": "b.png", "size": [10.5, 4]})", R"(sprite "B": field "size")"},
        {R"({"name": "C", "image": "c.png", "size": [0, 4]})", R"(sprite "C": field "size")"},
        {R"({"name": "D", "image": "d.png", "size": [8, 8], "pixelsPerUnit": 0})",
         R"(sprite "D": field "pixelsPerUnit")"},
        {R"({"name": "E", "image": "e.png", "size": [8, 8], "border": [5, 0, 5, 0]})",
         R"(sprite "E": field "border")"},
        {R"({"name": "F", "image": "f.png", "size": [8, 8], "border": [1, 1, 1]})",
         R"(sprite "F": field "border")"},
        {R"({"name": "G", "image": "g.png", "size": [8, 8], "pivot": "middle"})",
         R"(sprite "G": field "pivot")"},
        {R"({"name": "H", "image": "h.png", "size": [8, 8], "scale": 2})",
         R"(sprite "H": field "scale": unknown field)"},
        {R"({"name": "I", "size": [8, 8]})", R"(sprite "I": field "image": missing)"},
        {R"({"image": "j.png", "size": [8, 8]})", R"(sprite #1: field "name": missing)"},
        {R"({"name": "Good", "image": "dup.png", "size": [8, 8]})",
         R"(sprite "Good": field "name": a sprite of this name is already loaded)"},
        {R"([1, 2])", "sprite #1: expected an object"},
        // Past what a phone's textures take, or absurdly large in the world.
        {R"({"name": "K", "image": "k.png", "size": [65536, 65536]})",
         R"(sprite "K": field "size": expected [width, height] in whole pixels, each 1 to 8192)"},
        {R"({"name": "L", "image": "l.png", "size": [8, 8193]})", R"(sprite "L": field "size")"},
        {R"({"name": "M", "image": "m.png", "size": [8, 8], "pixelsPerUnit": 0.01})",
         R"(sprite "M": field "pixelsPerUnit": expected a number of at least 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new world for each case starts with an empty log, so a message from an earlier case
        // cannot satisfy this one.
        harness::TestWorld tw;
        SpriteAtlas atlas;
        // "Good" comes first, which makes the later entry of that name the duplicate, and it has
        // to survive whatever follows it.
        const std::string text = std::string(R"({"sprites": [{"name": "Good", "image": "good.png",)"
                                             R"( "size": [8, 8]}, )") +
                                 c.entry + "]}";
        const auto errors = atlas.load(text, "sprites.json");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("sprites.json: ") + c.error), std::string::npos)
            << errors[0];
        EXPECT_TRUE(tw.logs().containsError(c.error));
        EXPECT_EQ(atlas.names(), std::vector<std::string>{"Good"});
    }
}

TEST(SpriteManifestTest, SidesAndPixelsPerUnitHaveStatedLimits) {
    harness::TestWorld tw;
    SpriteAtlas atlas;
    EXPECT_TRUE(atlas
                    .load(R"({"sprites": [{"name": "Wall", "image": "wall.png",
                              "size": [8192, 8192], "pixelsPerUnit": 1}]})")
                    .empty());
    // The largest side at the smallest number of pixels per unit, both just inside their limits.
    EXPECT_EQ(atlas.find("Wall")->size(), vec2(8192, 8192));
    // Sprites made in code meet the same limits.
    Sprite wide{"Wide", "wide.png", SpriteAtlas::kMaxSide + 1, 8};
    // add() returns the error as text, and a sprite that is refused does not enter the atlas, as
    // the list of names below confirms.
    EXPECT_NE(atlas.add(wide).find("field \"size\""), std::string::npos);
    Sprite far{"Far", "far.png", 8, 8};
    far.pixelsPerUnit = 0.5f;
    EXPECT_NE(atlas.add(far).find("field \"pixelsPerUnit\""), std::string::npos);
    EXPECT_EQ(atlas.names(), std::vector<std::string>{"Wall"});
}

TEST(SpriteManifestTest, AManifestThatIsNotOneIsOneErrorNamingTheSource) {
    harness::TestWorld tw;
    // Text that breaks off, an array where an object belongs, and an object without the "sprites"
    // key.
    for (const char* text : {"{\"sprites\": [", "[]", R"({"sprite": []})"}) {
        SpriteAtlas atlas;
        const auto errors = atlas.load(text, "content/sprites.json");
        ASSERT_EQ(errors.size(), 1u) << text;
        // rfind() from position 0 matches only at the start, so the source has to lead the
        // message.
        EXPECT_EQ(errors[0].rfind("content/sprites.json: ", 0), 0u) << errors[0];
    }
    SpriteAtlas atlas;
    const auto errors = atlas.loadFile("/nonexistent/sprites.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "/nonexistent/sprites.json: cannot be read");
}

TEST_F(SpriteTest, BoundsBoxTheFourTransformedCorners) {
    struct Case {
        const char* name;
        const char* sprite;
        vec3 euler;
        vec3 parentScale;
        bool flipX;
        vec2 min, max;
    };
    // Box is 2 × 1 around its centre; Corner is 2 × 1 from its bottom-left pivot. Each sits at
    // (3, 4) under a parent at the origin.
    const float c60 = 0.5f;
    // Turned by 90 degrees, the half sizes 1 and 0.5 change places around (3, 4), giving x 2.5 to
    // 3.5 and y 3 to 5. The parent's scale applies after the child's turn: (2, 3) moves the centre
    // to (6, 12) and makes the turned half sizes 1 and 3, hence (5, 9) to (7, 15).
    const Case cases[] = {
        {"unturned", "Box", {0, 0, 0}, {1, 1, 1}, false, {2, 3.5f}, {4, 4.5f}},
        {"90 about z", "Box", {0, 0, 90}, {1, 1, 1}, false, {2.5f, 3}, {3.5f, 5}},
        {"60 about y narrows the width",
         "Box",
         {0, 60, 0},
         {1, 1, 1},
         false,
         {3 - c60, 3.5f},
         {3 + c60, 4.5f}},
        {"180 about y mirrors", "Corner", {0, 180, 0}, {1, 1, 1}, false, {1, 4}, {3, 5}},
        {"flipped about the pivot", "Corner", {0, 0, 0}, {1, 1, 1}, true, {1, 4}, {3, 5}},
        {"scaled parent", "Box", {0, 0, 0}, {2, 3, 1}, false, {4, 10.5f}, {8, 13.5f}},
        {"scaled parent, 90 about z", "Box", {0, 0, 90}, {2, 3, 1}, false, {5, 9}, {7, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = tw.object(c.name).transform();
        parent.setLocalScale(c.parentScale);
        SpriteRenderer& r = sprite("S", c.sprite, &parent);
        r.transform().setLocalPosition({3, 4, 0});
        r.transform().setLocalEulerAngles(c.euler);
        // Mirroring happens about the pivot, not the picture's middle: "Corner" reaches from 0 to
        // 2 before and from -2 to 0 after, so at x 3 it covers 1 to 3.
        r.flipX = c.flipX;
        const Bounds b = r.bounds();
        // Depth is left out, because a turn about y also spreads the corners along z.
        expectNear(vec2(b.min), c.min);
        expectNear(vec2(b.max), c.max);
    }
}

TEST_F(SpriteTest, SimpleDrawMapsTheWholeImageWithFlipsMirroringIt) {
    SpriteRenderer& r = sprite("Hero", "Corner");
    r.transform().setLocalPosition({1, 1, 0});
    r.setColor({1, 0, 0, 0.5f});
    tw.frame();
    ASSERT_EQ(drawList().worldItems().size(), 1u);
    const DrawItem& item = drawList().worldItems()[0];
    EXPECT_EQ(item.sprite, "Corner");
    EXPECT_EQ(item.image, "corner.png");
    EXPECT_EQ(item.color, vec4(1, 0, 0, 0.5f));
    ASSERT_EQ(item.quadCount(), 1);
    const vec2 corners[] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};
    // Image rows count downward, so the bottom corners have v = 1 and the top ones v = 0.
    const vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        expectNear(item.corner(0, i), corners[i]);
        EXPECT_EQ(item.vertices[static_cast<std::size_t>(i)].uv, uvs[i]);
        EXPECT_EQ(item.vertices[static_cast<std::size_t>(i)].color, vec4(1, 0, 0, 0.5f));
    }

    r.flipX = true; // the left edge of the picture now sits at the right
    tw.frame();
    // The item is fetched again because the frame built a new list; the earlier reference belongs
    // to the frame before.
    const DrawItem& flipped = drawList().worldItems()[0];
    expectNear(flipped.corner(0, 0), {1, 1});
    // The corner moves from x 3 to -1, mirrored about the pivot at x 1, and keeps its texture
    // coordinate. Flipping therefore changes positions and not uvs.
    expectNear(flipped.corner(0, 1), {-1, 1});
    EXPECT_EQ(flipped.vertices[0].uv, vec2(0, 1));
}

TEST_F(SpriteTest, SlicedSpritesCoverTheirSizeWithUnscaledCorners) {
    SpriteRenderer& r = sprite("Frame", "Panel");
    r.drawMode = SpriteRenderer::DrawMode::Sliced;
    r.size = {3, 2};
    r.transform().setLocalScale({2, 1, 1});
    // The drawn size is in the object's own units. The scale of 2 enters only in the bounds, where
    // the width 3 becomes 6.
    EXPECT_EQ(r.drawnSize(), vec2(3, 2));
    EXPECT_EQ(vec2(r.bounds().size()), vec2(6, 2));

    std::vector<LocalQuad> quads;
    // At 0.01 units a pixel, a border of 20 pixels is 0.2 units wide. The nine parts run row by
    // row from the bottom left, so 0 is a corner, 4 the centre and 8 the top right.
    SpriteGeometry::sliced(*r.sprite(), {-1.5f, -1}, {1.5f, 1}, 0.01f, quads);
    ASSERT_EQ(quads.size(), 9u);
    // Bottom left corner: 0.2 × 0.2 units showing the picture's 20-pixel corner.
    expectNear(quads[0].min, {-1.5f, -1});
    expectNear(quads[0].max, {-1.3f, -0.8f});
    expectNear(quads[0].uvMin, {0, 1});
    expectNear(quads[0].uvMax, {0.2f, 0.8f});
    // The centre stretches over what the borders leave.
    expectNear(quads[4].min, {-1.3f, -0.8f});
    expectNear(quads[4].max, {1.3f, 0.8f});
    expectNear(quads[4].uvMin, {0.2f, 0.8f});
    expectNear(quads[4].uvMax, {0.8f, 0.2f});

    // Narrower than its two borders: they shrink to fit and the centre column goes.
    quads.clear();
    // The side borders want 0.2 each but have 0.2 between them, so each gets 0.1. The empty middle
    // column is dropped, which leaves 2 x 3 parts, and the height of the corners stays 0.2.
    SpriteGeometry::sliced(*r.sprite(), {0, 0}, {0.2f, 1}, 0.01f, quads);
    ASSERT_EQ(quads.size(), 6u);
    expectNear(quads[0].max, {0.1f, 0.2f});

    tw.frame();
    ASSERT_EQ(drawList().worldItems().size(), 1u);
    EXPECT_EQ(drawList().worldItems()[0].quadCount(), 9);
    expectNear(drawList().worldItems()[0].corner(8, 2), {3, 1}); // top right, x scaled by 2

    r.size = {0, 0}; // the sprite's own size
    EXPECT_EQ(r.drawnSize(), vec2(1, 1));
    r.drawMode = SpriteRenderer::DrawMode::Simple;
    r.size = {5, 5}; // not used when simple
    EXPECT_EQ(r.drawnSize(), vec2(1, 1));
}

TEST_F(SpriteTest, TiledSpritesRepeatTheCentreAndCutTheLastTile) {
    SpriteRenderer& r = sprite("Floor", "Tile");
    r.drawMode = SpriteRenderer::DrawMode::Tiled;
    // The tile is one unit wide and the row starts at x -1.25, so two whole tiles end at 0.75 and
    // a half one fills the rest up to 1.25.
    r.size = {2.5f, 1};
    tw.frame();
    const DrawItem& item = drawList().worldItems().at(0);
    ASSERT_EQ(item.quadCount(), 3);
    expectNear(item.corner(2, 0), {0.75f, -0.5f});
    expectNear(item.corner(2, 2), {1.25f, 0.5f});
    // Vertex 10 is the top right corner of the third quad, whose vertices are 8 to 11.
    EXPECT_NEAR(item.vertices[10].uv.x, 0.5f, 1e-5f); // half a tile shows half the picture

    std::vector<LocalQuad> quads;
    // A million tiles is over the limit of 1024. The call returns false and stretches the centre
    // over the whole area as one quad.
    EXPECT_FALSE(SpriteGeometry::tiled(*r.sprite(), {0, 0}, {1000, 1000}, 0.01f, quads));
    EXPECT_EQ(quads.size(), 1u);
    // Counts past any integer stretch the centre too; no number at all makes no more than the
    // nine parts (which the painter leaves out).
    quads.clear();
    EXPECT_FALSE(SpriteGeometry::tiled(*r.sprite(), {0, 0}, {1e30f, 1e30f}, 1e-10f, quads));
    EXPECT_EQ(quads.size(), 1u);
    quads.clear();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The result is not checked, only that the call returns and that the number of parts stays
    // bounded.
    SpriteGeometry::tiled(*r.sprite(), {0, 0}, {nan, nan}, 0.01f, quads);
    EXPECT_LE(quads.size(), 9u);
    r.size = {1000, 1000};
    tw.frames(3);
    EXPECT_EQ(tw.logs().count("more than 1024 tiles"), 1);
}

TEST_F(SpriteTest, ATiledSpriteMakesOnlyTheTilesTheCameraSees) {
    // The camera shows (-10, -5) to (10, 5); the tiles are one unit at scale 1.
    Screen::setSize(200, 100);
    SceneObject& cam = tw.object("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    // Half the height of the view. The screen is twice as wide as high, so half the width is 10.
    cam.addComponent<Camera>().orthographicSize = 5;
    SpriteRenderer& r = sprite("Floor", "Tile");
    r.drawMode = SpriteRenderer::DrawMode::Tiled;
    // This would be 1e12 tiles in all. The limit can be kept only if it applies to the tiles in
    // view.
    r.size = {1e6f, 1e6f};
    struct Case {
        const char* what;
        vec3 at;
        float scale;
        float turn;
        int leastQuads, mostQuads;
        float reach; // how far past the view a tile may lie: a tile, or the turned view's box
    };
    // The view holds 20 x 10 unit tiles, and tiles cut by an edge may add one each way: 200 to
    // 231. With the floor's lower left corner at the view's centre, only a quarter shows: 50 to
    // 66. Turned by 45 degrees, the view's box along the tile axes is (20 + 10) / sqrt(2), about
    // 21.2 each way, so 23 columns and rows suffice.
    const Case cases[] = {
        {"centred", {0, 0, 0}, 1, 0, 200, 21 * 11, 1.5f},
        {"its corner in view", {5e5f, 5e5f, 0}, 1, 0, 50, 11 * 6, 1.5f},
        {"turned", {0.3f, 0.7f, 0}, 1, 45, 200, 23 * 23, 12},
        {"tiles of 10 units", {0, 0, 0}, 10, 0, 4, 9, 15},
        {"out of view", {1e6f, 0, 0}, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.transform().setPosition(c.at);
        r.transform().setLocalScale({c.scale, c.scale, 1});
        r.transform().setLocalEulerAngles({0, 0, c.turn});
        tw.frame();
        int quads = 0;
        for (const DrawItem& item : drawList().worldItems()) {
            quads += item.quadCount();
            for (int q = 0; q < item.quadCount(); ++q) {
                // The box around the quad's corners makes the same limits usable for turned tiles.
                Bounds b;
                for (int i = 0; i < 4; ++i)
                    b.encapsulate(vec3(item.corner(q, i), 0));
                const float reach = c.reach;
                EXPECT_GT(b.max.x, -10 - reach);
                EXPECT_LT(b.min.x, 10 + reach);
                EXPECT_GT(b.max.y, -5 - reach);
                EXPECT_LT(b.min.y, 5 + reach);
            }
        }
        // The lower bound catches gaps in the view, the upper one tiles made for nothing.
        EXPECT_GE(quads, c.leastQuads);
        EXPECT_LE(quads, c.mostQuads);
    }
    // Checked before the next step, which is meant to cause this very error.
    EXPECT_FALSE(tw.logs().containsError("tiles"));

    // Tiles a hundredth of a unit would be 200,000 on screen: the centre is stretched.
    r.transform().setPosition({0, 0, 0});
    r.transform().setLocalScale({0.01f, 0.01f, 1});
    r.transform().setLocalEulerAngles({0, 0, 0});
    tw.frames(3);
    EXPECT_EQ(drawList().worldItems().at(0).quadCount(), 1);
    EXPECT_EQ(tw.logs().count("more than 1024 tiles"), 1);
}

TEST_F(SpriteTest, AMissingSpriteIsReportedOnceAndDrawsNothingUntilItExists) {
    Transform& parent = tw.object("Stage").transform();
    SpriteRenderer& r = sprite("Hero", "Ghost", &parent);
    SpriteMesh& mesh = tw.object("Cape", &parent).addComponent<SpriteMesh>();
    mesh.setSpriteByName("Cloak");
    tw.frames(3);
    EXPECT_TRUE(tw.logs().containsError(
        R"(SpriteRenderer on "Stage/Hero": sprite "Ghost" is not in the sprite manifest)"));
    EXPECT_TRUE(tw.logs().containsError(
        R"(SpriteMesh on "Stage/Cape": sprite "Cloak" is not in the sprite manifest)"));
    EXPECT_EQ(tw.logs().count("\"Ghost\""), 1);
    EXPECT_TRUE(drawList().worldItems().empty());
    // Without a sprite the bounds have no size, so nothing is measured from a name that was not
    // found.
    EXPECT_EQ(r.bounds().size(), vec3(0.0f));
    EXPECT_EQ(r.sprite(), nullptr);

    // It keeps working: a new name, or the manifest gaining the sprite, draws it.
    r.setColor({0, 1, 0, 1});
    EXPECT_EQ(r.color(), vec4(0, 1, 0, 1));
    // The mesh's sprite name is not set again. Drawing it below needs the failed lookup to be
    // tried anew once the atlas has the name.
    Sprites::atlas().add({"Cloak", "cloak.png", 100, 100});
    r.setSpriteByName("Box");
    tw.frame();
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"Hero", "Cape"}));
}

TEST(SortingLayersTest, TheEngineKnowsOnlyDefaultAndADeclaredListOutlivesAReset) {
    using Names = std::vector<std::string>;
    statics::resetAll();
    EXPECT_EQ(SortingLayers::names(), Names{"Default"});
    // A declared list need not name "Default": it is put in front. This list is what a reset goes
    // back to.
    SortingLayers::define({"Back", "Front"});
    EXPECT_EQ(SortingLayers::names(), (Names{"Default", "Back", "Front"}));
    // Here the order is taken as given, with "Default" in the middle, and a layer's rank is its
    // place in the list.
    SortingLayers::set({"Front", "Default", "Back"}); // until the next reset
    EXPECT_EQ(SortingLayers::rank("Front"), 0);
    statics::resetAll();
    EXPECT_EQ(SortingLayers::names(), (Names{"Default", "Back", "Front"}));
    // A reset keeps the declared list, so it has to be emptied here, or later tests in the same
    // process would start with "Back" and "Front".
    SortingLayers::define({});
    statics::resetAll();
    EXPECT_EQ(SortingLayers::names(), Names{"Default"});
}

TEST_F(SpriteTest, AnUnknownSortingLayerIsReportedAndDrawsInDefault) {
    SortingLayers::set({"Default", "Back", "Front"});
    SpriteRenderer& r = sprite("Balloon", "Box");
    r.setSortingLayer("Sky");
    SpriteRenderer& other = sprite("Cloud", "Box");
    // "Back" ranks 1, just after "Default" at 0. Seeing the balloon before the cloud shows that
    // the unknown layer was ranked as "Default" and not placed last.
    other.setSortingLayer("Back");
    tw.frames(2);
    EXPECT_TRUE(tw.logs().containsError(
        R"(SpriteRenderer on "Balloon": sorting layer "Sky" does not exist; drawn in "Default")"));
    EXPECT_EQ(tw.logs().count("\"Sky\""), 1);
    EXPECT_EQ(r.sortingLayer(), "Sky"); // the setting is kept as written
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"Balloon", "Cloud"}));
    EXPECT_EQ(drawList().worldItems()[0].layer, "Default");
    EXPECT_EQ(drawList().worldItems()[0].layerRank, 0);
}

TEST_F(SpriteTest, RenderersDescribeTheirSettingsAndCopiesKeepThem) {
    const TypeInfo& info = typeInfoOf<SpriteRenderer>();
    std::vector<std::string> names;
    for (const auto& f : info.fields)
        names.push_back(f.name);
    // The order is part of the check: the settings shared by renderers come first, then the
    // sprite's own. A field added to the description has to be added here too.
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "sortingLayer", "sortingOrder", "sprite",
                                               "color", "flipX", "flipY", "drawMode", "size"}));

    SpriteRenderer& r = sprite("Sign", "Panel");
    r.setColor({0.5f, 0.5f, 1, 1});
    r.setSortingLayer("Middle");
    r.setSortingOrder(4);
    r.drawMode = SpriteRenderer::DrawMode::Sliced;
    r.size = {3, 1};
    r.flipY = true;
    SceneObject& copy = tw->instantiate(r.object());
    auto* c = copy.getComponent<SpriteRenderer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->spriteName(), "Panel");
    // The same pointer: the copy resolves its name to the one atlas entry and has no sprite of its
    // own.
    EXPECT_EQ(c->sprite(), r.sprite());
    EXPECT_EQ(c->color(), r.color());
    EXPECT_EQ(c->sortingLayer(), "Middle");
    EXPECT_EQ(c->sortingOrder(), 4);
    EXPECT_EQ(c->drawMode, SpriteRenderer::DrawMode::Sliced);
    EXPECT_EQ(c->size, vec2(3, 1));
    EXPECT_TRUE(c->flipY);

    // Animation tracks and colour tweens reach every renderer through its interfaces.
    Component* asComponent = c;
    // The cast goes sideways from one base to another and gives null if the renderer lacks the
    // interface, so code that holds only a Component can find out what it supports.
    ASSERT_NE(dynamic_cast<Renderable*>(asComponent), nullptr);
    dynamic_cast<Renderable*>(asComponent)->setSpriteByName("Tile");
    EXPECT_EQ(c->spriteName(), "Tile");
    Component* mesh = &tw.object("Mesh").addComponent<SpriteMesh>();
    EXPECT_NE(dynamic_cast<Colored*>(mesh), nullptr);
    // No sprite has been set on this mesh, yet the answer is true, so it does not mean that a
    // picture has been found.
    EXPECT_TRUE(dynamic_cast<Renderable*>(mesh)->hasSprite());
}
