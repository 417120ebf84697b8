#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/analytics/Analytics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/shell/ExitPopUp.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MoveLeft.h"
#include "game/shell/Navigate.h"
#include "game/shell/RateUsScript.h"
#include "tests/game/ads/AdsGameFixture.h"

using namespace engine;
using park::Navigate;

namespace {

// A menu scene as the game's one is built: the ads facade, the camera with Play's effect as its
// first child, the privacy panel, the twinkles and an animated title.
struct Menu : gametest::AdsWorld {
    Preferences& prefs = tw->module<Storage>().preferences();
    Device& device = tw->module<Device>();
    SceneManager& scenes = tw->module<SceneManager>();
    SceneObject* camera = nullptr;
    SceneObject* burst = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* sparkles = nullptr;
    Animator* title = nullptr;
    park::MobAdsNetwork* ads = nullptr;

    explicit Menu(bool menuFirstInBuild = true) {
        scenes.setBuildList(
            menuFirstInBuild ? std::vector<std::string>{"Main Menu", "LoadingScene", "Main Scene"}
                             : std::vector<std::string>{"LoadingScene", "Main Menu", "Main Scene"},
            "Main Menu");
        tw->resetScene("Main Menu", scenes.buildIndexOf("Main Menu"));
        ads = &readyFacade();
        // Every later call reaches the SDK, so that the menu's own calls can be counted.
        ads->initialized = false;
        journal.clear();
        camera = &tw.object("Main Camera");
        camera->addComponent<Camera>();
        burst = &tw.object("Play Burst", &camera->transform());
        burst->setActive(false);
        burst->addComponent<ParticleSystem>().playOnAwake = false;
        panel = &tw.object("Privacy Notice");
        sparkles = &tw.object("Sparkles");
        sparkles->setActive(false);
        SceneObject& sign = tw.object("Title");
        title = &sign.addComponent<Animator>();
        title->setEnabled(false);
    }
    ~Menu() { Time::setScale(1.0f); }

    Navigate& start(bool canAnimate = false) {
        SceneObject& o = tw.object("Menu");
        auto& menu = GameWorldless::inactive<Navigate>(o, [&](Navigate& n) {
            n.privacyPolicy = panel;
            n.Partciles = sparkles;
            n.animatorobjs = {&title->object()};
            n.canAnimate = canAnimate;
        });
        tw.frame();
        return menu;
    }

    int banners() { return infoLines("DisplayBanner"); }
    int initializations() { return journal.count("initialize", Kind::Sdk, Network::Primary); }
    std::vector<std::string> links() const {
        std::vector<std::string> out;
        for (const auto& c : device.calls())
            if (c.kind == Device::Kind::OpenUrl) out.push_back(c.argument);
        return out;
    }

    // The plain inactive-then-configure helper of the game kits, without their world.
    struct GameWorldless {
        template <class T, class F>
        static T& inactive(SceneObject& o, F setup) {
            o.setActive(false);
            T& c = o.addComponent<T>();
            setup(c);
            o.setActive(true);
            return c;
        }
    };
};

} // namespace

