// The whole game as a player meets it: starting up to the splash's first painted frame, and
// changing between two busy scenes, each beside the decoding and parsing it cannot do without.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/GameView.h"
#include "engine/platform/sdl/MixerAudioBackend.h"
#include "engine/platform/sdl/PaintSettings.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A software renderer on a 1920 × 1080 picture, as a phone's screen would be painted.
struct Screen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Screen() {
        sdl::PaintSettings::setArtFolder(PARKPLAY_BUILT_ART);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

sdl::GameView fullView() {
    return sdl::GameView::fit(kWidth, kHeight, static_cast<float>(kWidth) / kHeight);
}

std::unique_ptr<park::app::Session> newSession(const harness::TempFolder& data) {
    log::setConsoleQuiet(true);
    auto options = park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data.path().string());
    auto session = std::make_unique<park::app::Session>(options);
    session->world().module<DrawList>();
    return session;
}

// What a scene's first painted frame draws, by picture file.
std::vector<std::string> firstFrameImages(const std::string& scene) {
    harness::TempFolder data;
    Screen screen;
    auto session = newSession(data);
    session->start(scene);
    session->frame();
    sdl::Painter painter(screen.renderer);
    painter.paint(session->world(), fullView());
    return painter.textures().images();
}

std::string readScene(const std::string& scene) {
    std::ifstream in(std::string(PARKPLAY_SOURCE_CONTENT) + "/scenes/" + scene + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Decoding a scene's pictures into textures and parsing its file: the floor under showing it.
void decodeAndParse(benchmark::State& state, const std::string& scene) {
    const std::vector<std::string> images = firstFrameImages(scene);
    Screen screen;
    for (auto _ : state) {
        for (const std::string& image : images) {
            SDL_Surface* s = IMG_Load((std::string(PARKPLAY_BUILT_ART) + "/" + image).c_str());
            SDL_Texture* t = s ? SDL_CreateTextureFromSurface(screen.renderer, s) : nullptr;
            benchmark::DoNotOptimize(t);
            if (t) SDL_DestroyTexture(t);
            if (s) SDL_FreeSurface(s);
        }
        Json doc = Json::parse(readScene(scene), nullptr, true, true);
        benchmark::DoNotOptimize(doc);
    }
    state.counters["pictures"] = static_cast<double>(images.size());
}

void BM_DecodeSplashArt(benchmark::State& state) {
    decodeAndParse(state, "Splash");
}
BENCHMARK(BM_DecodeSplashArt)->Unit(benchmark::kMillisecond)->UseRealTime();

// From nothing to the splash's first painted frame: the content read, the scene built and
// started, its pictures decoded and painted.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        harness::TempFolder data;
        Screen screen;
        auto session = newSession(data);
        session->start("Splash");
        session->frame();
        sdl::Painter painter(screen.renderer);
        painter.paint(session->world(), fullView());
        benchmark::DoNotOptimize(painter.stats());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodePoolPartyArt(benchmark::State& state) {
    decodeAndParse(state, "Pool Party");
}
BENCHMARK(BM_DecodePoolPartyArt)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the square, painted, to the pool party's first painted frame on the same painter: the
// square let go, the pool party read, built, started, its pictures decoded and painted.
void BM_SceneChange(benchmark::State& state) {
    harness::TempFolder data;
    Screen screen;
    auto session = newSession(data);
    sdl::Painter painter(screen.renderer);
    for (auto _ : state) {
        state.PauseTiming();
        session->start("Main Scene");
        session->frame();
        painter.paint(session->world(), fullView());
        state.ResumeTiming();
        session->start("Pool Party");
        session->frame();
        painter.paint(session->world(), fullView());
    }
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest resident size the process has had, in MiB.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// Forgets the peak so far, so that what ran before does not count.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Every scene of the build list, a second of each painted as a window would (one painter for
// the whole run) with its sounds on a mixer, three times over: the peak resident size after the
// third tour against the first. What no scene uses any more must be let go, or the tours pile
// it up.
void BM_TourMemory(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        resetPeak();
        harness::TempFolder data;
        Screen screen;
        auto session = newSession(data);
        const std::filesystem::path built = std::filesystem::path(PARKPLAY_BUILT_ART).parent_path();
        if (auto mixer = sdl::MixerAudioBackend::open(built))
            session->world().module<AudioSystem>().setBackend(std::move(mixer));
        sdl::Painter painter(screen.renderer);
        const std::vector<std::string> scenes = session->world().module<SceneManager>().buildList();
        double first = 0.0;
        for (int tour = 1; tour <= 3; ++tour) {
            for (const std::string& scene : scenes) {
                session->start(scene);
                for (int f = 0; f < 60; ++f) {
                    session->frame();
                    if (f % 10 == 0) painter.paint(session->world(), fullView());
                }
            }
            if (tour == 1) first = peakResidentMiB();
        }
        const double third = peakResidentMiB();
        state.counters["first_MiB"] = first;
        state.counters["third_MiB"] = third;
        state.counters["third/first"] = first > 0.0 ? third / first : 0.0;
        state.counters["scenes"] = static_cast<double>(scenes.size());
    }
}
BENCHMARK(BM_TourMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
