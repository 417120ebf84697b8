#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/sdl/AdLayer.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::sdl::AdLayer;
using engine::sdl::AdState;
using engine::sdl::GameView;

namespace {

// A 400 × 200 view inside a 500 × 200 target, from x 50.
struct SdlAdLayerTest : ::testing::Test {
    harness::TestWorld tw;
    GameView view = GameView::fit(500, 200, 2.0f);
    AdState state;
    int closes = 0;
    AdLayer ads;

    SdlAdLayerTest() {
        ads.set([this] { return state; }, [this] { ++closes; });
    }
};

} // namespace

TEST_F(SdlAdLayerTest, TheCloseControlClosesOnlyOnceTheCountdownIsOver) {
    const AdLayer::Box close = AdLayer::closeBox(view);
    const vec2 onClose = (close.min + close.max) * 0.5f;
    EXPECT_GT(onClose.x, 300.0f); // the top right of the view
    EXPECT_GT(onClose.y, 150.0f);

    EXPECT_FALSE(ads.press(onClose, view)); // no ad: the game gets the press
    state = {true, "rewarded", 2.5f};
    EXPECT_TRUE(ads.press(onClose, view)); // counting down: taken, not closed
    EXPECT_EQ(closes, 0);
    state.secondsLeft = 0;
    EXPECT_TRUE(ads.press({100, 100}, view)); // elsewhere on the ad
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(ads.press(onClose, view));
    EXPECT_EQ(closes, 1);

    AdLayer none; // without a provider it never shows
    EXPECT_FALSE(none.showing());
    EXPECT_FALSE(none.press(onClose, view));
}

TEST_F(SdlAdLayerTest, ItCoversTheGameViewOnlyWhileShowing) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 500, 200, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    auto pixel = [&](int x, int y) { // 0xRRGGBB
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    {
        sdl::TextCache texts(renderer);
        SDL_SetRenderDrawColor(renderer, 10, 200, 10, 255);
        SDL_RenderClear(renderer);
        ads.draw(renderer, texts, view);
        EXPECT_EQ(pixel(250, 100), 0x0AC80A); // nothing showing: the game as it was

        state = {true, "interstitial", 0};
        ads.draw(renderer, texts, view);
        EXPECT_EQ(pixel(25, 100), 0x0AC80A);  // the bar is not the ad's
        EXPECT_NE(pixel(60, 100), 0x0AC80A);  // the ad's backdrop
        EXPECT_EQ(pixel(120, 150), 0xF5F5F0); // its panel
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
