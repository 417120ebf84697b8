/*
 * Tests MiniGameSelection in two roles: a carousel panel whose icons turn through slots and load a
 * game, and a single world object that loads one scene when tapped. build() assembles a panel and
 * keeps raw pointers to its parts; the tests then call its methods, let simulated time pass and
 * read the scene, logs and sounds. A choice ends in two static values: LoadingScene::SceneNumber
 * for the destination and backSceneLoadingIndex for the return point. Both outlive a scene, so
 * tests that loop over scenes reset the one they rely on. A second build() in one test needs the
 * stored pointers cleared first.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/MemoryAnalytics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/economy/RewardedVideoScript.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/LoadingScene.h"
#include "tests/engine/ExpectNear.h"
#include "tests/game/minigames/MinigamesFixture.h"

using namespace parktest;
using enginetest::expectNear;
using park::LoadingScene;
using park::MiniGameSelection;

namespace {

// Sets the build list before the reset, so that it is in place when the scene starts. The scene
// entered need not be on the list: one test enters "Ferris Wheel", which is not.
void enterScene(harness::TestWorld& tw, const std::string& scene) {
    // Build positions unlike the old list order: the return point goes by name.
    tw->module<SceneManager>().setBuildList(
        {"LoadingScene", "Pool Party", "Main Scene", "Main Menu", "BurgerGame"}, "Main Menu");
    tw->resetScene(scene, 1);
}

// A base class because bases are built in declaration order: GameWorld makes `tw`, this enters the
// scene, and then CameraKit and SoundsKit are built in that scene and not in one about to be
// replaced.
struct InScene {
    explicit InScene(harness::TestWorld& tw) { enterScene(tw, "Main Scene"); }
};

// A carousel as the scenes have it: the panel root "Mini Games" holding the panel, its slots
// along x and one icon with a button per slot under "Icons"; the panel's sounds on their own
// source; the scene's video button.
struct CarouselTest : ::testing::Test, GameWorld, InScene, CameraKit, SoundsKit {
    SceneObject* root = nullptr;
    MiniGameSelection* carousel = nullptr;
    std::vector<SceneObject*> icons;
    std::vector<Transform*> slots;
    SceneObject* videoButton = nullptr;

    CarouselTest() : InScene(tw), CameraKit(tw), SoundsKit(tw) {}

    // Builds a panel of n icons, where start[i] is the slot that icon i begins in. `icons` and
    // `slots` are appended to, so a second call without remove() or clearing them would leave the
    // old pointers at the low indices.
    MiniGameSelection& build(int n, std::vector<int> start = {}, bool open = true) {
        // No layout given means icon i in slot i, so n = 3 gives {0, 1, 2}.
        if (start.empty())
            for (int i = 0; i < n; ++i)
                start.push_back(i);
        root = &tw.object("Mini Games");
        SceneObject& panel = tw.object("Panel", &root->transform());
        panel.transform().setLocalScale({1, open ? 0.8f : 0.0f, 1});
        SceneObject& holder = tw.object("Icons", &panel.transform());
        auto& source = tw.object("Carousel Sounds", &root->transform()).addComponent<AudioSource>();
        carousel = &panel.addComponent<MiniGameSelection>();
        for (int i = 0; i < n; ++i) {
            slots.push_back(
                &tw.object("Slot " + std::to_string(i), &panel.transform()).transform());
            // Gives every slot its own place, so that a position tells which slot an icon is in:
            // with five slots x runs -4, -2, 0, 2, 4.
            slots.back()->setPosition({2.0f * i - 4.0f, 1.0f, 0.0f});
            icons.push_back(&tw.object("Icon " + std::to_string(i), &holder.transform()));
            // Starts the panel in the state that a turn must keep up: the icon in slot 0 can be
            // pressed, the others cannot.
            icons.back()->addComponent<ui::Button>().interactable = start[i] == 0;
            carousel->positions.push_back(slots.back());
            carousel->gamesIcon.push_back(icons.back());
        }
        // Indexed by icon and holding slots, while `positions` is indexed by slot. With {2, 0, 3,
        // 1}, icon 1 is in the centre slot 0 and icon 0 stands at positions[2].
        carousel->currentPos = start;
        carousel->miniGameAudioSource = &source;
        carousel->miniGameMove = "tap";
        carousel->miniGameOpen = "open";
        carousel->miniGameClose = "close";
        carousel->miniGameClick = "click";
        // Done last, so that a closed panel is switched off with all its parts and settings
        // already in place.
        root->setActive(open);
        return *carousel;
    }

    // Destroying the root takes the panel, slots, icons and sound source with it, as they all hang
    // under it. The vectors must then be emptied, since their raw pointers are dead; `root` and
    // `carousel` are replaced by the next build().
    void remove() {
        tw->destroyNow(root);
        icons.clear();
        slots.clear();
    }

    // The scene's video popups, never started here: only their video button is read.
    void addVideoButton() {
        videoButton = &tw.object("Video Button");
        SceneObject& popups = tw.object("Coin Popups");
        // Switched off before the component is added, which is what keeps the popups from
        // starting; `instance` is therefore set by hand below.
        popups.setActive(false);
        auto& videos = popups.addComponent<park::RewardedVideoScript>();
        videos.videoAdButton = videoButton;
        park::RewardedVideoScript::instance = &videos;
    }

    bool interactable(int icon) const {
        return icons[static_cast<std::size_t>(icon)]->getComponent<ui::Button>()->interactable;
    }
    // Counts error lines whose whole text matches, over everything logged since the last clear. A
    // test that loops has to compare with an earlier count.
    int errors(std::string_view text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            if (l.level == log::Level::Error && l.text == text) ++n;
        return n;
    }
};

// The look of each slot: scale, and draw order among the icons (slot 0 drawn over all).
constexpr float kScale[] = {1.5f, 1.2f, 1.0f, 1.2f, 1.0f};
// Indexed by slot. Among four icons sibling 3 is the last and so is drawn on top. There is no
// entry for a fifth slot.
constexpr int kSibling[] = {3, 2, 1, 0};

} // namespace

// The rows build on each other, since one panel is turned throughout. Next adds one to each icon's
// slot and back takes one off, both wrapping at five: icon 4 goes from slot 4 to 0 on the first
// turn.
TEST_F(CarouselTest, TurningMovesEveryIconOneSlotAndOnlyTheCentreOneCanBePressed) {
    build(5);
    const struct {
        bool next;
        // The slot of each icon once this turn is done, in the layout of currentPos.
        std::vector<int> slots;
    } turns[] = {
        {true, {1, 2, 3, 4, 0}},  {true, {2, 3, 4, 0, 1}},  {true, {3, 4, 0, 1, 2}},
        {true, {4, 0, 1, 2, 3}},  {true, {0, 1, 2, 3, 4}}, // five turns: every icon home
        {false, {4, 0, 1, 2, 3}}, {false, {3, 4, 0, 1, 2}}, {true, {4, 0, 1, 2, 3}},
    };
    int turned = 0;
    for (const auto& t : turns) {
        SCOPED_TRACE(++turned);
        carousel->NextBackBtnClicked(t.next);
        // Lets the icons travel before their places and scales are compared.
        tw.seconds(0.35);
        // Stops here on a mismatch, because the checks below take each icon's expected look from
        // its slot in this row.
        ASSERT_EQ(carousel->currentPos, t.slots);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const int slot = t.slots[i];
            const Transform& icon = icons[i]->transform();
            EXPECT_EQ(interactable(static_cast<int>(i)), slot == 0) << "icon " << i;
            expectNear(icon.localScale(), {kScale[slot], kScale[slot], 0});
            expectNear(icon.position(), slots[static_cast<std::size_t>(slot)]->position());
            // Slot 4 has a scale but no entry in kSibling, so its draw order is not checked.
            if (slot < 4) {
                EXPECT_EQ(icon.siblingIndex(), kSibling[slot]) << "icon " << i;
            }
        }
    }
    EXPECT_EQ(audio().countPlays("tap"), static_cast<int>(std::size(turns)));
}

// Reads the order straight after the press, with no time passed, so it must be set at once and not
// at the end of the move. From {2, 0, 3, 1}, next gives {3, 1, 0, 2}, and icons 0 to 3 must have
// sibling indices 0, 2, 3, 1.
TEST_F(CarouselTest, TheDrawOrderFollowsTheSlotsWhateverOrderTheIconsWereAuthoredIn) {
    for (const std::vector<int>& start : {std::vector<int>{2, 0, 3, 1}, {0, 3, 1, 2}}) {
        for (bool next : {true, false}) {
            build(4, start);
            carousel->NextBackBtnClicked(next);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(icons[i]->transform().siblingIndex(), kSibling[carousel->currentPos[i]])
                    << "icon " << i << (next ? " after next" : " after back");
            remove();
        }
    }
}

// Follows one opening and one closing. The root, the video button, the sound and the analytics
// event change at once on opening, while the panel's height needs about a second to grow from 0 to
// 0.8.
TEST_F(CarouselTest, OpeningShowsThePanelAndHidesTheVideoButtonUntilItHasClosed) {
    auto& analytics = tw->module<analytics::Analytics>().useMemory();
    addVideoButton();
    build(4, {}, false);
    Transform& panel = carousel->transform();

    carousel->ActivatePanel();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(videoButton->activeSelf());
    EXPECT_EQ(played("Mini Games/Carousel Sounds"), std::vector<std::string>{"open"});
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "MiniGame");
    EXPECT_EQ(analytics.events()[0].parameters,
              (analytics::Parameters{{"MiniGameSelection", "Mini Game Selection Activate"}}));
    tw.seconds(1.05);
    EXPECT_FLOAT_EQ(panel.localScale().y, 0.8f);

    carousel->ClosePanel();
    EXPECT_EQ(played("Mini Games/Carousel Sounds"), (std::vector<std::string>{"open", "close"}));
    // The two waits bracket the end of the closing: at 0.9 s the panel is still up and the video
    // button still hidden, at 1.05 s both have changed.
    tw.seconds(0.9);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(videoButton->activeSelf());
    tw.seconds(0.15);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(videoButton->activeSelf());
    EXPECT_FLOAT_EQ(panel.localScale().y, 0.0f);
}

// Reopens half a second into a closing. The wait then runs to 2 s after ClosePanel(), well past
// the moment when the first closing would have switched the root off and brought the video button
// back.
TEST_F(CarouselTest, OpeningAgainWhileItClosesKeepsThePanelOpen) {
    addVideoButton();
    build(4, {}, false);
    carousel->ActivatePanel();
    tw.seconds(1.05);
    carousel->ClosePanel();
    tw.seconds(0.5);
    carousel->ActivatePanel();
    tw.seconds(1.5);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(videoButton->activeSelf());
    EXPECT_FLOAT_EQ(carousel->transform().localScale().y, 0.8f);
}

// The requested scene is "LoadingScene" for every press; the game chosen shows in SceneNumber.
// Numbers without a game of their own (0, 7 and -1) give 4.
TEST_F(CarouselTest, EachGameNumberLoadsItsSceneAndFourOrFiveKeepThePreviousChoice) {
    build(4);
    // In the order pressed on one panel: 4 and 5 reuse whatever was chosen before them.
    const struct {
        // Row order matters for games 4 and 5: after 2 they give 13, and after 1 the last row
        // gives 12.
        int game;
        int scene;
    } presses[] = {{1, 12}, {2, 13}, {3, 14}, {6, 15}, {0, 4},  {7, 4},
                   {-1, 4}, {2, 13}, {4, 13}, {5, 13}, {1, 12}, {5, 12}};
    int clicks = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.game);
        carousel->GameIconClicked(p.game);
        EXPECT_EQ(LoadingScene::SceneNumber, p.scene);
        EXPECT_EQ(audio().countPlays("click"), ++clicks);
        EXPECT_EQ(tw->module<SceneManager>().requestedScene(), "LoadingScene");
        // The panel was opened in "Main Scene", whose number is 5, and the chosen game has no
        // effect on it.
        EXPECT_EQ(MiniGameSelection::backSceneLoadingIndex, 5);
    }
    // The panel closes while the loading begins.
    tw.seconds(1.05);
    EXPECT_FALSE(root->activeSelf());
}

// Builds a new panel for each number, because a panel remembers its last choice and would
// otherwise have something to reuse.
TEST_F(CarouselTest, FourOrFiveOnAFreshPanelAsksForNoScene) {
    for (int game : {4, 5}) {
        build(4);
        carousel->LoadSelectedGame(game);
        EXPECT_EQ(carousel->miniGameIndex(), -1);
        EXPECT_EQ(LoadingScene::SceneNumber, -1); // the loading screen goes back from there
        remove();
    }
}

// Enters each scene, presses a game and reads the return number. A name that is not in the
// catalogue gives 0 and logs one error. "Chair Swing Ride" also gives 0 but logs nothing, so the
// error count is what tells the two apart.
TEST_F(CarouselTest, TheReturnPointIsTheCatalogueNumberOfTheSceneLeftByName) {
    const struct {
        const char* scene;
        int back;
    } cases[] = {{"Main Menu", 4},     {"Chair Swing Ride", 0}, {"Ferris Wheel", 1},
                 {"Hammer Hit", 2},    {"Hit & Win", 3},        {"Main Scene", 5},
                 {"Merrygo Round", 6}, {"Pirate Boat", 7},      {"Pool Party", 8},
                 {"Rides Menu", 9},    {"Roller Coaster", 10},  {"Dress Up", 11},
                 {"BurgerGame", 0},    {"LoadingScene", 0},     {"Splash", 0}};
    // Entering a scene does not set the return point; a press does.
    EXPECT_EQ(MiniGameSelection::backSceneLoadingIndex, -1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        enterScene(tw, c.scene);
        // Clears the value left by the case before, so that a press that stored nothing cannot
        // pass.
        MiniGameSelection::backSceneLoadingIndex = -1;
        const int before = errors("No Case Match");
        build(4).GameIconClicked(1);
        EXPECT_EQ(MiniGameSelection::backSceneLoadingIndex, c.back);
        EXPECT_EQ(errors("No Case Match") - before,
                  MiniGameSelection::returnNumberOf(c.scene) ? 0 : 1);
        icons.clear(); // gone with the scene
        slots.clear();
    }
    // Checks the total without relying on returnNumberOf(): "BurgerGame", "LoadingScene" and
    // "Splash" log one error each.
    EXPECT_EQ(errors("No Case Match"), 3);
}

// With a saver in the scene the load waits for the save; without one it happens on the press
// itself. Either way the object takes one press and ignores those that follow.
TEST_F(CarouselTest, ATappedObjectSavesWaitsHalfASecondAndIgnoresASecondPress) {
    for (bool withSaver : {true, false}) {
        SCOPED_TRACE(withSaver ? "with a saver" : "without a saver");
        // Entering the scene again also drops the saver of the first pass, which the second pass
        // must not have.
        enterScene(tw, "Pool Party");
        // A new view for the scene just entered, since the fixture's own was made in the scene
        // that was replaced.
        CameraKit view(tw);
        if (withSaver) tw.object("State Saver").addComponent<park::StateSaverAndLoader>();
        SceneObject& booth = placeAt(tw, "Booth", {2, 0});
        booth.addComponent<BoxCollider>();
        auto& tapped = booth.addComponent<MiniGameSelection>();
        tapped.miniGameAudioSource = &tw.object("Booth Sounds").addComponent<AudioSource>();
        tapped.miniGameClick = "click";
        tapped.myIndex = 12;
        LoadingScene::SceneNumber = 0;
        tw.frame();
        // The click count runs on from the first pass, so later checks use the difference.
        const int clicks = audio().countPlays("click");

        auto press = [&] {
            tw.touchDown(0, view.px({2, 0}));
            tw.frame();
            tw.touchUp(0);
            tw.frame();
        };
        press();
        // The frames used by the presses count towards the delay too: 0.4 s more still falls short
        // of the half second, and another 0.1 s passes it.
        if (withSaver) {
            EXPECT_EQ(LoadingScene::SceneNumber, 0);
            press(); // in the half second: nothing
            tw.seconds(0.4);
            EXPECT_EQ(LoadingScene::SceneNumber, 0);
            tw.seconds(0.1);
        }
        EXPECT_EQ(LoadingScene::SceneNumber, 12);
        EXPECT_EQ(LoadingScene::cameFrom(), "Pool Party");
        EXPECT_EQ(MiniGameSelection::backSceneLoadingIndex, 8);
        EXPECT_EQ(audio().countPlays("click") - clicks, 1);
        int saves = 0;
        for (const auto& l : tw.logs().lines())
            saves += l.text.find("State is Saving") != std::string::npos;
        EXPECT_EQ(saves, withSaver ? 1 : 0);
        // Pressed again before the scene changes: no second load.
        LoadingScene::SceneNumber = 0;
        // The full second is twice the delay, so a second load that was merely waiting would show
        // as well.
        press();
        tw.seconds(1);
        EXPECT_EQ(LoadingScene::SceneNumber, 0);
        EXPECT_EQ(audio().countPlays("click") - clicks, 1);
        // Saves are counted over the whole log, so the line from the pass with a saver would
        // otherwise be found in the pass without one.
        tw.logs().clear();
    }
}

// Each case spoils one thing on a valid panel of four and expects exactly one issue, so a fault
// must not set off further messages. With four slots, a currentPos entry of 4 is just out of
// range.
TEST_F(CarouselTest, TheContractNamesEachAuthoringFault) {
    const struct {
        const char* fault;
        std::function<void(CarouselTest&)> spoil;
        const char* need;
    } cases[] = {
        {"none", [](CarouselTest&) {}, nullptr},
        {"a slot short", [](CarouselTest& f) { f.carousel->positions.pop_back(); },
         "as many \"gamesIcon\" and \"currentPos\" entries as \"positions\""},
        {"a layout entry short", [](CarouselTest& f) { f.carousel->currentPos.pop_back(); },
         "as many \"gamesIcon\" and \"currentPos\" entries as \"positions\""},
        {"a slot out of range", [](CarouselTest& f) { f.carousel->currentPos[1] = 4; },
         "\"currentPos\" holding each slot 0..n-1 once"},
        {"two icons in one slot", [](CarouselTest& f) { f.carousel->currentPos[1] = 0; },
         "\"currentPos\" holding each slot 0..n-1 once"},
        {"an icon without a button",
         [](CarouselTest& f) {
             // Placed under the root so that remove() destroys it with the panel.
             f.carousel->gamesIcon[2] = &f.tw.object("Bare", &f.root->transform());
         },
         "a button to choose its game"},
        {"an icon unset", [](CarouselTest& f) { f.carousel->gamesIcon[2] = nullptr; },
         "its setting \"gamesIcon\" set"},
        {"no sound source", [](CarouselTest& f) { f.carousel->miniGameAudioSource = nullptr; },
         "its setting \"miniGameAudioSource\" set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        build(4);
        c.spoil(*this);
        std::vector<std::string> needs;
        for (const LoadIssue& i : checkContracts("Test", {root}))
            needs.push_back(i.message);
        if (!c.need) {
            // The message is evaluated only when the check fails, which is when `needs` has a
            // first entry.
            EXPECT_TRUE(needs.empty()) << needs.front();
        } else {
            ASSERT_EQ(needs.size(), 1u);
            EXPECT_NE(needs[0].find(c.need), std::string::npos) << needs[0];
        }
        remove();
    }
}

// A component without slots or icons is held to other rules than a panel: it needs a collider and
// a scene number within the catalogue, which rules out both 16 and -1.
TEST_F(CarouselTest, ATappedObjectNeedsAColliderAndASceneNumber) {
    const struct {
        bool collider;
        int myIndex;
        const char* need;
    } cases[] = {{true, 12, nullptr},
                 {false, 12, "a collider to be pressed on"},
                 {true, 16, "\"myIndex\" a scene number of the catalogue"},
                 {true, -1, "\"myIndex\" a scene number of the catalogue"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.myIndex);
        SceneObject& booth = tw.object("Booth");
        if (c.collider) booth.addComponent<BoxCollider>();
        auto& tapped = booth.addComponent<MiniGameSelection>();
        // Gives each booth its sound source, so that the one issue found is the one the case is
        // about.
        tapped.miniGameAudioSource = &booth.addComponent<AudioSource>();
        tapped.myIndex = c.myIndex;
        std::vector<std::string> needs;
        for (const LoadIssue& i : checkContracts("Test", {&booth}))
            needs.push_back(i.message);
        if (!c.need) {
            EXPECT_TRUE(needs.empty()) << needs.front();
        } else {
            ASSERT_EQ(needs.size(), 1u);
            EXPECT_NE(needs[0].find(c.need), std::string::npos) << needs[0];
        }
        tw->destroyNow(&booth);
    }
}
