/*
 * Checks how a priced entry is locked, offered, paid for and remembered. Shop builds a scene with
 * a wallet, popups and a starting balance, and addEntry puts a priced entry into it. The tests
 * then ask for a purchase through openOrOfferPurchase or PurchaseItem and answer with confirm, or
 * call MakePurchase directly. Results are read from the stored preferences, the popups on show,
 * the logged events and the look of the entry. The entry's name doubles as its key in the
 * preferences, so a test finds a bought item under the same name it gave to addEntry.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/economy/UnlockingItems.h"
#include "tests/game/economy/EconomyFixture.h"

using namespace parktest;
using park::UnlockingItems;
using V = std::vector<std::string>;

namespace {

constexpr vec4 kGrey{0.3f, 0.3f, 0.3f, 1.0f};
constexpr vec4 kWhite{1.0f};

// A scene with the wallet, the coin popups and priced entries: each entry a sprite with a
// collider, its padlock and its price tag.
struct Shop : Economy {
    struct Entry {
        UnlockingItems* item = nullptr;
        SpriteRenderer* sprite = nullptr;
        BoxCollider* collider = nullptr;
        SceneObject* padlock = nullptr;
        ui::Text* price = nullptr;
    };

    // `coins` none: the balance the data folder holds.
    explicit Shop(std::optional<int> coins = 0, const std::filesystem::path& folder = {}) {
        // The folder is set before the balance is written and before the wallet is added, so that
        // both work on this folder's data.
        if (!folder.empty()) tw->module<Storage>().setFolder(DataFolder(folder));
        if (coins) {
            EXPECT_TRUE(prefs().setInt("Coins", *coins));
        }
        addWallet();
        addPopups();
        // Drops whatever the setup logged, so that events() holds just what the test itself
        // causes.
        analytics.clear();
    }

    // The entry stands at (5, -1), which the stars are later compared with. With usingCollider the
    // collider is off while the entry is locked; without it the collider stays on.
    // authoredUnlocked makes an entry that is open from the start whatever its price.
    Entry addEntry(const std::string& name, int price, bool usingCollider = true,
                   bool authoredUnlocked = false) {
        Entry e;
        SceneObject& o = placeAt(tw, name, {5.0f, -1.0f});
        e.sprite = &o.addComponent<SpriteRenderer>();
        e.collider = &o.addComponent<BoxCollider>();
        e.padlock = &tw.object("Padlock", &o.transform());
        e.price = &tw.object("Price", &o.transform()).addComponent<ui::Text>();
        // The padlock, price tag, sprite and collider are created first because the item is handed
        // references to them here.
        e.item = &inactive<UnlockingItems>(o, [&](UnlockingItems& u) {
            u.priceForUnlock = price;
            u.priceText = e.price;
            u.myColliders = {e.collider};
            u.mySprites = {e.sprite};
            u.lockImage = e.padlock;
            u.isUsingCollider = usingCollider;
            u.isItemUnlocked = authoredUnlocked;
        });
        // One frame lets the item take on its locked or open look, which tests check straight
        // after this call.
        tw.frame();
        return e;
    }

    int coins() { return prefs().getInt("Coins"); }
    // The confirmation's Yes, as the player taps it.
    void confirm() { popups.confirm->click(); }
};

// collidersOff is the usingCollider value the entry was made with: true expects a disabled
// collider, false an enabled one.
void expectLocked(const Shop::Entry& e, bool collidersOff) {
    EXPECT_FALSE(e.item->isItemUnlocked);
    EXPECT_EQ(e.sprite->color(), kGrey);
    EXPECT_TRUE(e.padlock->activeSelf());
    EXPECT_EQ(e.collider->enabled(), !collidersOff);
}

// The collider must be on here in both modes, since an open entry has to take taps.
void expectUnlocked(const Shop::Entry& e) {
    EXPECT_TRUE(e.item->isItemUnlocked);
    EXPECT_EQ(e.sprite->color(), kWhite);
    EXPECT_FALSE(e.padlock->activeSelf());
    EXPECT_TRUE(e.collider->enabled());
}

} // namespace

TEST(UnlockingItems, BoughtWithExactlyItsPriceItOpensForGoodWithStarsAtIt) {
    for (const bool usingCollider : {true, false}) {
        SCOPED_TRACE(usingCollider ? "colliders off while locked" : "colliders kept");
        // The balance equals the price, the lowest amount that must still succeed: 300 - 300
        // leaves 0.
        Shop s(300);
        Shop::Entry boat = s.addEntry("Pirate Boat", 300, usingCollider);
        EXPECT_EQ(boat.price->text, "300");
        expectLocked(boat, usingCollider);

        // False means the entry may not open yet; the call has put up the confirmation instead,
        // and no coin moves until confirm.
        EXPECT_FALSE(UnlockingItems::openOrOfferPurchase(boat.item->object()));
        EXPECT_EQ(s.shown(), V{"Purchase Confirmation"});
        s.confirm();
        expectUnlocked(boat);
        EXPECT_EQ(s.coins(), 0);
        // The popup label shows the change in the balance, not the new balance.
        EXPECT_EQ(s.label->text, "-300");
        EXPECT_EQ(s.prefs().getInt("Pirate Boat"), 1);
        // With the confirmation gone, this is the list shown() gives when no popup is open; other
        // tests compare with it to prove that nothing was offered.
        EXPECT_EQ(s.shown(), V{"Video Button"});
        EXPECT_EQ(s.popups.stars->object().transform().position(), vec3(5, -1, 0));
        EXPECT_TRUE(s.popups.stars->isPlaying());
        EXPECT_EQ(s.events(), V{"Coins UnlockItems=  Pirate Boat"});
        // The same call that offered the purchase before now lets the player in.
        EXPECT_TRUE(UnlockingItems::openOrOfferPurchase(boat.item->object()));
    }
}

TEST(UnlockingItems, TooFewCoinsBuzzAndSayHowItStandsAndKeepEverything) {
    // One coin short of the price, the closest balance that must be refused.
    Shop s(299);
    Shop::Entry boat = s.addEntry("Pirate Boat", 300);
    boat.item->PurchaseItem();
    s.confirm();
    EXPECT_EQ(s.device.count(Device::Kind::Vibrate), 1);
    EXPECT_EQ(s.shown(), V{"Not Enough Coins"});
    EXPECT_EQ(s.coins(), 299);
    // Asks for the key itself rather than its value, because a stored 0 would read the same as no
    // entry.
    EXPECT_FALSE(s.prefs().hasKey("Pirate Boat"));
    EXPECT_FALSE(s.label->object().activeSelf());
    EXPECT_TRUE(s.events().empty());
    expectLocked(boat, true);
}

TEST(UnlockingItems, AnItemAuthoredUnlockedIsFreeAndNeverCharged) {
    // There are coins enough for the price, so a wrong charge would show as 700.
    Shop s(1000);
    Shop::Entry gate = s.addEntry("Gate", 300, true, true);
    expectUnlocked(gate);
    EXPECT_TRUE(UnlockingItems::openOrOfferPurchase(gate.item->object()));
    // Goes past the confirmation to the purchase itself, which must also refuse an item that is
    // already open.
    gate.item->MakePurchase();
    EXPECT_EQ(s.coins(), 1000);
    EXPECT_FALSE(s.prefs().hasKey("Gate"));
    EXPECT_TRUE(s.events().empty());
}

TEST(UnlockingItems, TheConfirmationBuysOnlyTheItemThatOpenedItLast) {
    Shop s(1000);
    Shop::Entry a = s.addEntry("Ferris Wheel", 100);
    Shop::Entry b = s.addEntry("Roller Coaster", 200);
    // The first item asks and is turned down, yet it used the same button. Were it still
    // listening, the Yes meant for the second item would buy both and leave 700 instead of 800.
    a.item->PurchaseItem();
    s.popups.script->NoPressed();
    b.item->PurchaseItem();
    s.confirm();
    expectUnlocked(b);
    expectLocked(a, true);
    EXPECT_EQ(s.coins(), 800);
    EXPECT_FALSE(s.prefs().hasKey("Ferris Wheel"));
    EXPECT_EQ(s.prefs().getInt("Roller Coaster"), 1);
}

TEST(UnlockingItems, ADoubleTapOnTheConfirmationChargesOnce) {
    Shop s(1000);
    Shop::Entry boat = s.addEntry("Pirate Boat", 300);
    boat.item->PurchaseItem();
    s.confirm();
    // The second tap of a double tap, arriving while the popup still took it.
    boat.item->MakePurchase();
    s.confirm();
    // One charge gives 1000 - 300 = 700; a second would leave 400.
    EXPECT_EQ(s.coins(), 700);
    EXPECT_EQ(s.events().size(), 1u);
    // The repeated purchase is ignored quietly and does not count as one the player cannot afford.
    EXPECT_EQ(s.device.count(Device::Kind::Vibrate), 0);
}

TEST(UnlockingItems, AnUnlockIsKeptForTheNextRunWithTheSameDataFolder) {
    // Declared outside the inner block so that the folder outlives the first shop and is still
    // there for the second.
    harness::TempFolder data;
    {
        Shop first(500, data.path());
        Shop::Entry boat = first.addEntry("Pirate Boat", 300);
        boat.item->PurchaseItem();
        first.confirm();
        ASSERT_TRUE(boat.item->isItemUnlocked);
    }
    // No balance is passed, because writing one would hide whether the first run's coins were
    // kept: 500 - 300 = 200.
    Shop second(std::nullopt, data.path());
    EXPECT_EQ(second.coins(), 200);
    Shop::Entry boat = second.addEntry("Pirate Boat", 300);
    expectUnlocked(boat);
    EXPECT_TRUE(UnlockingItems::openOrOfferPurchase(boat.item->object()));
    EXPECT_EQ(second.shown(), V{"Video Button"}) << "nothing offered";
    // A new name has no stored purchase, so this entry starts locked although the folder already
    // holds another unlock.
    Shop::Entry other = second.addEntry("Pool Slide", 300);
    expectLocked(other, true);
}

TEST(UnlockingItems, ATapOpensAnEntryThatIsFreeOrBoughtOffersALockedOneAndLeavesUiTapsAlone) {
    // One row of the tap table: entry builds what is tapped, ui may be empty, and the rest is what
    // openOrOfferPurchase must return, show and log.
    struct Case {
        const char* name;
        std::function<SceneObject&(Shop&)> entry;
        std::function<void(Shop&)> ui; // the user interface has the pointer
        bool opens;
        V shown;
        bool logged;
    };
    auto locked = [](Shop& s) -> SceneObject& {
        return s.addEntry("Pirate Boat", 300).item->object();
    };
    const Case cases[] = {
        {"an entry that is not priced",
         [](Shop& s) -> SceneObject& { return s.tw.object("Carousel"); },
         {},
         true,
         {"Video Button"},
         false},
        {"a bought entry",
         [](Shop& s) -> SceneObject& {
             // Stored before the entry is added, since the entry looks up its purchase as it
             // starts.
             EXPECT_TRUE(s.prefs().setInt("Pirate Boat", 1));
             return s.addEntry("Pirate Boat", 300).item->object();
         },
         {},
         true,
         {"Video Button"},
         false},
        {"a locked entry", locked, {}, false, {"Purchase Confirmation"}, true},
        {"a locked entry while a UI element is selected",
         locked,
         [](Shop& s) {
             // A selected UI element is enough to block the offer, with no finger on the screen.
             auto& games = s.tw.object("Games Button").addComponent<ui::Button>();
             ui::EventSystem::current().setSelected(&games);
         },
         false,
         {"Video Button"},
         false},
        {"a locked entry under a finger on the UI",
         locked,
         [](Shop& s) {
             // The panel is 400 by 400 and the touch lands in the middle of the screen, on top of
             // it. The frame after the touch lets the UI take notice of the finger before the
             // entry is asked.
             SceneObject& canvas = s.tw.object("Canvas");
             canvas.addComponent<ui::Canvas>();
             SceneObject& panel = s.tw.object("Panel", &canvas.transform());
             panel.addComponent<ui::UiRect>().size = {400, 400};
             panel.addComponent<ui::Image>();
             s.tw.touchDown(0, {960, 540});
             s.tw.frame();
         },
         false,
         {"Video Button"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop s(1000);
        SceneObject& entry = c.entry(s);
        if (c.ui) c.ui(s);
        // Setup may log too, so the log is emptied right before the one call under test.
        s.tw.logs().clear();
        EXPECT_EQ(UnlockingItems::openOrOfferPurchase(entry), c.opens);
        EXPECT_EQ(s.shown(), c.shown);
        EXPECT_EQ(s.tw.logs().containsError("I Want Purchase This Item"), c.logged);
        // An offer alone costs nothing, whichever way the tap went.
        EXPECT_EQ(s.coins(), 1000);
    }
}
