/*
 * Checks the square's entry to the hammer game, from a simulated tap to either a scene request or
 * a purchase offer. Stall builds a world with 150 coins, a wallet and popups, addEntry puts a
 * tappable object into it, and tap records which scene was requested. The tests then compare that
 * request, the popup on show, the coins and the logs for entries that are unpriced, bought, locked
 * or free. The last test runs the scene check on lock settings instead. Anything a lock must find
 * when it starts has to be set before addEntry.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/economy/UnlockingItems.h"
#include "game/minigames/hitandwin/HammerHitButton.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/kits/CameraKit.h"

using namespace parktest;
using park::LoadingScene;
using park::UnlockingItems;
using V = std::vector<std::string>;

namespace {

// The square's stall entry: a picture with a collider and the entry button, priced or not,
// in a scene with the wallet and the coin popups.
struct InSquare {
    explicit InSquare(harness::TestWorld& tw) {
        tw->module<SceneManager>().setBuildList(
            {"Main Menu", "Hammer Hit", "Hit & Win", "LoadingScene"}, "Main Menu");
        tw->resetScene("Hit & Win", 2);
    }
};

// Base order matters: Economy comes first because the other two take tw, and InSquare resets the
// scene before CameraKit is built in it.
struct Stall : Economy, InSquare, CameraKit {
    SceneManager& scenes = tw->module<SceneManager>();
    SceneObject* entry = nullptr;
    UnlockingItems* lock = nullptr;
    std::string requested; // the scene asked for by the last tap, in its frame

    Stall() : InSquare(tw), CameraKit(tw) {
        EXPECT_TRUE(prefs().setInt("Coins", 150));
        addWallet();
        addPopups();
        // SceneNumber is static and outlives a Stall, so a 2 left by an earlier case would pass
        // for a load; -1 matches no destination.
        LoadingScene::SceneNumber = -1;
    }

    // Locked entries keep their collider on, so that a tap can offer the purchase.
    void addEntry(bool priced, bool freeOfCharge = false, bool usingCollider = false) {
        entry = &placeAt(tw, "Hammer Hit Stall", {2, 1});
        auto& picture = entry->addComponent<SpriteRenderer>();
        auto& collider = entry->addComponent<BoxCollider>();
        collider.setSize({2, 2});
        // Without a price there is no lock component and lock stays null, so only priced entries
        // may read it.
        if (priced)
            lock = &inactive<UnlockingItems>(*entry, [&](UnlockingItems& u) {
                u.priceForUnlock = 100;
                u.myColliders = {&collider};
                u.mySprites = {&picture};
                u.lockImage = &tw.object("Padlock", &entry->transform());
                u.isItemUnlocked = freeOfCharge;
                u.isUsingCollider = usingCollider;
            });
        entry->addComponent<park::HammerHitButton>();
        tw.frame();
    }
    void tap() {
        tw.touchDown(0, px({2, 1}));
        tw.frame();
        // Read after the press frame and before the release frame, so requested holds what the
        // press itself asked for.
        requested = scenes.requestedScene();
        tw.touchUp(0);
        tw.frame();
    }
    // Both halves count: SceneNumber keeps its value between taps, while requested is taken anew
    // by each one.
    bool opened() const { return LoadingScene::SceneNumber == 2 && requested == "LoadingScene"; }
};

} // namespace

TEST(HammerHitButton, AnOpenEntryLoadsTheGameALockedOneOffersItsPurchaseAndUiTapsAreIgnored) {
    struct Case {
        const char* name;
        bool priced;
        std::function<void(Stall&)> before;
        bool opens;
        V shown;
    };
    const Case cases[] = {
        {"an entry without a price", false, {}, true, {"Video Button"}},
        {"a bought entry",
         true,
         [](Stall& s) { EXPECT_TRUE(s.prefs().setInt("Hammer Hit Stall", 1)); },
         true,
         {"Video Button"}},
        {"a locked entry", true, {}, false, {"Purchase Confirmation"}},
        {"a locked entry under a finger on the UI",
         true,
         [](Stall& s) {
             SceneObject& canvas = s.tw.object("Canvas");
             canvas.addComponent<ui::Canvas>();
             SceneObject& panel = s.tw.object("Panel", &canvas.transform());
             // The panel is large enough to lie over the tapped point, so the same tap that offers
             // the purchase in the row above must do nothing here.
             panel.addComponent<ui::UiRect>().size = {1920, 1080};
             panel.addComponent<ui::Image>();
         },
         false,
         {"Video Button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stall s;
        // Runs ahead of addEntry so that the lock starts with the purchase already stored under
        // the entry's object name.
        if (c.before) c.before(s);
        s.addEntry(c.priced);
        s.tw.logs().clear();
        s.tap();
        EXPECT_EQ(s.opened(), c.opens);
        // opened() is also false when some other scene is requested, so a refused tap must be
        // shown to request none.
        if (!c.opens) {
            EXPECT_EQ(s.requested, "");
        }
        EXPECT_EQ(s.shown(), c.shown);
        EXPECT_EQ(s.tw.logs().containsError("I Want Purchase This Item"),
                  c.shown == V{"Purchase Confirmation"});
        EXPECT_EQ(s.prefs().getInt("Coins"), 150) << "a tap never charges";
    }
}

TEST(HammerHitButton, OnceBoughtThroughItsOfferTheEntryOpensTheGame) {
    Stall s;
    s.addEntry(true);
    s.tap();
    ASSERT_EQ(s.shown(), V{"Purchase Confirmation"});
    // The price of 100 is taken from the 150 coins here, which leaves 50.
    s.popups.confirm->click();
    EXPECT_TRUE(s.lock->isItemUnlocked);
    EXPECT_EQ(s.prefs().getInt("Coins"), 50);
    EXPECT_FALSE(s.opened()) << "buying does not open it by itself";
    s.tap();
    EXPECT_TRUE(s.opened());
}

TEST(HammerHitButton, AFreeEntryOpensWithoutAPriceBeingKept) {
    Stall s;
    // Priced but already unlocked: the entry opens from the component's own flag, with no coins
    // taken and no purchase stored.
    s.addEntry(true, true);
    s.tap();
    EXPECT_TRUE(s.opened());
    EXPECT_EQ(s.prefs().getInt("Coins"), 150);
    EXPECT_FALSE(s.prefs().getInt("Hammer Hit Stall") == 1);
}

TEST(HammerHitButton, ALockThatWouldSwitchItsColliderOffIsRefusedByTheSceneCheck) {
    const struct {
        const char* name;
        bool priced, free, usingCollider;
        bool refused;
    } cases[] = {
        {"no price", false, false, false, false},
        {"a lock that keeps the collider on", true, false, false, false},
        {"a lock that switches it off", true, false, true, true},
        {"a free entry, never locked", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stall s;
        s.addEntry(c.priced, c.free, c.usingCollider);
        bool refused = false;
        // Only issues naming isUsingCollider count, so other complaints about this sparse scene
        // don't affect the result.
        for (const LoadIssue& i : checkContracts("Hit & Win", {s.entry}))
            refused = refused || i.message.find("isUsingCollider") != std::string::npos;
        EXPECT_EQ(refused, c.refused);
        // Shows why the setting is refused: with the collider off, the tap brings up no purchase
        // offer, so the item could not be bought.
        if (c.refused) {
            s.tap();
            EXPECT_EQ(s.shown(), V{"Video Button"}) << "the tap never reaches the entry";
        }
    }
}
