/*
 * Renders small scenes with the software renderer and checks the resulting pixels, the memory
 * asked for, the log and the clipping geometry behind them. The fixture sets up a screen, a camera
 * and test art; a test adds sprites, particles or UI, steps one frame, paints a picture and probes
 * single pixels against flat colours. Art folder, sprite atlas and screen size are reached through
 * static calls, so tests that change them do so for what runs afterwards too. The last groups call
 * the view fitting, rectangle clipping and cell splitting directly, without a world.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/platform/sdl/GameView.h"
#include "engine/platform/sdl/PaintSettings.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/platform/sdl/ViewClip.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gui.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

using namespace engine;
using engine::sdl::Picture;

namespace {

using Rgba = Picture::Rgba;
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kBackground{0, 51, 102, 255}; // the camera's (0, 0.2, 0.4)

std::string describe(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

::testing::AssertionResult near(Rgba got, Rgba want) {
    // Each colour channel may be off by up to 6, which leaves room for rounding. Alpha is not
    // compared.
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= 6 && d(got.g, want.g) <= 6 && d(got.b, want.b) <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(got) << ", want " << describe(want);
}

// Watches SDL's heap while alive: the largest single block asked for. SDL's own functions do the
// work, so blocks may cross the watch's start and end.
class SdlAllocations {
public:
    // SDL takes plain function pointers, so the hooks cannot capture and the saved functions are
    // static. Only one watch may be alive at a time: a second would save the first one's hooks as
    // the real functions, and the hooks would then call themselves without end.
    SdlAllocations() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        // Each hook notes the requested size and then passes the call on through the comma
        // operator. Since the memory still comes from the saved functions, a block made under the
        // watch can be freed after it.
        SDL_SetMemoryFunctions(
            [](size_t n) { return note(n), malloc_(n); },
            [](size_t n, size_t size) { return note(n * size), calloc_(n, size); },
            [](void* p, size_t n) { return note(n), realloc_(p, n); }, free_);
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    static std::size_t largest() { return largest_; }

private:
    static void note(std::size_t n) {
        // A maximum kept without a lock. A failed exchange reloads seen, so if another thread
        // stores 500 while this one tries 300 over 100, the loop sees 500 and stops instead of
        // lowering the peak.
        std::size_t seen = largest_;
        while (n > seen && !largest_.compare_exchange_weak(seen, n)) {
        }
    }
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::atomic<std::size_t> largest_{0};
};

// Adds a white world quad over (-2, -2) to (2, 2) each frame whose uvs end a hair past the
// picture, as float noise leaves them after a cut or a tile.
class NoisyUvQuad : public Behaviour {
    ENGINE_COMPONENT(NoisyUvQuad, Behaviour)
    void onUpdate() override {
        DrawItem item;
        item.sprite = "White";
        item.image = "white.png";
        // As a float this is the next value after 1, the smallest overshoot there is.
        const float over = 1.0000001f;
        const vec2 at[4] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
        // v grows downwards in the picture while y grows upwards in the world, so the bottom
        // corners carry the large v.
        const vec2 uv[4] = {{0, over}, {over, over}, {over, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            item.vertices.push_back({at[i], uv[i], vec4(1)});
        world().module<DrawList>().add(std::move(item));
    }
};

// Draws a gui rectangle over everything else each frame.
class GuiSquare : public Behaviour {
    ENGINE_COMPONENT(GuiSquare, Behaviour)
    void onImmediateGui() override { gui::drawTexture({10, 10, 20, 20}, "", {1, 0, 0, 1}); }
};

// A 200 × 100 screen showing the world from (-10, -5) to (10, 5): ten pixels a unit, world
// (0, 0) at pixel (100, 50).
struct SdlPainterTest : ::testing::Test {
    harness::TestWorld tw;

    SdlPainterTest() {
        sdl::PaintSettings::setArtFolder(PARKPLAY_FIXTURE_ART);
        EXPECT_TRUE(Sprites::loadFile(PARKPLAY_TEST_FIXTURES "/art/sprites.json").empty());
        Screen::setSize(200, 100);
        SceneObject& cam = tw.object("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        Camera& c = cam.addComponent<Camera>();
        // Half the height of the view in world units: 5 makes 10 units over 100 pixels. The shape
        // of the screen then gives 20 units across.
        c.orthographicSize = 5;
        c.background = {0.0f, 0.2f, 0.4f, 1.0f};
    }
    ~SdlPainterTest() override { sdl::PaintSettings::setArtFolder({}); }

    SpriteRenderer& sprite(const std::string& name, const std::string& spriteName, vec3 at) {
        SceneObject& o = tw.object(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSpriteByName(spriteName);
        return r;
    }

    // Steps the world one frame first, so that components add their drawing, and then paints it at
    // the given size, which may differ from the screen's. When painting fails the test is marked
    // failed and an empty picture returned. In the result atScreen counts y up from the bottom
    // left, while at counts it down from the top left.
    Picture paint(int width = 200, int height = 100) {
        tw.frame();
        auto p = sdl::paintPicture(tw.world(), width, height);
        EXPECT_TRUE(p.has_value());
        return p ? *p : Picture{};
    }
};

// A picture each of whose texels tells where it is: red and green the low bits of its x and y
// (from the top left), blue their high bits.
void writeCoordinatePicture(const std::filesystem::path& file, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < height; ++y) {
        // Rows are found through the pitch, which may be larger than four bytes times the width.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            // Blue has four bits for each high part, so sides up to 4096 can be told apart. Texel
            // (1500, 700) becomes red 220, green 188 and blue 5 × 16 + 2 = 82.
            const std::uint8_t texel[4] = {
                static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(y & 255),
                static_cast<std::uint8_t>((x >> 8) << 4 | (y >> 8)), 255};
            std::memcpy(row + 4 * x, texel, 4);
        }
    }
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

// The reverse of the packing above: (220, 188, 82) gives 220 + 256 × 5 = 1500 and 188 + 256 × 2 =
// 700. It works only on unblended texels. An even mix of x 255 and x 256 would have red near 127
// and blue near 8 and decode to a far-off place, so smoothing shows up as a wrong texel.
std::array<int, 2> texelShown(Rgba c) {
    return {c.r + 256 * (c.b >> 4), c.g + 256 * (c.b & 15)};
}

} // namespace

TEST_F(SdlPainterTest, SpritesOverlapInTheirSortingOrder) {
    // Red at x 0 and blue at x 0.5 overlap between pixels 100 and 105.
    SortingLayers::set({"Default", "Front"});
    struct Case {
        const char* what;
        const char* redLayer;
        int redOrder;
        float redZ;
        int blueOrder;
        Rgba overlap;
    };
    const Case cases[] = {
        {"a higher order in front", "Default", 1, 0, 0, kRed},
        {"a lower order behind", "Default", 0, 0, 1, kBlue},
        {"a later layer before any order", "Front", -5, 0, 5, kRed},
        {"on equal keys the nearer (smaller z) in front", "Default", 0, -1, 0, kRed},
        {"on equal keys and z the later in hierarchy", "Default", 0, 0, 0, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Red is made before blue in each pass, which makes blue the later one in the hierarchy
        // and decides the case where layer, order and z are equal.
        SpriteRenderer& red = sprite("Red", "Red", {0, 0, c.redZ});
        red.setSortingLayer(c.redLayer);
        red.setSortingOrder(c.redOrder);
        sprite("Blue", "Blue", {0.5f, 0, 0}).setSortingOrder(c.blueOrder);
        const Picture p = paint();
        // Red covers pixels 95 to 105 and blue 100 to 110, so 103 lies in both, 97 only in red,
        // 108 only in blue and 120 in neither.
        EXPECT_TRUE(near(p.atScreen(103, 50), c.overlap));
        EXPECT_TRUE(near(p.atScreen(97, 50), kRed));
        EXPECT_TRUE(near(p.atScreen(108, 50), kBlue));
        EXPECT_TRUE(near(p.atScreen(120, 50), kBackground));
        EXPECT_TRUE(near(p.atScreen(103, 57), kBackground)); // both are 10 pixels high
        // Both sprites go before the next case, which would otherwise find the old pair still
        // drawn beneath or above its own.
        tw->destroyNow(red.object());
        tw->destroyNow(*tw->find("Blue"));
    }
}

TEST_F(SdlPainterTest, TransformedSpritesCoverTheirTurnedShape) {
    // A white square 4 units across at the origin, turned.
    struct Case {
        const char* what;
        vec3 euler;
        std::vector<vec2> covered; // world points
        std::vector<vec2> uncovered;
    };
    // The square reaches 2 units from its centre. Turned by 45 degrees it holds the points with
    // |x| + |y| up to 2.83: (1.2, 1.2) adds up to 2.4 and is inside, (1.8, 1.8) to 3.6 and is
    // outside. Turned 60 degrees about y its half width is 2 × cos 60° = 1, so 0.8 is covered and
    // 1.3 is not.
    const Case cases[] = {
        {"unturned", {0, 0, 0}, {{1.8f, 1.8f}, {-1.8f, -1.8f}}, {{2.3f, 0}, {0, 2.3f}}},
        // A diamond: its tips reach 2.83 along the axes, its sides pass (1.4, 1.4).
        {"45 degrees about z",
         {0, 0, 45},
         {{2.6f, 0}, {0, -2.6f}, {1.2f, 1.2f}},
         {{1.8f, 1.8f}, {-1.8f, 1.8f}, {2.95f, 0}}},
        // Seen edge-on at 60 degrees it is half as wide.
        {"60 degrees about y", {0, 60, 0}, {{0.8f, 1.8f}, {-0.8f, -1.8f}}, {{1.3f, 0}, {-1.3f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& r = sprite("Square", "White", {0, 0, 0});
        r.transform().setLocalScale({4, 4, 1});
        r.transform().setLocalEulerAngles(c.euler);
        const Picture p = paint();
        // World to screen pixels at ten pixels a unit: (2.3, 0) is probed at pixel (123, 50).
        auto px = [&](vec2 w) {
            return p.atScreen(static_cast<int>(100 + w.x * 10), static_cast<int>(50 + w.y * 10));
        };
        EXPECT_TRUE(near(px({0, 0}), kWhite));
        for (vec2 w : c.covered)
            EXPECT_TRUE(near(px(w), kWhite)) << "at " << w.x << ", " << w.y;
        for (vec2 w : c.uncovered)
            EXPECT_TRUE(near(px(w), kBackground)) << "at " << w.x << ", " << w.y;
        tw->destroyNow(r.object());
    }
}

TEST_F(SdlPainterTest, ASlicedSpriteKeepsItsCornersWhenStretched) {
    // The panel (three units, one-unit borders: red corners, green edges, blue centre) over
    // 12 × 6 units: pixels 40 to 160 across, 20 to 80 up; every corner stays 10 pixels.
    SpriteRenderer& r = sprite("Panel", "Panel", {0, 0, 0});
    r.drawMode = SpriteRenderer::DrawMode::Sliced;
    r.size = {12, 6};
    const Picture p = paint();
    struct Probe {
        int x, y;
        Rgba want;
    };
    // The probes sit a pixel or two on either side of the borders. The left border ends at pixel
    // 50, so (48, 28) is still corner and (52, 21) already bottom edge; (38, 50) and (100, 82) lie
    // just outside the panel. A corner stretched along with the panel would be 40 pixels wide and
    // turn (52, 21) red.
    const Probe probes[] = {
        {41, 21, kRed},    {48, 28, kRed},        {52, 21, kGreen},       {41, 31, kGreen},
        {151, 71, kRed},   {158, 78, kRed},       {148, 78, kGreen},      {158, 68, kGreen},
        {41, 78, kRed},    {158, 21, kRed},       {100, 50, kBlue},       {55, 35, kBlue},
        {100, 75, kGreen}, {38, 50, kBackground}, {100, 82, kBackground},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(near(p.atScreen(probe.x, probe.y), probe.want))
            << "at " << probe.x << ", " << probe.y;
}

TEST_F(SdlPainterTest, ParticlesDrawInTheirSortingPlace) {
    for (const int particleOrder : {1, -1}) {
        SCOPED_TRACE(particleOrder);
        sprite("Blue", "Blue", {0, 0, 0});
        SceneObject& o = tw.object("Sparks");
        auto& ps = o.addComponent<ParticleSystem>();
        // With no steady rate, a burst of one, no speed and a long life, exactly one particle
        // rests at the centre, so the probed pixels do not depend on chance or time.
        ps.rate = 0;
        ps.burst = 1;
        ps.startSpeed = 0;
        ps.lifetime = 10;
        ps.startSize = ps.endSize = 0.6f;
        ps.startColor = ps.endColor = {1, 0, 0, 1};
        ps.order = particleOrder;
        ps.stop();
        ps.play(); // the burst, with these settings
        const Picture p = paint();
        // The particle is 0.6 units and so covers pixels 97 to 103. Blue sets no order of its own
        // and must lie between the particle orders 1 and -1.
        EXPECT_TRUE(near(p.atScreen(100, 50), particleOrder > 0 ? kRed : kBlue));
        EXPECT_TRUE(near(p.atScreen(104, 50), kBlue)); // outside the 6-pixel particle
        tw->destroyNow(o);
        tw->destroyNow(*tw->find("Blue"));
    }
}

TEST_F(SdlPainterTest, AMissingOrBrokenPictureDrawsMagentaAndIsReportedOnce) {
    const auto folder = std::filesystem::temp_directory_path() / "parkplay-painter-art";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "broken.png") << "not a picture";
    // Only a header, saying 65536 × 65536: refused before anything is decoded.
    const unsigned char huge[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,
                                    0,    13,  'I', 'H', 'D',  'R',  0,    1,    0, 0,
                                    0,    1,   0,   0,   8,    6,    0,    0,    0};
    std::ofstream(folder / "huge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge), sizeof huge);
    sdl::PaintSettings::setArtFolder(folder);
    // Four ways to fail: no such file, a file that is no picture, a path that leads out of the art
    // folder and a picture with sides over the limit.
    for (const char* image : {"ghost.png", "broken.png", "../art/red.png", "huge.png"}) {
        SCOPED_TRACE(image);
        const std::string name = std::string("Sprite ") + image;
        Sprite s{name, image, 10, 10};
        s.pixelsPerUnit = 10;
        ASSERT_EQ(Sprites::atlas().add(s), "");
        sprite("Thing", name, {0, 0, 0}).setColor({0.5f, 0.5f, 0.5f, 1});
        EXPECT_TRUE(near(paint().atScreen(100, 50), kMagenta));
        // Painted twice, so that the single log entry shows the failure is remembered and not
        // reported again with each frame.
        EXPECT_TRUE(near(paint().atScreen(100, 50), kMagenta));
        EXPECT_EQ(tw.logs().count(image), 1);
        if (image == std::string("huge.png")) {
            EXPECT_TRUE(tw.logs().containsError("65536 × 65536 pixels, larger than 8192 a side"));
        }
        tw->destroyNow(*tw->find("Thing"));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SdlPainterTest, UiImagesFillFromTheLeftWithTheMatchingPartOfThePicture) {
    // A 100 × 40 image in the middle of a 200 × 100 canvas: pixels 50 to 150, 30 to 70.
    SceneObject& canvas = tw.object("Canvas");
    // The reference resolution equals the screen, so one canvas unit is one pixel.
    canvas.addComponent<ui::Canvas>().referenceResolution = {200, 100};
    SceneObject& bar = tw.object("Bar", &canvas.transform());
    bar.addComponent<ui::UiRect>().size = {100, 40};
    auto& image = bar.addComponent<ui::Image>();
    struct Case {
        const char* sprite;
        float fill;
        int x;
        Rgba want;
    };
    // The image starts at pixel 50 and is 100 wide, so a fill of 0.5 cuts at pixel 100: 98 is
    // drawn and 102 is not. If the picture were squeezed into the filled part instead of cut, the
    // panel's right border would end at pixel 100 and show green at 96; blue there proves the cut.
    const Case cases[] = {
        {"", 0.5f, 52, kRed},
        {"", 0.5f, 98, kRed},
        {"", 0.5f, 102, kBackground},
        {"", 1.0f, 148, kRed},
        {"", 0.0f, 52, kBackground},
        // The left half of the panel: its left border, then the blue centre up to the cut.
        {"Panel", 0.5f, 52, kGreen},
        {"Panel", 0.5f, 96, kBlue},
        {"Panel", 0.5f, 104, kBackground},
        {"Panel", 1.0f, 146, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " filled " + std::to_string(c.fill) + " at " +
                     std::to_string(c.x));
        image.sprite = c.sprite;
        image.setColor(c.sprite[0] ? vec4(1) : vec4(1, 0, 0, 1));
        image.setFillAmount(c.fill);
        EXPECT_TRUE(near(paint().atScreen(c.x, 50), c.want));
    }
}

TEST_F(SdlPainterTest, UiDrawsOverTheWorldAndImmediateGuiOverTheUi) {
    sprite("Blue", "Blue", {-8, -3, 0}).transform().setLocalScale({4, 4, 1}); // pixels 0 to 40
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<ui::Canvas>().referenceResolution = {200, 100};
    SceneObject& panel = tw.object("Panel", &canvas.transform());
    auto& rect = panel.addComponent<ui::UiRect>();
    rect.size = {30, 30};
    rect.anchor = rect.pivot = {0, 0}; // pixels 0 to 30
    panel.addComponent<ui::Image>().setColor({0, 1, 0, 1});
    tw.object("Gui").addComponent<GuiSquare>(); // pixels 10 to 30
    const Picture p = paint();
    // The three areas are nested. (35, 15) is covered by the sprite alone, (5, 5) by sprite and
    // panel, and (20, 20) by sprite, panel and gui square, so each probe shows the topmost of what
    // lies there.
    EXPECT_TRUE(near(p.atScreen(35, 15), kBlue));
    EXPECT_TRUE(near(p.atScreen(5, 5), kGreen));
    EXPECT_TRUE(near(p.atScreen(20, 20), kRed));
}

TEST_F(SdlPainterTest, TextsDrawInTheirColourInsideTheirRectangle) {
    // Glyphs need a font from the machine, so without one there is nothing to check.
    if (sdl::PaintSettings::fontFile().empty()) GTEST_SKIP() << "no font installed";
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<ui::Canvas>().referenceResolution = {200, 100};
    SceneObject& label = tw.object("Label", &canvas.transform());
    auto& rect = label.addComponent<ui::UiRect>();
    rect.size = {100, 50};
    rect.anchor = rect.pivot = {0, 0}; // pixels 0 to 100, 0 to 50
    auto& text = label.addComponent<ui::Text>();
    text.text = "HH";
    text.fontSize = 40;
    text.alignment = ui::TextAlignment::BottomLeft;
    text.setColor({1, 1, 0, 1});
    const Picture p = paint();
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const Rgba c = p.atScreen(x, y);
            // Only nearly full yellow counts. Soft glyph edges mixed with the blue background fall
            // below the limits and are ignored, inside and outside alike.
            if (c.r < 200 || c.g < 200 || c.b > 80) continue; // not yellow
            ++(x < 100 && y < 50 ? inside : outside);
        }
    // A loose lower bound, because the number of pixels in the letters depends on the font found.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlPainterTest, AScreenshotOfAnotherShapeHasBarsAndTheWholeView) {
    sprite("Red", "Red", {-9.5f, 0, 0}); // the left edge of the view: pixels 0 to 10
    // The 100 spare pixels are split into two bars of 50, so screen pixel p lands at 50 + p: the
    // red sprite covers 50 to 60, and the view ends at 250.
    const Picture p = paint(300, 100);   // the 200 × 100 screen, centred
    EXPECT_TRUE(near(p.atScreen(20, 50), kBlack));
    EXPECT_TRUE(near(p.atScreen(290, 50), kBlack));
    EXPECT_TRUE(near(p.atScreen(55, 50), kRed));
    EXPECT_TRUE(near(p.atScreen(65, 50), kBackground));

    const auto file = std::filesystem::temp_directory_path() / "parkplay-screenshot.png";
    // An old file is removed first; otherwise its size could pass for the result of this call.
    std::filesystem::remove(file);
    ASSERT_TRUE(sdl::saveScreenshot(tw.world(), file.string(), 64, 32));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
}

TEST_F(SdlPainterTest, ASpriteFarLargerThanTheScreenDrawsItsVisiblePartInBoundedMemory) {
    // Each covers the screen or reaches into it from far away; the software renderer is given
    // only what the 200 × 100 view shows.
    Sprite huge{"Huge", "red.png", SpriteAtlas::kMaxSide, SpriteAtlas::kMaxSide};
    // At scale 100 and ten pixels a unit these 8192 units would be 8,192,000 pixels wide on the
    // screen.
    huge.pixelsPerUnit = SpriteAtlas::kMinPixelsPerUnit; // 8192 units across
    ASSERT_EQ(Sprites::atlas().add(huge), "");
    struct Probe {
        int x, y;
        Rgba want;
    };
    struct Case {
        const char* what;
        const char* sprite;
        SpriteRenderer::DrawMode mode;
        vec2 size;
        float scale;
        float turn; // about z, in degrees
        vec2 at;
        std::vector<Probe> probes;
    };
    const auto simple = SpriteRenderer::DrawMode::Simple;
    const auto tiled = SpriteRenderer::DrawMode::Tiled;
    // Positions follow from half the size. Red at scale 1000 and x 495 has its left edge at 495 -
    // 500 = -5 units, which is pixel 50. Blue at (-495, 498) ends at x 5 and starts at y -2, which
    // is pixel (150, 30). The tiled panel is 1e6 wide and centred at 5e5 - 5, so its left edge is
    // at -5 as well.
    const Case cases[] = {
        {"scale 1000, its left edge at pixel 50",
         "Red",
         simple,
         {0, 0},
         1000,
         0,
         {495, 0},
         {{45, 50, kBackground}, {55, 50, kRed}, {199, 99, kRed}, {120, 2, kRed}}},
        {"scale 1000, its bottom right corner at pixel (150, 30)",
         "Blue",
         simple,
         {0, 0},
         1000,
         0,
         {-495, 498},
         {{145, 35, kBlue}, {155, 35, kBackground}, {145, 25, kBackground}, {0, 99, kBlue}}},
        {"scale 1000, turned",
         "Red",
         simple,
         {0, 0},
         1000,
         30,
         {0, 0},
         {{0, 0, kRed}, {199, 0, kRed}, {0, 99, kRed}, {199, 99, kRed}, {100, 50, kRed}}},
        {"8192 pixels at 1 a unit, scale 100",
         "Huge",
         simple,
         {0, 0},
         100,
         0,
         {0, 0},
         {{0, 0, kRed}, {199, 99, kRed}, {100, 50, kRed}}},
        // The panel's centre tiles are blue, its left border green from pixel 50 to 60.
        {"tiled a million units, its left border on screen",
         "Panel",
         tiled,
         {1e6f, 1e6f},
         1,
         0,
         {5e5f - 5, 0},
         {{45, 50, kBackground}, {55, 50, kGreen}, {65, 50, kBlue}, {195, 95, kBlue}}},
        {"tiled a million units at scale 1000, turned",
         "Panel",
         tiled,
         {1e6f, 1e6f},
         1000,
         10,
         {0, 0},
         {{0, 0, kBlue}, {100, 50, kBlue}, {199, 99, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& r = sprite("Big", c.sprite, {c.at.x, c.at.y, 0});
        r.drawMode = c.mode;
        r.size = c.size;
        r.transform().setLocalScale({c.scale, c.scale, 1});
        r.transform().setLocalEulerAngles({0, 0, c.turn});
        // Started after the sprite is set up and before the paint, so the peak belongs to this
        // frame and its painting.
        const SdlAllocations watch;
        const Picture p = paint();
        // The limit is 4 MiB. The 200 × 100 picture itself needs 80,000 bytes at four bytes a
        // pixel, whereas one full 8192 × 8192 surface would ask for 256 MiB in a single block.
        EXPECT_LT(SdlAllocations::largest(), std::size_t{4} << 20);
        for (const Probe& probe : c.probes)
            EXPECT_TRUE(near(p.atScreen(probe.x, probe.y), probe.want))
                << "at " << probe.x << ", " << probe.y;
        // A panel of a million by a million units has about 1e12 one-unit tiles, and must be drawn
        // without an error that mentions tiles.
        EXPECT_FALSE(tw.logs().containsError("tiles"));
        tw->destroyNow(r.object());
    }
}

TEST_F(SdlPainterTest, AHugeUiImageIsCutToTheViewAndAHugeTextStaysInRange) {
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<ui::Canvas>().referenceResolution = {200, 100};
    SceneObject& wall = tw.object("Wall", &canvas.transform());
    auto& rect = wall.addComponent<ui::UiRect>();
    rect.size = {1e7f, 1e7f};
    rect.anchor = rect.pivot = {0, 0};
    // Floats hold whole numbers exactly up to 16,777,216, so adding 100 and 50 to -1e7 loses
    // nothing and the corner falls exactly on pixel (100, 50).
    wall.transform().setLocalPosition({-1e7f + 100, -1e7f + 50, 0}); // top right at (100, 50)
    wall.addComponent<ui::Image>().setColor({0, 1, 0, 1});
    // A label as wide and as large as anything a float holds draws at the text cache's cap.
    SceneObject& label = tw.object("Label", &canvas.transform());
    label.addComponent<ui::UiRect>().size = {1e30f, 1e30f};
    auto& text = label.addComponent<ui::Text>();
    text.text = "H";
    text.fontSize = 1e30f;
    // The text is almost transparent: 0.01 of 255 changes a channel by less than 3, within the
    // tolerance of 6, so the wall's probes hold wherever the huge glyph falls.
    text.setColor({1, 1, 0, 0.01f});
    const SdlAllocations watch;
    const Picture p = paint();
    EXPECT_LT(SdlAllocations::largest(), std::size_t{4} << 20);
    // The probes lie five pixels to either side of the wall's top and right edges, with one at the
    // far corner of the view.
    EXPECT_TRUE(near(p.atScreen(95, 45), kGreen));
    EXPECT_TRUE(near(p.atScreen(0, 0), kGreen));
    EXPECT_TRUE(near(p.atScreen(105, 45), kBackground));
    EXPECT_TRUE(near(p.atScreen(95, 55), kBackground));
}

TEST_F(SdlPainterTest, AUvAHairPastThePictureStillDraws) {
    // SDL refuses a whole call for one such uv: everything in the batch would vanish.
    tw.object("Noisy").addComponent<NoisyUvQuad>();
    const Picture p = paint();
    // The quad covers pixels 80 to 120, so 100 shows the picture and 130 the background.
    EXPECT_TRUE(near(p.atScreen(100, 50), kWhite));
    EXPECT_TRUE(near(p.atScreen(130, 50), kBackground));
    EXPECT_FALSE(tw.logs().containsError("SDL refused"));
}

TEST_F(SdlPainterTest, ALargePictureShowsTheSameTexelsAtTheSameWorldPointsWhereverTheViewCutsIt) {
    // A 1920 × 1080 screen, 100 pixels a unit. Each picture is painted with the camera at the
    // centre, then moved; a pixel of the moved view must show the texel the centred one shows
    // at the same world point (within `slack` texels where the picture is not drawn one texel
    // to a pixel, or moves by part of a pixel), away from the picture's edges.
    Screen::setSize(1920, 1080);
    SceneObject& cam = *tw->find("Main Camera");
    // 5.4 units of half height make 10.8 units over 1080 pixels, which is the 100 pixels a unit
    // that the sums below rely on.
    cam.getComponent<Camera>()->orthographicSize = 5.4f;
    const auto folder = std::filesystem::temp_directory_path() / "parkplay-painter-coordinates";
    std::filesystem::create_directories(folder);
    sdl::PaintSettings::setArtFolder(folder);
    struct Case {
        int width, height;
        float pixelsPerUnit;
        vec2 camera;
        int slack;
    };
    // A slack of 0 is possible only at 100 pixels a unit and with a camera moved by whole pixels.
    // Moving by 10.003 units is 1000.3 pixels, hence 1; at 80 or 125 pixels a unit a texel covers
    // 1.25 or 0.8 screen pixels, hence 2. The largest picture is 4096 wide, the most its texel
    // colours can number.
    const Case cases[] = {
        {1920, 1080, 100, {5, 2.6f}, 0},     {1920, 1080, 100, {-5, 2.6f}, 0},
        {1920, 1080, 100, {5, -2.6f}, 0},    {1920, 1080, 100, {-5, -2.6f}, 0},
        {1920, 1080, 100, {0, 3}, 0},        {1920, 1080, 100, {10.003f, -2.6f}, 1},
        {2400, 1400, 100, {3.1f, -1.7f}, 0}, {2400, 1400, 100, {-6, 2}, 0},
        {1920, 1080, 80, {5, 2.6f}, 2},      {1920, 1080, 80, {-5, -2.6f}, 2},
        {1600, 900, 125, {-5, 2.6f}, 2},     {4096, 2048, 100, {-12.5f, 4.4f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " × " + std::to_string(c.height) + " at " +
                     std::to_string(c.pixelsPerUnit) + " a unit, camera at " +
                     std::to_string(c.camera.x) + ", " + std::to_string(c.camera.y));
        const std::string image =
            "coordinates-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        // Several cases share a picture, which is written once and must stay unchanged, since a
        // sprite already drawn may have it loaded.
        if (!std::filesystem::exists(folder / image))
            writeCoordinatePicture(folder / image, c.width, c.height);
        // The name includes the scale because the same file is used at both 100 and 80 pixels a
        // unit.
        const std::string name = image + " at " + std::to_string(c.pixelsPerUnit);
        if (!Sprites::find(name)) {
            Sprite picture{name, image, c.width, c.height};
            picture.pixelsPerUnit = c.pixelsPerUnit;
            ASSERT_EQ(Sprites::atlas().add(picture), "");
        }
        SpriteRenderer& r = sprite("Picture", name, {0, 0, 0});

        // The camera is still where the previous case left it, so it goes back to the centre
        // before the reference picture is painted.
        cam.transform().setPosition({0, 0, -10});
        const Picture whole = paint(1920, 1080);
        cam.transform().setPosition({c.camera.x, c.camera.y, -10});
        const Picture moved = paint(1920, 1080);

        const float scale = 100.0f / c.pixelsPerUnit; // pixels a texel
        // Two texels are left out along the picture's edges, so the comparison stays clear of
        // pixels that may show background.
        const float halfWidth = c.width * scale * 0.5f - 2 * scale,
                    halfHeight = c.height * scale * 0.5f - 2 * scale;
        int compared = 0, wrong = 0;
        std::string first;
        for (int y = 0; y < 1080; ++y) {
            for (int x = 0; x < 1920; ++x) {
                // The pixel's centre in world pixels from the picture's centre, y up.
                const float wx = x + 0.5f - 960 + c.camera.x * 100;
                const float wy = 540 - (y + 0.5f) + c.camera.y * 100;
                if (std::abs(wx) > halfWidth || std::abs(wy) > halfHeight) continue;
                // The same world point in the centred picture. With the camera at (5, 2.6), moved
                // pixel (0, 300) has wx -459.5 and wy 499.5, which is pixel (500, 40) of the
                // centred one. Half a pixel is added on the way in and floored away here, so the
                // sum lands on pixel centres.
                const auto wholeX = static_cast<int>(std::floor(wx + 960));
                const auto wholeY = static_cast<int>(std::floor(540 - wy));
                // World points that the centred view does not show, or shows within two pixels of
                // its border, have no reference to compare with.
                if (wholeX < 2 || wholeX >= 1918 || wholeY < 2 || wholeY >= 1078) continue;
                ++compared;
                const auto want = texelShown(whole.at(wholeX, wholeY));
                const auto got = texelShown(moved.at(x, y));
                if (std::abs(got[0] - want[0]) > c.slack || std::abs(got[1] - want[1]) > c.slack) {
                    // Only the first mismatch is described: a shifted picture could differ in
                    // hundreds of thousands of pixels.
                    if (wrong++ == 0)
                        first = "pixel " + std::to_string(x) + ", " + std::to_string(y) +
                                " shows texel " + std::to_string(got[0]) + ", " +
                                std::to_string(got[1]) + ", not " + std::to_string(want[0]) + ", " +
                                std::to_string(want[1]);
                }
            }
        }
        // Guards against a test that passes by comparing nothing. Even the last case, with the
        // camera far to the left, still shares about 668 × 638 pixels with the centred view.
        EXPECT_GT(compared, 100000);
        EXPECT_EQ(wrong, 0) << first;
        tw->destroyNow(r.object());
    }
    std::filesystem::remove_all(folder);
}

TEST(SdlViewClipTest, QuadsAreCutToTheRectangleWithTheirUvsAlong) {
    // A 100 × 50 target; each quad's u runs 0 to 1 left to right, v 0 to 1 bottom to top, so a
    // corner's uv tells where on the quad it lies.
    auto quad = [](float x0, float y0, float x1, float y1) {
        std::vector<SDL_Vertex> q(4);
        // Corners go round the quad from (x0, y0), so corners 1 and 2 have u 1 and corners 2 and 3
        // have v 1.
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i)
            q[static_cast<std::size_t>(i)] = {
                {xs[i], ys[i]},
                {255, 255, 255, 255},
                {i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 1.0f : 0.0f}};
        return q;
    };
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> in;
        int corners;
        std::vector<std::array<float, 4>> some; // x, y, u, v of corners that must be kept
    };
    std::vector<SDL_Vertex> diamond(4);
    const SDL_FPoint tips[4] = {{50, -30}, {130, 25}, {50, 80}, {-30, 25}};
    for (int i = 0; i < 4; ++i)
        diamond[static_cast<std::size_t>(i)] = {tips[i], {255, 255, 255, 255}, {0, 0}};
    // Expected uvs follow from where the cut falls. The quad from x -10 to 10 is cut at 0,
    // halfway, so u is 0.5. In the huge quad x 100 lies at (100 + 1e6) / 2e6 = 0.50005. The
    // diamond's side drops 55 over 80 pixels, so 30 pixels along, at x 0, y is 25 - 20.625 =
    // 4.375; each of its four tips is replaced by two corners, which makes 8.
    const Case cases[] = {
        {"inside", quad(10, 10, 20, 20), 4, {{10, 10, 0, 0}, {20, 20, 1, 1}}},
        {"outside", quad(150, 10, 160, 20), 0, {}},
        {"across the left edge", quad(-10, 10, 10, 20), 4, {{0, 10, 0.5f, 0}, {0, 20, 0.5f, 1}}},
        {"a million pixels across",
         quad(-1e6f, -1e6f, 1e6f, 1e6f),
         4,
         {{0, 0, 0.5f, 0.5f}, {100, 50, 0.50005f, 0.500025f}}},
        {"a diamond with its tips cut off", diamond, 8, {{0, 25 - 30 * 55.0f / 80, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Vertex out[sdl::kMaxClippedCorners];
        // The result is the number of corners written to out, 0 when the quad lies wholly outside.
        // Cutting a convex quad along four sides adds at most one corner a side, so 8 is the most
        // that can come back.
        const int n = sdl::clipToRect(c.in.data(), 4, 100, 50, out);
        EXPECT_EQ(n, c.corners);
        for (const auto& want : c.some) {
            // The search does not depend on which corner the clipper writes first. The uv
            // tolerance of 1e-5 is finer than the smallest step looked for, 0.000025 in the huge
            // quad.
            bool found = false;
            for (int i = 0; i < n; ++i) {
                const SDL_Vertex& v = out[i];
                found = found || (std::abs(v.position.x - want[0]) < 1e-3f &&
                                  std::abs(v.position.y - want[1]) < 1e-3f &&
                                  std::abs(v.tex_coord.x - want[2]) < 1e-5f &&
                                  std::abs(v.tex_coord.y - want[3]) < 1e-5f);
            }
            EXPECT_TRUE(found) << "no corner at " << want[0] << ", " << want[1] << " with uv "
                               << want[2] << ", " << want[3];
        }
        // No tolerance here: a cut corner must land on the edge itself, not a rounding error
        // beyond it.
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(out[i].position.x, 0.0f);
            EXPECT_LE(out[i].position.x, 100.0f);
            EXPECT_GE(out[i].position.y, 0.0f);
            EXPECT_LE(out[i].position.y, 50.0f);
        }
    }
}

TEST(SdlGameViewTest, TheViewKeepsItsShapeWithBarsOnTheOtherSides) {
    struct Case {
        int w, h;
        float aspect;
        sdl::GameView want; // x, y, width, height
    };
    // For 1000 × 1000 at 1.5 the height is 666.7, rounded to 667, and the 333 rows left over put
    // the view at y 166. An aspect of 0 means no fixed shape, so the view takes the whole target;
    // a target that already has the right shape gets no bars.
    const Case cases[] = {
        {1920, 1080, 1.5f, {150, 0, 1620, 1080}},
        {1000, 1000, 1.5f, {0, 166, 1000, 667}},
        {800, 600, 0.0f, {0, 0, 800, 600}},
        {1500, 1000, 1.5f, {0, 0, 1500, 1000}},
    };
    for (const Case& c : cases) {
        const sdl::GameView v = sdl::GameView::fit(c.w, c.h, c.aspect);
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.width, c.want.width);
        EXPECT_EQ(v.height, c.want.height);
    }
    // A window point: through the dense display's scale, then from the view's bottom left.
    sdl::GameView v = sdl::GameView::fit(1920, 1080, 1.5f);
    v.pixelsPerPoint = 2;
    // (100, 40) doubles to (200, 80); less the bar of 150 and measured up from the bottom of 1080
    // that is (50, 1000). The normalized point below covers the bars too: half of 1920 is 960,
    // less 150 is 810.
    const vec2 s = v.windowToScreen({100, 40});
    EXPECT_EQ(s, vec2(50, 1000));
    EXPECT_EQ(v.normalizedToScreen({0.5f, 0.5f}), vec2(810, 540));
}

TEST(SdlViewClipTest, CellsCoverThePolygonAndMeetCornerToCorner) {
    // Corners' uvs follow u = x / 1000, v = y / 1000, so a piece's uvs tell where it was cut.
    auto polygon = [](std::vector<SDL_FPoint> at) {
        std::vector<SDL_Vertex> out;
        for (const SDL_FPoint& p : at)
            out.push_back({p, {255, 255, 255, 255}, {p.x / 1000, p.y / 1000}});
        return out;
    };
    auto area = [](const SDL_Vertex* c, int n) {
        // The shoelace sum gives twice the signed area. Doubles keep the large products exact
        // enough, and the absolute value accepts corners in either direction.
        double twice = 0;
        for (int i = 0; i < n; ++i) {
            const SDL_FPoint& p = c[i].position;
            const SDL_FPoint& q = c[(i + 1) % n].position;
            twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        }
        return std::abs(twice) / 2;
    };
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> in;
        float cell;
        int pieces; // 0: not counted
    };
    // The rectangle spans x 50 to 250 and y 20 to 180, which touches columns 0 to 2 and rows 0 and
    // 1 of 100-pixel cells: six pieces. The outline of 200 × 200 touches 4 × 4 cells of 64, but
    // its chamfer keeps x + y at or below 360, and the last cell begins at 192 + 192 = 384, which
    // leaves 15.
    const Case cases[] = {
        {"inside one cell", polygon({{10, 10}, {90, 10}, {90, 60}, {10, 60}}), 100, 1},
        {"a rectangle over three by two cells",
         polygon({{50, 20}, {250, 20}, {250, 180}, {50, 180}}), 100, 6},
        {"a turned quad", polygon({{300, 0}, {600, 300}, {300, 600}, {0, 300}}), 128, 0},
        {"an eight-cornered cut outline",
         polygon(
             {{0, 40}, {40, 0}, {160, 0}, {200, 40}, {200, 160}, {160, 200}, {40, 200}, {0, 160}}),
         64, 15}, // the cell past the bottom right chamfer is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<SDL_Vertex>> pieces;
        // Each piece is copied inside the callback, so nothing here relies on its corners after
        // the call returns.
        sdl::splitIntoCells(c.in.data(), static_cast<int>(c.in.size()), c.cell,
                            [&](const SDL_Vertex* p, int n) { pieces.emplace_back(p, p + n); });
        if (c.pieces > 0) {
            EXPECT_EQ(static_cast<int>(pieces.size()), c.pieces);
        }
        double total = 0;
        for (const auto& piece : pieces) {
            total += area(piece.data(), static_cast<int>(piece.size()));
            float minX = piece[0].position.x, minY = piece[0].position.y;
            for (const SDL_Vertex& v : piece) {
                minX = std::min(minX, v.position.x);
                minY = std::min(minY, v.position.y);
                EXPECT_NEAR(v.tex_coord.x, v.position.x / 1000, 1e-6);
                EXPECT_NEAR(v.tex_coord.y, v.position.y / 1000, 1e-6);
            }
            // The cell is worked out from the piece's smallest x and y, so the lower bounds hold
            // by themselves and only the upper ones need checking. With cells of 100, a piece
            // starting at x 150 belongs to the cell from 100 to 200.
            const float cellX = std::floor(minX / c.cell) * c.cell;
            const float cellY = std::floor(minY / c.cell) * c.cell;
            for (const SDL_Vertex& v : piece) {
                EXPECT_LE(v.position.x, cellX + c.cell);
                EXPECT_LE(v.position.y, cellY + c.cell);
            }
        }
        // Gaps between pieces would make the sum too small and overlaps too large; it must equal
        // the area of the polygon that went in.
        EXPECT_NEAR(total, area(c.in.data(), static_cast<int>(c.in.size())), 1e-3);
        // No corner of one piece lies inside a side of another: the renderer rounds corners
        // to whole pixels, and a corner there would open a crack.
        int inside = 0;
        for (const auto& a : pieces)
            for (const SDL_Vertex& v : a)
                for (const auto& b : pieces)
                    for (std::size_t i = 0; i < b.size(); ++i) {
                        // Tests each corner against each side of each piece. For the side from
                        // (100, 20) to (200, 20) a corner at (150, 20) has cross 0 and along 5000,
                        // between 0 and 10000, and is counted; one at (100, 20) has along 0 and is
                        // a shared corner, which is allowed.
                        const SDL_FPoint p = b[i].position, q = b[(i + 1) % b.size()].position;
                        const double cross =
                            (static_cast<double>(q.x) - p.x) * (v.position.y - p.y) -
                            (static_cast<double>(q.y) - p.y) * (v.position.x - p.x);
                        const double along =
                            (static_cast<double>(v.position.x) - p.x) * (q.x - p.x) +
                            (static_cast<double>(v.position.y) - p.y) * (q.y - p.y);
                        // The squared length of the side, which is what along reaches at the
                        // side's far end.
                        const double length = (static_cast<double>(q.x) - p.x) * (q.x - p.x) +
                                              (static_cast<double>(q.y) - p.y) * (q.y - p.y);
                        if (std::abs(cross) < 1e-6 && along > 1e-6 && along < length - 1e-6)
                            ++inside;
                    }
        EXPECT_EQ(inside, 0);
    }
}

// One painter through a scene change, as a window keeps it: the new scene's first frame keeps
// the pictures it draws and lets go of the old scene's others, which load again when drawn.
TEST_F(SdlPainterTest, ANewSceneLetsGoOfThePicturesItDoesNotDraw) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the painter before the renderer that it draws with is destroyed.
        sdl::Painter painter(renderer);
        const sdl::GameView view = sdl::GameView::fit(200, 100, 2.0f);
        // The same painter serves each frame here, unlike the fixture's paint, so its textures can
        // be followed from one frame to the next.
        auto paintFrame = [&] {
            tw.frame();
            painter.paint(tw.world(), view);
        };
        sprite("Red", "Red", {-2, 0, 0});
        SceneObject& blue = sprite("Blue", "Blue", {2, 0, 0}).object();
        paintFrame();
        EXPECT_EQ(painter.textures().size(), 2u);
        // Blue is no longer drawn from here on, yet its picture stays loaded, because only a
        // change of scene releases pictures.
        blue.setActive(false);
        paintFrame();
        EXPECT_EQ(painter.textures().size(), 2u) << "within a scene nothing is let go";

        tw.world().resetScene("Next", 1);
        // The new scene gets a camera of its own with the old one's position and size, so that the
        // sprites fall into view again.
        SceneObject& cam = tw.object("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().orthographicSize = 5;
        // Blue is drawn in the first frame after the change and so keeps its picture; red is left
        // out of that frame and loses its own.
        sprite("Blue", "Blue", {2, 0, 0});
        paintFrame();
        EXPECT_EQ(painter.textures().size(), 1u) << "red is no longer drawn";
        sprite("Red", "Red", {-2, 0, 0});
        paintFrame();
        EXPECT_EQ(painter.textures().size(), 2u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
