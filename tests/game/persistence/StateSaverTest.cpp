/*
 * Plays a pretend-play scene through separate visits and checks what the saver writes when a visit
 * ends and what it puts back in the next. A visit builds the whole scene anew, so the record's
 * bytes, handed from one visit to the next in a string, are what carries the state across. The
 * record has to be on disk before the saver is made. The saved state comes back about a second
 * into the visit, which is why tests run 1.1 seconds before they look at it or save again. The
 * remaining tests cover records that can't be used, saves that can't be written, and the sorting
 * done on a first visit.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Storage.h"
#include "game/interaction/ObjectGenerator.h"
#include "game/interaction/StateChangerObject.h"
#include "game/interaction/SwitcherObject.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::Interactable;
using park::MyLevelData;
using park::StateSaverAndLoader;

namespace {

namespace fs = std::filesystem;

// A pretend-play scene in miniature with a saver: three items (one on a shelf that is not
// listed), a drop area with two points, a generator, a switcher, a state changer and a lamp
// it turns on. One of these per visit; a visit may start with the bytes a former one saved.
// The scene is named before anything is made in it.
struct Named {
    Named(harness::TestWorld& tw, const std::string& scene) { tw->resetScene(scene, 9); }
};

// Bases are built in the order listed here, whatever the constructor's initializer list says.
// GameWorld supplies tw, Named then resets the scene, and only after that do the kits add their
// objects. MoverKit comes after CameraKit because it is handed this object as its view.
struct Visit : GameWorld, Named, CameraKit, SoundsKit, MoverKit {
    Interactable& cup;
    Interactable& ball;
    Interactable& book;
    // Declared before the sign, whose initializer hangs it under the shelf: members are
    // initialised in declaration order, so moving this below the sign would bind it to a shelf
    // that isn't there yet.
    SceneObject& shelf;
    SceneObject& sign;
    park::PlacingObjectData& table;
    park::ObjectGenerator* generator = nullptr;
    park::SwitcherObject* switcher = nullptr;
    park::StateChangerObject* changer = nullptr;
    SceneObject* light = nullptr;
    StateSaverAndLoader* saver = nullptr;

    explicit Visit(const std::optional<std::string>& saved = std::nullopt,
                   const std::string& scene = "Pool Party")
        : Named(tw, scene), CameraKit(tw), SoundsKit(tw), MoverKit(tw, *this),
          cup(item("Cup", {-3, 0}, 5)), ball(item("Ball", {0, -2}, 7)),
          book(item("Book", {3, 1}, 9)), shelf(at("Shelf", {6, 2})),
          sign(at("Sign", {6.5f, 3}, &shelf.transform())),
          table(area("Table", {-6, 0}, {3, 1}, 2)) {
        // Passing true keeps the book where it stands in the world, (3, 1). Under the shelf at (6,
        // 2) its local place becomes (-3, -1), and that local place is what a restore uses.
        book.transform().setParent(&shelf.transform(), true);
        for (const char* s : {"Red", "Green", "Blue"})
            sprite(s, 100, 100);

        SceneObject& stand = at("Stand", {8, -3});
        stand.addComponent<BoxCollider>();
        generator = &stand.addComponent<park::ObjectGenerator>();
        SceneObject& lampSwitch = at("Switch", {9, -3});
        lampSwitch.addComponent<BoxCollider>();
        light = &at("Light", {9, 0});
        light->setActive(false);
        switcher = &GameWorld::inactive<park::SwitcherObject>(
            lampSwitch, [&](park::SwitcherObject& s) { s.arrayOfToTurnOn.emplace_back(light); });
        SceneObject& lamp = at("Lamp", {10, -3});
        lamp.addComponent<SpriteRenderer>().setSpriteByName("Red");
        lamp.addComponent<BoxCollider>();
        changer =
            &GameWorld::inactive<park::StateChangerObject>(lamp, [](park::StateChangerObject& c) {
                c.isSpriteBased = true;
                c.arrayOfSpritesToChangeWith = {"Red", "Green", "Blue"};
            });

        addDispatcher(tw);
        addMover();
        // This asks whether bytes were given, not whether they are good, so damaged records are
        // written out as they are. The write must come before the saver is made and the first
        // frame runs, or the visit would start without a record.
        if (saved) {
            auto path = tw->module<Storage>().folder().pathFor(MyLevelData::fileNameFor(scene));
            EXPECT_TRUE(path && engine::writeFileAtomic(*path, *saved));
        }
        saver = &GameWorld::inactive<StateSaverAndLoader>(
            tw.object("State Saver"), [&](StateSaverAndLoader& s) {
                // The order of this list is the order of the record's item entries: index 0 is the
                // cup, 1 the ball, 2 the book. Tests that alter a record by index rely on it.
                s.arrayOfObjectStateToSave = {&cup, &ball, &book};
                s.arrayOfGeneratorsObjects = {generator};
                s.arrayOfSwitcherObjects = {switcher};
                s.arrayOfStateChangerObjects = {changer};
                // The shelf is left out: the book is cut loose from it by a restore.
                s.arrayOfAllObjects = {&cup.transform(),
                                       &ball.transform(),
                                       &book.transform(),
                                       &table.transform(),
                                       &table.arrayOfPoints[0]->transform(),
                                       &table.arrayOfPoints[1]->transform(),
                                       &sign.transform()};
            });
        // After this frame a visit with a record has logged that it is loading, but its items
        // still stand as authored.
        tw.frame();
    }

    fs::path file() { return tw.dataFolder() / MyLevelData::fileNameFor(tw->scene().name()); }
    // ASSERT_TRUE can't be used in a function that returns a value, so a missing record is noted
    // as a failure and the caller carries on with an empty string.
    std::string saved() {
        auto bytes = engine::readFile(file());
        EXPECT_TRUE(bytes);
        return bytes.value_or("");
    }
    // Calls the handlers directly, without a touch or a frame, so the effect is there as soon as
    // this returns.
    void press(Behaviour& b) {
        b.onPress();
        b.onRelease();
    }
    // Matches part of a line, so a test names only the fixed words of a message and not the path
    // or name that follows. It searches this visit's world alone.
    bool logged(std::string_view text) {
        for (const auto& l : tw.logs().lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// The world x, not the local one, so an item's place can be compared with the authored one even
// when it hangs under something.
float x(const Interactable& i) {
    return i.transform().position().x;
}

} // namespace

TEST(StateSaverTest, AComeBackFindsWhatWasLeftWithItsOrdersKeptExactly) {
    std::string bytes;
    vec3 signWorld;
    std::string lampShows;
    {
        // The block ends the first visit before the second is built. Only plain values leave it,
        // as pointers into this scene would dangle.
        Visit v;
        // What a child does: the cup onto the table, the ball shrunk and pushed back, the book
        // hidden and locked, a balloon taken, the light switched on, the lamp turned thrice.
        v.cup.transform().setParent(&v.table.arrayOfPoints[1]->transform(), false);
        v.cup.transform().setLocalPosition({0, 0.25f, 0});
        v.ball.transform().setLocalScale({0.7f, 0.5f, 1});
        v.ball.transform().setLocalPosition({1.5f, -2.5f, 3});
        v.ball.ChangeMySortingOrderAccordingToPlace(42, "Character_Layer");
        v.book.isAllowToDrag = false;
        v.book.object().setActive(false);
        v.generator->currentIndexToActive = 2;
        v.press(*v.switcher);
        for (int i = 0; i < 4; ++i)
            v.press(*v.changer);
        v.camera->transform().setPosition({4, 0.5f, -10});
        // Kept as a world position because the restored sign loses its parent, and its local place
        // then means something else.
        signWorld = v.sign.transform().position();
        // Read from the lamp and not written out as a name, so the later check holds whichever
        // sprite the presses ended on.
        lampShows = v.changer->object().getComponent<SpriteRenderer>()->spriteName();
        v.saver->SaveTheState();
        EXPECT_TRUE(v.logged("State is Saving,..."));
        bytes = v.saved();
    }

    Visit v(bytes);
    EXPECT_TRUE(v.logged("Saving Path Name = "));
    EXPECT_TRUE(v.logged("State is Loading,..."));
    // For a second the scene is as authored.
    v.tw.seconds(0.9);
    EXPECT_NEAR(x(v.cup), -3.0f, 1e-4f);
    EXPECT_FALSE(v.light->activeSelf());
    // Together with the 0.9 above this makes 1.1 seconds, so the two groups of checks stand on
    // either side of the one-second wait.
    v.tw.seconds(0.2);

    // The parent is this visit's own table point, found again from the record; the one the cup was
    // put on belonged to the former scene.
    EXPECT_EQ(v.cup.transform().parent(), &v.table.arrayOfPoints[1]->transform());
    EXPECT_NEAR(v.cup.transform().localPosition().y, 0.25f, 1e-6f);
    // One scale value is restored to both axes: the ball was saved at 0.7 by 0.5 and comes back
    // 0.7 by 0.7. Likewise its z of 3 comes back as 0.
    EXPECT_EQ(v.ball.transform().localScale(), vec3(0.7f, 0.7f, 1));
    EXPECT_EQ(v.ball.transform().localPosition(), vec3(1.5f, -2.5f, 0));
    EXPECT_EQ(v.ball.GetLowesetSortingOrder(), 42);
    EXPECT_EQ(GameWorld::layer(v.ball.object()), "Character_Layer");
    // The cup changed parent but not order, so the authored 5 must survive the move onto the
    // table.
    EXPECT_EQ(v.cup.GetLowesetSortingOrder(), 5);
    EXPECT_FALSE(v.book.isAllowToDrag);
    EXPECT_FALSE(v.book.object().activeSelf());
    // The shelf was not listed: the sign is at the root, where it stood; the book too, at its
    // stored local place.
    EXPECT_EQ(v.sign.transform().parent(), nullptr);
    EXPECT_EQ(v.sign.transform().position(), signWorld);
    EXPECT_EQ(v.book.transform().parent(), nullptr);
    // The book is a saved item, so its stored local x, 3 - 6 = -3, is applied with no shelf above
    // it. The sign is listed only among all objects and keeps its world place.
    EXPECT_NEAR(x(v.book), -3.0f, 1e-4f);
    EXPECT_EQ(v.generator->currentIndexToActive, 2);
    EXPECT_TRUE(v.light->activeSelf());
    EXPECT_FALSE(v.switcher->touchCount);
    // Four presses over three sprites come back as a count of 1, which is 4 modulo 3.
    EXPECT_EQ(v.changer->touchCount, 1);
    EXPECT_EQ(v.changer->object().getComponent<SpriteRenderer>()->spriteName(), lampShows);
    // The camera comes back to its x; its height is its own.
    EXPECT_FLOAT_EQ(v.camera->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(v.camera->transform().position().y, 0.0f);
}

// Each visit saves what it has just loaded, so an order that shifted by even one per round trip
// would show up here.
TEST(StateSaverTest, VisitsOverAndOverKeepTheSameOrders) {
    std::string bytes;
    {
        Visit v;
        v.saver->SaveTheState();
        bytes = v.saved();
    }
    for (int visit = 0; visit < 5; ++visit) {
        Visit v(bytes);
        // Without this wait the save below would come too early and leave the old record standing,
        // and the loop would prove nothing.
        v.tw.seconds(1.1);
        EXPECT_EQ(v.cup.GetLowesetSortingOrder(), 5);
        EXPECT_EQ(v.book.GetLowesetSortingOrder(), 9);
        v.saver->SaveTheState();
        bytes = v.saved();
    }
}

TEST(StateSaverTest, LeavingBeforeTheSavedStateIsBackKeepsIt) {
    std::string bytes;
    {
        Visit v;
        v.cup.transform().setPosition({-1, 3, 0});
        v.saver->SaveTheState();
        bytes = v.saved();
    }
    {
        Visit v(bytes);
        v.tw.seconds(0.5);
        // At half a second the cup still stands at its authored place. Writing the scene now would
        // replace the moved cup in the record, so the save is declined and the file stays the same
        // byte for byte.
        v.saver->SaveTheState();
        EXPECT_EQ(v.saved(), bytes);
        EXPECT_TRUE(v.logged("is not back yet"));
    }
    // A third visit shows that the kept record still loads, and that once the state is back a save
    // is no longer declined.
    Visit v(bytes);
    v.tw.seconds(1.1);
    EXPECT_NEAR(x(v.cup), -1.0f, 1e-4f);
    v.saver->SaveTheState();
    EXPECT_FALSE(v.logged("is not back yet"));
}

TEST(StateSaverTest, AnItemGoneWhenTheSceneIsLeftComesBackAsMade) {
    std::string bytes;
    {
        Visit v;
        v.cup.transform().setPosition({-1, 3, 0});
        // The saver's list still has an entry for the ball when the scene is saved. That entry
        // must neither spoil the record nor shift its neighbours: the cup is still restored, and
        // the ball appears as authored.
        v.tw->destroyNow(&v.ball.object());
        v.saver->SaveTheState();
        bytes = v.saved();
    }
    Visit v(bytes);
    v.tw.seconds(1.1);
    EXPECT_NEAR(x(v.cup), -1.0f, 1e-4f);
    EXPECT_TRUE(v.ball.object().activeSelf());
    EXPECT_NEAR(x(v.ball), 0.0f, 1e-4f);
    EXPECT_EQ(v.ball.GetLowesetSortingOrder(), 7);
}

TEST(StateSaverTest, ARecordThatCannotBeUsedIsKeptAsideAndTheSceneStartsFresh) {
    std::string real;
    {
        Visit v;
        v.cup.transform().setPosition({-1, 3, 0});
        v.saver->SaveTheState();
        real = v.saved();
    }
    // Sized for two items while the saver lists three: a well-formed record that doesn't fit this
    // scene.
    const MyLevelData fewer(2, 6, 1, 1, 1);
    // These two start from a good record and change one value each, so the encoding is sound and
    // only the value is out of range.
    MyLevelData tapped = *MyLevelData::decode(real);
    tapped.arrayOfStateChangerObjectsUsed[0] = 1'000'000'000;
    MyLevelData lost = *MyLevelData::decode(real);
    // Index 1 is the ball. The bad number is not in the cup's entry, yet the cup must not be
    // restored either.
    lost.arrayOfPositionsY[1] = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", "not a record at all"},
        {"empty", ""},
        {"truncated", real.substr(0, real.size() / 2)},
        {"lists changed", fewer.encode()},
        {"more taps than states", tapped.encode()},
        {"a place that is no number", lost.encode()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Visit v(c.bytes);
        v.tw.seconds(1.1);
        // The real record has the cup at x -1. Finding it at -3 shows that a refused record is
        // refused whole, even where only one value in it is bad.
        EXPECT_NEAR(x(v.cup), -3.0f, 1e-4f);
        EXPECT_FALSE(fs::exists(v.file()));
        auto aside = v.file();
        aside += ".corrupt-1";
        EXPECT_TRUE(fs::exists(aside));
        auto kept = engine::readFile(aside);
        // A file that can't be read gives "?", which equals none of the cases, so it can't pass
        // for a kept record.
        EXPECT_EQ(kept.value_or("?"), c.bytes);
        EXPECT_TRUE(v.logged("moved aside"));
        // The next save starts a good record again; the kept one stays.
        v.saver->SaveTheState();
        EXPECT_TRUE(MyLevelData::decode(v.saved()));
        EXPECT_EQ(engine::readFile(aside).value_or("?"), c.bytes);
    }
}

TEST(StateSaverTest, AFailedSaveKeepsWhatWasThereAndTheGameGoesOn) {
    // Made before the folder below, so the saver starts normally and only its save runs into the
    // obstacle.
    Visit v;
    // A folder where the record should be: the replacement can't be renamed over it.
    fs::create_directories(v.file() / "inside");
    v.saver->SaveTheState();
    EXPECT_TRUE(fs::is_directory(v.file() / "inside"));
    EXPECT_TRUE(v.logged("can't be written"));
    v.tw.frames(2);
}

TEST(StateSaverTest, ASceneNameThatCannotBeAFileNameSavesNothing) {
    for (const char* name : {"../Escape", ".hidden"}) {
        SCOPED_TRACE(name);
        // No bytes are given, so the constructor writes no file under these names and anything
        // found afterwards would come from the saver.
        Visit v(std::nullopt, name);
        EXPECT_TRUE(v.saver->path().empty());
        v.saver->SaveTheState();
        EXPECT_TRUE(v.logged("can't be saved"));
        EXPECT_TRUE(fs::is_empty(v.tw.dataFolder()) ||
                    !fs::exists(v.tw.dataFolder() / "Escape.dat"));
        // Joined to the data folder, "../Escape" would land one level up, so the parent is checked
        // as well.
        EXPECT_FALSE(fs::exists(v.tw.dataFolder().parent_path() / "Escape.dat"));
    }
}

// Built by hand and not as a Visit, since only the list for the first sorting is filled. As there,
// the scene is reset before the kits add anything to it.
TEST(StateSaverTest, AFirstVisitSortsTheListedObjectsByHowLowTheyStand) {
    GameWorld w;
    w.tw->resetScene("Yard", 1);
    CameraKit view(w.tw);
    MoverKit kit(w.tw, view);
    Interactable& high = kit.item("High", {0, 1.234f}, 30);
    SceneObject& part = w.tw.object("Part", &high.transform());
    part.addComponent<SpriteRenderer>().setSortingOrder(33);
    Interactable& low = kit.item("Low", {2, -2.5f}, 4);
    view.addDispatcher(w.tw);
    GameWorld::inactive<StateSaverAndLoader>(
        w.tw.object("State Saver"), [&](StateSaverAndLoader& s) {
            s.arrayOfInteractableForInitStoringOrder = {&high.transform(), &low.transform()};
        });
    w.tw.frame();
    // Half the background's height is 5.4: |540 - 123| and |540 + 250|.
    EXPECT_EQ(GameWorld::order(high.object()), 417);
    // The part was authored 33 against its parent's 30. That gap of 3 is kept when the parent
    // moves to 417, giving 420.
    EXPECT_EQ(part.getComponent<SpriteRenderer>()->sortingOrder(), 420);
    // The lower object gets the larger order, so it is drawn in front, although it was authored
    // behind with 4 against 30.
    EXPECT_EQ(GameWorld::order(low.object()), 790);
    EXPECT_EQ(GameWorld::layer(low.object()), "Default");
}
