/*
 * Runs the splash scene's scripts in a simulated world and checks what they do over simulated
 * time. Building a SplashWorld points the content root at a temporary folder holding a bare menu
 * scene and makes "Splash" the active scene; start() then adds the ads objects and the handler.
 * The tests advance frames or seconds and read the outcome from running totals of ad calls and
 * from the active scene's name. The last two tests leave the handler out and check
 * SplashController instead, once while it plays its clips and once through the contract check on
 * loaded scene text.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Content.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "game/shell/SplashController.h"
#include "game/shell/splashhandler.h"
#include "tests/game/ads/AdsGameFixture.h"

using park::SplashController;
using park::splashhandler;

namespace {

// The splash in the simulated ads world: the facade, the app-open component and the handler, in
// a build whose "Main Menu" is an empty scene of a content folder of the test's own.
struct SplashWorld : gametest::AdsWorld {
    engine::harness::TempFolder content;
    // Read by the member initialiser, before the constructor body redirects the root. The root is
    // shared by everything that uses Content, so the destructor has to put this value back.
    std::filesystem::path savedRoot = engine::Content::root();
    engine::SceneManager& scenes = tw->module<engine::SceneManager>();
    // This pointer and the next stay null until start() runs, so a test that skips start() must
    // not use them.
    park::MobAdsNetwork* ads = nullptr;
    park::appopen* open = nullptr;

    SplashWorld() {
        std::filesystem::create_directories(content / "scenes");
        std::ofstream(content / "scenes" / "Main Menu.json")
            << R"({"objects": [{"name": "Menu"}]})";
        engine::Content::setRoot(content.path());
        scenes.setBuildList({"Main Menu", "Splash"}, "Splash");
        // The number is the scene's position in the build list above: "Main Menu" is 0 and
        // "Splash" is 1.
        tw->resetScene("Splash", 1);
    }
    ~SplashWorld() { engine::Content::setRoot(savedRoot); }
    SplashWorld(const SplashWorld&) = delete;
    SplashWorld& operator=(const SplashWorld&) = delete;

    // The splash scene's objects, all starting in the same frame as they do in the app.
    void start() {
        ads = &makeFacade();
        open = &tw.object("AppOpen").addComponent<park::appopen>();
        // openLoads() and openShows() count calls for this same id; changing it here alone would
        // leave both at zero.
        open->_adUnitId = "open";
        tw.object("Splash Handler").addComponent<splashhandler>();
    }

    // Clips that do nothing but hold a state; "Open" reveals the button halfway through.
    static void clips() {
        // "Other" is loaded into the library but no animator here lists it, which is what the
        // contract test's missing-clip case relies on.
        for (const char* name : {"Open", "Close", "Other"}) {
            const std::string event =
                std::string(name) == "Open"
                    ? R"(, "events": [{"time": 0.5, "method": "CloseSplash"}])"
                    : "";
            engine::AnimationClipLibrary::loadString(std::string(R"({"name": ")") + name +
                                                         R"(", "length": 1, "loop": false,
                    "tracks": [{"path": "", "property": "position",
                                "keys": [{"time": 0, "value": [0, 0]}]}])" +
                                                         event + "}",
                                                     name);
        }
    }

    int openLoads() const { return primaryCount("load", Kind::AppOpen, "open"); }
    int openShows() const { return primaryCount("show", Kind::AppOpen, "open"); }
    int initializations() const { return primaryCount("initialize", Kind::Sdk, ""); }
    bool inMenu() const { return scenes.activeSceneName() == "Main Menu"; }
};

class SplashTest : public ::testing::Test, protected SplashWorld {};

} // namespace

TEST_F(SplashTest, TheAdAskedForAtOnceIsShownAfterFiveSecondsAndTheMenuOpens) {
    // The facade's own start is kept from finishing, so the handler's call shows in the journal.
    primary.editSettings([](auto& s) { s.initLatencyFrames = 100000; });
    start();
    tw.frame();
    EXPECT_EQ(openLoads(), 1) << "asked for in the splash's first frame";
    EXPECT_EQ(ads->statusOfBanner, park::BannerStatus::Hide);
    EXPECT_EQ(initializations(), 1) << "the facade's own start only";

    // The first frame plus 4.9 s stays just short of the 5 s wait, and the further 0.2 s below
    // crosses it, so the two steps bracket the moment of the switch.
    tw.seconds(4.9);
    EXPECT_EQ(openShows(), 0);
    EXPECT_FALSE(inMenu());
    EXPECT_EQ(initializations(), 1);

    tw.seconds(0.2);
    EXPECT_EQ(openShows(), 1);
    EXPECT_EQ(infoLines("Showing app open ad."), 1);
    EXPECT_EQ(initializations(), 2) << "the handler starts the ads";
    EXPECT_TRUE(inMenu()) << "the menu replaces the splash by name, without the loading screen";
    EXPECT_EQ(scenes.requestCount(), 0);

    // The menu comes once, and the ad is not shown again.
    tw.seconds(6);
    // Six seconds is longer than one whole splash wait, so a timer that repeated would show up
    // here as a second ad.
    EXPECT_EQ(openShows(), 1);
    EXPECT_TRUE(inMenu());
}

// A plain TEST, because each case builds its own SplashWorld. The counts then start from zero, and
// the world is destroyed at the end of each pass, restoring the content root before the next one
// saves it.
TEST(SplashAdLate, WithoutAFreshAdNothingShowsANewOneIsAskedForAndTheMenuOpens) {
    struct Case {
        const char* label;
        // A plain function pointer, so the lambdas below must capture nothing.
        void (*setUp)(engine::ads::SimulatedPrimaryAds&);
    };
    const Case cases[] = {
        {"the answer comes after the 5 s",
         [](auto& p) { p.editSettings([](auto& s) { s.appOpen.latencyFrames = 600; }); }},
        {"no ad to fill it",
         [](auto& p) { p.editSettings([](auto& s) { s.appOpen.fill = false; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SplashWorld w;
        // Has to come before start(): the ad is requested in the first frame, and the settings
        // must already be in place by then.
        c.setUp(w.primary);
        w.start();
        w.tw.seconds(5.1);
        EXPECT_EQ(w.openShows(), 0);
        EXPECT_EQ(w.infoLines("Showing app open ad."), 0);
        EXPECT_EQ(w.openLoads(), 2) << "asked for again at the end of the splash";
        EXPECT_TRUE(w.ads->initialized);
        EXPECT_TRUE(w.inMenu());
    }
}

// start() is not called, so there is neither a facade nor an app-open component, and the handler
// must still reach the menu.
TEST_F(SplashTest, TheMenuOpensAllTheSameWithoutTheAdsObjects) {
    tw.object("Splash Handler").addComponent<splashhandler>();
    tw.seconds(5.1);
    EXPECT_TRUE(inMenu());
}

TEST_F(SplashTest, TheAnimatorOpensRevealsTheButtonOnItsEventAndCloses) {
    clips();
    engine::SceneObject& button = tw.object("Next");
    button.setActive(false);
    engine::SceneObject& show = tw.object("Show");
    // Kept inactive while the clips, state names and button are filled in, so that activation
    // finds them all set.
    show.setActive(false);
    auto& animator = show.addComponent<engine::Animator>();
    // The closing state first, so that the default state does not pass for the opening.
    animator.setClips({"Close", "Open"});
    auto& splash = show.addComponent<SplashController>();
    splash.openingAnimation = "Open";
    splash.closingAnimation = "Close";
    splash.nextbtn = &button;
    show.setActive(true);
    EXPECT_EQ(SplashController::instance.get(), &splash);

    tw.frames(2);
    EXPECT_EQ(animator.currentState(), "Open");
    EXPECT_FALSE(button.activeSelf());
    // Passes the event at 0.5 s of the one-second "Open" clip. The event calls CloseSplash, which
    // despite its name shows the button; the closing state is reached only through next() below.
    tw.seconds(0.6);
    EXPECT_TRUE(button.activeSelf()) << "the opening's event shows the button";

    ASSERT_TRUE(engine::AnimationEvents::call(show, "next")) << "a button may call it by name";
    tw.frame();
    EXPECT_EQ(animator.currentState(), "Close");
}

TEST_F(SplashTest, TheAnimatorsContractNamesMissingClipsAndTheButton) {
    struct Case {
        const char* settings;
        const char* need; // empty: none
    };
    const Case cases[] = {
        {R"("openingAnimation": "Open", "closingAnimation": "Close", "nextbtn": "@/Next")", ""},
        {R"("openingAnimation": "Open", "closingAnimation": "Other", "nextbtn": "@/Next")",
         "\"Other\" among its animator's clips"},
        {R"("openingAnimation": "Open", "closingAnimation": "Close")",
         "its setting \"nextbtn\" set"},
    };
    // The scene text refers to components by type name and to clips by clip name, so both are
    // registered before anything is loaded.
    engine::registerEngineTypes();
    clips();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        engine::SceneLoader loader(tw.world());
        const auto roots = loader.loadText(
            std::string(R"({"objects": [ { "name": "Next" }, { "name": "Show", "components": [
                { "type": "Animator", "clips": ["Open", "Close"] },
                { "type": "SplashController", )") +
                c.settings + R"( } ] } ]})",
            "splash.json", tw->stagingRoot());
        ASSERT_TRUE(loader.ok()) << loader.issues()[0].text();
        std::vector<std::string> needs;
        // Only messages naming SplashController are kept, so issues raised by other parts of the
        // scene do not affect the count.
        for (const engine::LoadIssue& i : engine::checkContracts("Test", roots))
            if (i.message.find("SplashController") != std::string::npos) needs.push_back(i.message);
        if (*c.need) {
            // Exactly one message: leaving out a single setting must not set off complaints about
            // the others.
            ASSERT_EQ(needs.size(), 1u);
            EXPECT_NE(needs[0].find(c.need), std::string::npos) << needs[0];
        } else {
            // The streamed text is evaluated only when the expectation fails, that is when needs
            // has an element, so index 0 is valid.
            EXPECT_TRUE(needs.empty()) << needs[0];
        }
        // The cases share one world; without this, the next case would load a second "Next" and
        // "Show" beside the old ones.
        for (auto* r : roots)
            tw->destroyNow(*r);
    }
}