TEST(MenuTest, EachStartSetsTheCameraAndConsentAndBringsUpAdsAndAnimationOnItsOwnTerms) {
    const struct Case {
        const char* name;
        bool firstOfRun;
        bool canAnimate;
        bool acceptedEarlier;
        int initializations;
        bool animated;
        double bannerAfter; // seconds after the start
    } cases[] = {
        {"first of the run", true, false, false, 1, true, 2.0},
        {"first of the run, accepted in an earlier run", true, false, true, 1, true, 2.0},
        {"later, animating", false, true, false, 0, true, 0.0},
        {"later, still", false, false, true, 0, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        Navigate::isfirsttime = c.firstOfRun;
        m.prefs.setInt("ConsentSet", 7);
        if (c.acceptedEarlier) m.prefs.setInt("PrivacyPanelShownOnce", 1);
        m.start(c.canAnimate);

        EXPECT_FLOAT_EQ(m.camera->getComponent<Camera>()->aspect(), 1.5f);
        EXPECT_EQ(m.prefs.getInt("ConsentSet", -1), 0);
        EXPECT_FALSE(Navigate::isfirsttime);
        EXPECT_EQ(m.title->enabled(), c.animated);
        EXPECT_EQ(m.sparkles->activeSelf(), c.animated);
        // The notice is asked until it has been accepted once.
        EXPECT_EQ(m.panel->activeSelf(), !c.acceptedEarlier);
        if (c.bannerAfter > 0.0) {
            m.tw.seconds(c.bannerAfter - 0.1);
            EXPECT_EQ(m.banners(), 0);
        }
        m.tw.seconds(0.2);
        EXPECT_EQ(m.banners(), 1);
        m.tw.frames(5);
        EXPECT_EQ(m.initializations(), c.initializations);
        EXPECT_TRUE(gametest::bannerOf(m.primary, "banner").visible);
    }
}

TEST(MenuTest, AMenuThatIsNotFirstInTheBuildNeverShowsTheBanner) {
    for (const bool firstOfRun : {true, false}) {
        SCOPED_TRACE(firstOfRun ? "first start" : "later start");
        Menu m(/*menuFirstInBuild=*/false);
        Navigate::isfirsttime = firstOfRun;
        m.ads->statusOfBanner = park::BannerStatus::Hide;
        Navigate& menu = m.start();
        m.tw.seconds(2.5);
        menu.Yes();
        m.tw.seconds(1.5);
        EXPECT_EQ(m.banners(), 0);
        EXPECT_EQ(m.ads->statusOfBanner, park::BannerStatus::Hide);
    }
}

TEST(MenuTest, YesAcceptsOnceThenOnlyHidesThePanel) {
    const struct Case {
        const char* name;
        bool acceptedEarlier;
        int bannersAfterYes;
    } cases[] = {
        {"first acceptance: animation, ads again and the banner 1.1 s later", false, 1},
        {"accepted earlier: the panel goes, nothing else", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        Navigate::isfirsttime = false; // the banner of the start comes at once
        if (c.acceptedEarlier) m.prefs.setInt("PrivacyPanelShownOnce", 1);
        Navigate& menu = m.start();
        m.panel->setActive(true);
        ASSERT_EQ(m.banners(), 1);
        ASSERT_FALSE(m.title->enabled());
        m.prefs.setInt("ConsentSet", 7);

        menu.Yes();
        EXPECT_FALSE(m.panel->activeSelf());
        EXPECT_EQ(m.prefs.getInt("PrivacyPanelShownOnce"), 1);
        EXPECT_EQ(m.prefs.getInt("ConsentSet"), c.acceptedEarlier ? 7 : 0);
        EXPECT_EQ(m.title->enabled(), !c.acceptedEarlier);
        m.tw.seconds(1.0);
        EXPECT_EQ(m.banners(), 1);
        m.tw.seconds(0.2);
        EXPECT_EQ(m.banners(), 1 + c.bannersAfterYes);
        EXPECT_EQ(m.initializations(), c.acceptedEarlier ? 0 : 1);
    }
}

TEST(MenuTest, AcceptingOnTheFirstStartInitialisesTheAdsOnlyOnce) {
    Menu m;
    Navigate& menu = m.start();
    m.tw.frames(5);
    menu.Yes();
    m.tw.seconds(2.5);
    EXPECT_EQ(m.initializations(), 1);
    // The start's banner call and the acceptance's.
    EXPECT_EQ(m.banners(), 2);
}

TEST(MenuTest, PlayHoldsBackTheNextAdBurstsItsStarsAndASecondLaterGoesToThePark) {
    Menu m;
    Navigate& menu = m.start();
    menu.Play();
    EXPECT_TRUE(Navigate::adschecking);
    EXPECT_TRUE(m.burst->activeSelf());
    EXPECT_TRUE(m.burst->getComponent<ParticleSystem>()->isPlaying());
    int frames = 0;
    while (m.scenes.requestedScene().empty() && frames < 120) {
        m.tw.frame();
        ++frames;
    }
    EXPECT_EQ(m.scenes.requestedScene(), "LoadingScene");
    EXPECT_NEAR(frames, 60, 2) << "a second after Play";
    EXPECT_EQ(park::LoadingScene::SceneNumber, 5);
}

TEST(MenuTest, EachLinkOpensItsPageThroughTheDevice) {
    const struct Case {
        const char* name;
        void (*press)(Menu&, Navigate&, park::MoveLeft&);
        const char* url;
    } cases[] = {
        {"privacy policy", [](Menu&, Navigate& n, park::MoveLeft&) { n.url(); },
         "https://example.com/parkplay/privacy"},
        {"this app's store page", [](Menu&, Navigate& n, park::MoveLeft&) { n.rateus(); },
         "https://play.example.com/store/apps/details?id=com.example.parkplay"},
        {"this app under another identifier",
         [](Menu& m, Navigate& n, park::MoveLeft&) {
             m.device.setAppIdentifier("org.example.other");
             n.rateus();
         },
         "https://play.example.com/store/apps/details?id=org.example.other"},
        {"the bird's other app", [](Menu&, Navigate&, park::MoveLeft& b) { b.RateBtnClicked(); },
         "https://play.example.com/store/apps/details?id=com.example.parkplay.friends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        Navigate& menu = m.start();
        auto& bird = m.tw.object("Bird").addComponent<park::MoveLeft>();
        m.tw.frame();
        c.press(m, menu, bird);
        EXPECT_EQ(m.links(), std::vector<std::string>{c.url});
    }
}

TEST(MenuTest, TheBirdFliesWaitsJumpsBackAndRetiresForGoodOncePressed) {
    Menu m;
    auto& memory = m.tw->module<analytics::Analytics>().useMemory();
    SceneObject& o = m.tw.object("Bird");
    o.transform().setLocalPosition({-100.0f, 40.0f, 0.0f});
    auto& bird = Menu::GameWorldless::inactive<park::MoveLeft>(o, [](park::MoveLeft& b) {
        b.right_X_Pos = 100.0f;
        b.MovingSpeed = 300.0f;
        b.timeDelay = 1.0f;
    });
    m.tw.seconds(0.5);
    EXPECT_NEAR(o.transform().localPosition().x, 50.0f, 6.0f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().y, 40.0f);
    m.tw.seconds(0.3);
    const float end = o.transform().localPosition().x;
    EXPECT_GE(end, 100.0f);
    m.tw.seconds(0.8);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, end) << "it waits at the end";
    m.tw.seconds(0.4);
    EXPECT_LT(o.transform().localPosition().x, 0.0f) << "and starts again from where it began";

    bird.RateBtnClicked();
    EXPECT_FALSE(o.activeSelf());
    EXPECT_EQ(m.prefs.getInt("GiveRate"), 1);
    ASSERT_EQ(memory.events().size(), 1u);
    EXPECT_EQ(memory.events()[0].name, "GamePlay");
    EXPECT_EQ(memory.events()[0].parameters.at("RateGame"), "Bird Btn Clicked");
    o.setActive(true);
    EXPECT_FALSE(o.activeSelf()) << "a retired bird hides the moment it is shown";
}

TEST(MenuTest, ARetiredBirdStaysHiddenInALaterRun) {
    for (const int given : {0, 1}) {
        SCOPED_TRACE(given);
        Menu m;
        m.prefs.setInt("GiveRate", given);
        SceneObject& o = m.tw.object("Bird");
        o.addComponent<park::MoveLeft>();
        m.tw.frame();
        EXPECT_EQ(o.activeSelf(), given == 0);
    }
}

namespace {

// The rate-us popup over the menu: its veil, the popup, and the component itself.
struct RateUs : Menu {
    ui::Image* veil = nullptr;
    SceneObject* popup = nullptr;

    RateUs() {
        SceneObject& v = tw.object("Veil");
        veil = &v.addComponent<ui::Image>();
        veil->setColor({1.0f, 1.0f, 1.0f, 0.0f});
        veil->raycastTarget = false;
        popup = &tw.object("Popup");
        popup->setActive(false);
    }
    // One start of the scene: a new component, as a new scene would bring.
    park::RateUsScript& startScene(int afterHowMuchIteration = 4) {
        SceneObject& o = tw.object("Rate Us");
        auto& r = GameWorldless::inactive<park::RateUsScript>(o, [&](park::RateUsScript& s) {
            s.blackTexture = veil;
            s.rateUsPopUp = popup;
            s.afterHowMuchIteration = afterHowMuchIteration;
        });
        tw.frame();
        return r;
    }
    bool offered() const { return veil->raycastTarget; }
};

} // namespace

TEST(MenuTest, ThePopupIsOfferedOnItsCounterOfStarts) {
    const struct Case {
        int afterHowMuchIteration;
        std::vector<int> offeredAt; // starts, from 1, among the first 14
    } cases[] = {
        {4, {5, 9, 13}},
        {1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {2, {3, 5, 7, 9, 11, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterHowMuchIteration);
        RateUs m;
        std::vector<int> offered;
        for (int start = 1; start <= 14; ++start) {
            park::RateUsScript& r = m.startScene(c.afterHowMuchIteration);
            if (m.offered()) offered.push_back(start);
            r.WillRateUsLaterButton();
            m.tw->destroy(r.object());
            m.tw.frame();
        }
        EXPECT_EQ(offered, c.offeredAt);
    }
}

TEST(MenuTest, ThePopupIsNotOfferedToWhoRatedOrOfflineYetTheCounterGoesOn) {
    const struct Case {
        const char* name;
        bool rated;
        bool offline;
    } cases[] = {{"rated", true, false}, {"offline", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RateUs m;
        if (c.rated) m.prefs.setInt("IsWeRated", 1);
        m.device.setOffline(c.offline);
        park::RateUsScript::iterationCounter = 1;
        m.startScene();
        m.tw.seconds(1.0);
        EXPECT_FALSE(m.offered());
        EXPECT_FALSE(m.popup->activeSelf());
        EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
        EXPECT_EQ(park::RateUsScript::iterationCounter, 4);
    }
}

TEST(MenuTest, ThePopupStopsTheGameUntilEitherButtonAndOnlyRatingEndsItForGood) {
    const struct Case {
        const char* name;
        void (park::RateUsScript::*button)();
        int rated;
    } cases[] = {
        {"rate", &park::RateUsScript::rateUsButton, 1},
        {"later", &park::RateUsScript::WillRateUsLaterButton, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RateUs m;
        park::RateUsScript::iterationCounter = 1;
        park::RateUsScript& r = m.startScene();
        EXPECT_TRUE(m.offered()) << "the veil catches touches from the start of its fade";
        m.tw.seconds(0.3);
        EXPECT_FALSE(m.popup->activeSelf());
        EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
        m.tw.seconds(0.3);
        EXPECT_TRUE(m.popup->activeSelf());
        EXPECT_FLOAT_EQ(Time::scale(), 0.0f);
        EXPECT_FLOAT_EQ(m.veil->color().w, 0.5f);
        m.tw.seconds(2.0);
        EXPECT_TRUE(m.popup->activeSelf()) << "stopped time keeps it up";

        (r.*c.button)();
        EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
        EXPECT_FALSE(m.popup->activeSelf());
        EXPECT_FALSE(m.veil->raycastTarget);
        m.tw.seconds(0.6);
        EXPECT_FLOAT_EQ(m.veil->color().w, 0.0f);
        EXPECT_EQ(m.prefs.getInt("IsWeRated"), c.rated);
    }
}

TEST(MenuTest, ClosingThePopupWhileItFadesInKeepsTheGameGoing) {
    RateUs m;
    park::RateUsScript::iterationCounter = 1;
    park::RateUsScript& r = m.startScene();
    m.tw.seconds(0.2);
    r.WillRateUsLaterButton();
    m.tw.seconds(1.0);
    EXPECT_FALSE(m.popup->activeSelf());
    EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
    EXPECT_FLOAT_EQ(m.veil->color().w, 0.0f);
}

namespace {

// The exit popup with its veil, two buttons it hides and the privacy page.
struct Exit : Menu {
    SceneObject* popup = nullptr;
    SceneObject* veil = nullptr;
    SceneObject* page = nullptr;
    std::vector<SceneObject*> buttons;
    park::ExitPopUp* exit = nullptr;
    AudioSource* source = nullptr;

    Exit() {
        popup = &tw.object("Exit PopUp");
        veil = &tw.object("Exit Dimmer");
        page = &tw.object("Privacy Page");
        page->setActive(false);
        for (const char* n : {"Play", "Bird"})
            buttons.push_back(&tw.object(n));
        source = &tw.object("Effects").addComponent<AudioSource>();
        SceneObject& o = tw.object("Exit");
        exit = &GameWorldless::inactive<park::ExitPopUp>(o, [&](park::ExitPopUp& e) {
            e.ExitPopBg = popup;
            e.blackTexture = veil;
            e.pp_Page = page;
            for (SceneObject* b : buttons)
                e.arrayOfButtonsToHide.push_back(b);
            e.buttonAudioSource = source;
            e.buttonClickSound = "tap";
        });
        tw.frame();
    }
    void holdBack(int frames) {
        tw.input().backDown();
        tw.frames(frames);
        tw.input().backUp();
        tw.frames(2);
    }
    int opened() { return infoLines("Exit Button Pressed"); }
};

} // namespace

TEST(MenuTest, TheBackKeyHeldOpensTheExitPopupOnceAndHidesTheButtons) {
    Exit m;
    EXPECT_FALSE(m.popup->activeSelf());
    EXPECT_FALSE(m.veil->activeSelf());
    m.holdBack(8);
    EXPECT_EQ(m.opened(), 1);
    EXPECT_TRUE(m.popup->activeSelf());
    EXPECT_TRUE(m.veil->activeSelf());
    for (SceneObject* b : m.buttons)
        EXPECT_FALSE(b->activeSelf()) << b->name();
    m.holdBack(1);
    EXPECT_EQ(m.opened(), 1) << "an open popup is not opened again";

    m.exit->NoButton();
    EXPECT_FALSE(m.popup->activeSelf());
    EXPECT_FALSE(m.veil->activeSelf());
    for (SceneObject* b : m.buttons)
        EXPECT_TRUE(b->activeSelf()) << b->name();
    EXPECT_FALSE(m.device.quitRequested());
    m.holdBack(1);
    EXPECT_EQ(m.opened(), 2) << "closed, it opens again";
}

TEST(MenuTest, TheBackKeyDoesNothingWhileThePrivacyPageIsOpen) {
    Exit m;
    m.page->setActive(true);
    m.holdBack(4);
    EXPECT_EQ(m.opened(), 0);
    EXPECT_FALSE(m.popup->activeSelf());
    m.page->setActive(false);
    m.holdBack(1);
    EXPECT_EQ(m.opened(), 1);
}

TEST(MenuTest, TheBackKeyDoesNothingWhileACarouselIsOpenButABoothDoesNotStopIt) {
    Exit m;
    SceneObject& booth = m.tw.object("Booth");
    booth.addComponent<park::MiniGameSelection>(); // a tappable booth: no icons
    m.holdBack(4);
    EXPECT_EQ(m.opened(), 1);
    m.exit->NoButton();

    SceneObject& carousel = m.tw.object("Carousel");
    carousel.addComponent<park::MiniGameSelection>().gamesIcon.push_back(&m.tw.object("Icon"));
    m.holdBack(4);
    EXPECT_EQ(m.opened(), 1) << "not while the carousel is open";
    carousel.setActive(false);
    m.holdBack(1);
    EXPECT_EQ(m.opened(), 2) << "closed, the back key asks again";
}

TEST(MenuTest, BothButtonsOfTheExitPopupClickAndOnlyYesQuits) {
    const struct Case {
        const char* name;
        void (park::ExitPopUp::*button)();
        bool quits;
    } cases[] = {{"yes", &park::ExitPopUp::YesButton, true},
                 {"no", &park::ExitPopUp::NoButton, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exit m;
        AudioClipLibrary::add(AudioClip{"tap", "sounds/tap.wav", 0.2f});
        m.holdBack(1);
        (m.exit->*c.button)();
        EXPECT_EQ(m.tw->module<AudioSystem>().recording()->countPlays("tap"), 1);
        EXPECT_EQ(m.device.quitRequested(), c.quits);
        EXPECT_EQ(m.device.count(Device::Kind::Quit), c.quits ? 1 : 0);
    }
}

TEST(MenuTest, TheMenuCountersStartAfreshWithTheRun) {
    {
        Menu m;
        Navigate& menu = m.start();
        menu.Play();
        park::RateUsScript::iterationCounter = 3;
        ASSERT_FALSE(Navigate::isfirsttime);
    }
    Menu again;
    EXPECT_TRUE(Navigate::isfirsttime);
    EXPECT_FALSE(Navigate::adschecking);
    EXPECT_EQ(park::RateUsScript::iterationCounter, 0);
    EXPECT_EQ(park::RateUsScript::instance.get(), nullptr);
}
