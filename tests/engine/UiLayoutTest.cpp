/*
 * Checks where UI rects land on the screen and what the draw list hands on for drawing. A rect's
 * place comes from its parent's rect, its own anchor, pivot, position and size, and the scales
 * above it; the canvas then turns its units into pixels. The tests build small hierarchies and
 * compare the resulting pixel rects with values worked out by hand. The last tests cover fill
 * amounts, the order and content of the draw list, and colour tweens on images and texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A hundredth of a pixel of tolerance, since the expected values are written with two decimals.
void expectRect(const ScreenRect& r, vec2 min, vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-2f);
    EXPECT_NEAR(r.min.y, min.y, 1e-2f);
    EXPECT_NEAR(r.max.x, max.x, 1e-2f);
    EXPECT_NEAR(r.max.y, max.y, 1e-2f);
}

// The position is measured from the anchor point in the parent's rect to the pivot point in this
// one, so anchor (1, 1) with pivot (1, 1) ties one top right corner to the other.
UiRect& rect(SceneObject& o, vec2 position, vec2 size, vec2 anchor = vec2(0.5f),
             vec2 pivot = vec2(0.5f)) {
    o.transform().setLocalPosition({position, 0});
    auto& r = o.addComponent<UiRect>();
    r.size = size;
    r.anchor = anchor;
    r.pivot = pivot;
    return r;
}

} // namespace

TEST(UiLayoutTest, TheCanvasScalesToTheScreenByWidthOrHeight) {
    // Two elements on a 1920 × 1080 canvas: a 200 × 100 badge 20 units in from the top right
    // corner, and a 100 × 100 square 300 units right of the centre.
    struct Case {
        const char* what;
        int width, height;
        CanvasMatch match;
        vec2 badgeMin, badgeMax;
        vec2 squareMin, squareMax;
    };
    const Case cases[] = {
        {"the reference screen",
         1920,
         1080,
         CanvasMatch::Width,
         {1700, 960},
         {1900, 1060},
         {1210, 490},
         {1310, 590}},
        {"16:9 smaller, by width",
         1280,
         720,
         CanvasMatch::Width,
         {1133.33f, 640},
         {1266.67f, 706.67f},
         {806.67f, 326.67f},
         {873.33f, 393.33f}},
        {"4:3 by width: a taller canvas",
         1024,
         768,
         CanvasMatch::Width,
         {906.67f, 704},
         {1013.33f, 757.33f},
         {645.33f, 357.33f},
         {698.67f, 410.67f}},
        {"4:3 by height: a narrower canvas",
         1024,
         768,
         CanvasMatch::Height,
         {867.56f, 682.67f},
         {1009.78f, 753.78f},
         {689.78f, 348.44f},
         {760.89f, 419.56f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TestWorld tw;
        Screen::setSize(c.width, c.height);
        SceneObject& canvas = tw.object("Canvas");
        canvas.addComponent<Canvas>().match = c.match;
        SceneObject& badge = tw.object("Badge", &canvas.transform());
        rect(badge, {-20, -20}, {200, 100}, {1, 1}, {1, 1});
        SceneObject& square = tw.object("Square", &canvas.transform());
        rect(square, {300, 0}, {100, 100});
        expectRect(badge.getComponent<UiRect>()->screenRect(), c.badgeMin, c.badgeMax);
        expectRect(square.getComponent<UiRect>()->screenRect(), c.squareMin, c.squareMax);
    }
}

TEST(UiLayoutTest, ChildrenAnchorToTheirParentAndFollowItsScale) {
    harness::TestWorld tw;
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<Canvas>();

    SceneObject& panel = tw.object("Panel", &canvas.transform());
    rect(panel, {100, 50}, {400, 300});
    panel.transform().setLocalScale({2, 2, 1});
    // The centre is at (1060, 590), and a scale of 2 makes the panel 800 × 600 around it.
    expectRect(UiLayout::screenRect(panel), {660, 290}, {1460, 890});

    SceneObject& corner = tw.object("Corner", &panel.transform());
    rect(corner, {10, 10}, {50, 50}, {0, 0}, {0, 0});
    // The parent's scale applies to offset and size alike: from the panel's corner (660, 290), 10
    // units are 20 pixels and 50 units are 100.
    expectRect(UiLayout::screenRect(corner), {680, 310}, {780, 410});

    // An object without a rect only moves its children, which anchor to the rect above it.
    SceneObject& group = tw.object("Group", &canvas.transform());
    group.transform().setLocalPosition({0, -100, 0});
    SceneObject& item = tw.object("Item", &group.transform());
    rect(item, {0, 0}, {100, 40}, {0.5f, 1}, {0.5f, 1});
    // The item hangs from the middle of the canvas's top edge, at y = 1080. The group lowers it by
    // 100, so it spans 940 to 980.
    expectRect(UiLayout::screenRect(item), {910, 940}, {1010, 980});

    SceneObject& mirrored = tw.object("Mirrored", &canvas.transform());
    rect(mirrored, {0, 0}, {100, 50}, vec2(0.5f), {0, 0});
    mirrored.transform().setLocalScale({-1, 1, 1});
    // The pivot stays at x = 960 and a negative scale turns the rect to its left. The result still
    // has its smaller x in min.
    expectRect(UiLayout::screenRect(mirrored), {860, 540}, {960, 590});

    // Outside a canvas the screen stands in for one, a pixel per unit.
    SceneObject& loose = tw.object("Loose");
    rect(loose, {0, 0}, {10, 10}, {0, 0}, {0, 0});
    expectRect(UiLayout::screenRect(loose), {0, 0}, {10, 10});
}

TEST(UiLayoutTest, AStretchedRectTakesItsParentsSizePlusItsOwn) {
    harness::TestWorld tw;
    Screen::setSize(1024, 768);
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& backdrop = tw.object("Backdrop", &canvas.transform());
    UiRect& r = rect(backdrop, {0, 0}, {0, 0});
    r.stretchWidth = r.stretchHeight = true;
    expectRect(r.screenRect(), {0, 0}, {1024, 768});
    // A stretched size is added to the parent's, so a negative one makes the rect smaller. The 40
    // units are split between both sides because the pivot is in the middle.
    r.size = {-40, -40}; // 20 units (10.67 pixels) in from each side
    expectRect(r.screenRect(), {10.67f, 10.67f}, {1013.33f, 757.33f});
    r.stretchHeight = false;
    r.size.y = 40;
    // Without stretching, the height is its own 40 units, or 21.33 pixels, centred on y = 384.
    expectRect(r.screenRect(), {10.67f, 373.33f}, {1013.33f, 394.67f});
}

TEST(UiLayoutTest, FillAmountStaysBetweenZeroAndOneAndCutsTheImageFromTheLeft) {
    struct Case {
        float set;
        float fill;
    };
    const Case cases[] = {{0.25f, 0.25f},
                          {-1.0f, 0.0f},
                          {2.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    harness::TestWorld tw;
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& bar = tw.object("Bar", &canvas.transform());
    rect(bar, {0, 0}, {400, 20});
    auto& image = bar.addComponent<Image>();
    EXPECT_EQ(image.fillAmount(), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        image.setFillAmount(c.set);
        EXPECT_EQ(image.fillAmount(), c.fill);
    }

    image.setFillAmount(0.25f);
    const auto items = UiDrawList::build(tw.world());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].fill, 0.25f);
    expectRect(items[0].rect, {760, 530}, {1160, 550});
    // The item keeps the full rect next to the cut one: a quarter of the 400 pixels runs from 760
    // to 860.
    expectRect(items[0].filledRect(), {760, 530}, {860, 550});

    // A value loaded as a setting is clamped when read.
    *image.typeInfo().field("fillAmount")->as<float>(image) = 3.0f;
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST(UiLayoutTest, TheDrawListIsInCanvasThenHierarchyOrder) {
    harness::TestWorld tw;
    Screen::setSize(1280, 720);
    // Made first but with a higher sort order, so following the hierarchy alone would put its
    // badge ahead of the main canvas.
    SceneObject& top = tw.object("Top");
    top.addComponent<Canvas>().sortOrder = 5;
    SceneObject& badge = tw.object("Badge", &top.transform());
    rect(badge, {0, 0}, {30, 30});
    badge.addComponent<Image>().sprite = "badge";

    SceneObject& main = tw.object("Main");
    main.addComponent<Canvas>();
    SceneObject& bg = tw.object("Bg", &main.transform());
    rect(bg, {0, 0}, {1920, 1080});
    auto& bgImage = bg.addComponent<Image>();
    bgImage.sprite = "sky";
    bgImage.setColor({0.5f, 0.5f, 1, 1});
    SceneObject& title = tw.object("Title", &main.transform());
    rect(title, {0, 300}, {600, 120});
    title.transform().setLocalScale({1.5f, 1.5f, 1});
    title.addComponent<Image>().sprite = "ribbon";
    // The title carries an image and a text on one object; the image must come out first, or it
    // would cover the text.
    auto& text = title.addComponent<Text>();
    text.text = "Park";
    text.alignment = TextAlignment::Top;
    SceneObject& popup = tw.object("Popup", &main.transform());
    // A canvas nested in another one is sorted by its own order, so its dialog leaves the main
    // canvas's place and goes to the end.
    popup.addComponent<Canvas>().sortOrder = 10;
    SceneObject& dialog = tw.object("Dialog", &popup.transform());
    rect(dialog, {0, 0}, {800, 600});
    dialog.addComponent<Image>().sprite = "dialog";
    SceneObject& hidden = tw.object("Hidden", &main.transform());
    hidden.addComponent<Image>();
    // Inactive as an object, while the next one is active with its image disabled. Neither may
    // appear in the list.
    hidden.setActive(false);
    SceneObject& off = tw.object("Off", &main.transform());
    off.addComponent<Image>().setEnabled(false);

    const auto items = UiDrawList::build(tw.world());
    std::vector<std::string> order;
    for (const auto& item : items)
        order.push_back(item.object->name() +
                        (item.kind == UiDrawItem::Kind::Text ? ":text" : ":image"));
    EXPECT_EQ(order, (std::vector<std::string>{"Bg:image", "Title:image", "Title:text",
                                               "Badge:image", "Dialog:image"}));
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].sprite, "sky");
    EXPECT_EQ(items[0].color, vec4(0.5f, 0.5f, 1, 1));
    expectRect(items[0].rect, {0, 0}, {1280, 720});
    EXPECT_EQ(items[2].text, "Park");
    EXPECT_EQ(items[2].alignment, TextAlignment::Top);
    // The text's size of 36 grows by the title's scale of 1.5 and shrinks by the canvas scale of
    // 1280 / 1920, which comes to 36 again.
    EXPECT_NEAR(items[2].fontSize, 36.0f * 1.5f * 2.0f / 3.0f, 1e-3f) << "in pixels";
    // The centre (960, 840) in canvas units is (640, 560) in pixels. The scales 1.5 and 2/3 cancel
    // out, so the rect measures 600 × 120 pixels.
    expectRect(items[2].rect, {340, 500}, {940, 620});
    EXPECT_EQ(items[3].canvasSortOrder, 5);
    EXPECT_EQ(items[4].canvasSortOrder, 10);
}

TEST(UiLayoutTest, ImagesAndTextsTakeColourTweens) {
    harness::TestWorld tw;
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<Canvas>();
    auto& image = tw.object("Image", &canvas.transform()).addComponent<Image>();
    auto& text = tw.object("Text", &canvas.transform()).addComponent<Text>();
    tween::color(image, {1, 0, 0, 1}, 0.1f);
    tween::color(text, {0, 0, 0, 0.5f}, 0.1f);
    // Twice the duration, so both tweens are over and the colours can be compared exactly.
    tw.seconds(0.2);
    EXPECT_EQ(image.color(), vec4(1, 0, 0, 1));
    EXPECT_EQ(text.color(), vec4(0, 0, 0, 0.5f));
    EXPECT_FALSE(tw.logs().containsError(""));
}
