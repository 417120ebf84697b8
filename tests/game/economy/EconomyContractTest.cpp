/*
 * Checks what the economy's types report when a scene lacks something they need. A complete corner
 * is built under one root, a row of the table changes it, and the root goes to `checkContracts`,
 * whose messages are compared in full with the expected ones. The unchanged corner must yield
 * none, so whatever another row reports is the work of its change.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "game/economy/UnlockingItems.h"
#include "tests/game/economy/EconomyFixture.h"

using namespace parktest;
using V = std::vector<std::string>;

namespace {

// The coin corner of a scene and one priced entry, under one root, as `validate` sees a scene.
struct Corner : Economy {
    // The base is built first, so `tw` is ready for this initializer. Whatever the contracts
    // should see has to hang below this root, the only one passed to them.
    SceneObject& root = tw.object("Canvas");
    park::UnlockingItems* item = nullptr;

    Corner() {
        addWallet(&root.transform());
        addPopups(&root.transform());
        SceneObject& entry = tw.object("Pirate Boat", &root.transform());
        item = &entry.addComponent<park::UnlockingItems>();
        item->priceForUnlock = 300;
        item->priceText = &tw.object("Price", &entry.transform()).addComponent<ui::Text>();
        item->lockImage = &tw.object("Padlock", &entry.transform());
    }

    // The needs of the economy's types that are not met (other types' are not looked at).
    V needs() {
        V out;
        for (const LoadIssue& i : checkContracts("Test", {&root})) {
            // One message can name several of these types, as the one for two wallets names all
            // three. The `break` keeps it from being listed more than once.
            for (const char* type : {"CoinSystem", "RewardedVideoScript", "UnlockingItems"})
                if (i.message.find(type) != std::string::npos) {
                    out.push_back(i.message);
                    break;
                }
        }
        return out;
    }
};

} // namespace

TEST(EconomyContracts, EachTypeNamesWhatItNeedsOfItsScene) {
    struct Case {
        const char* name;
        // Runs on a finished corner, so it can also remove objects that the helpers built.
        std::function<void(Corner&)> change;
        // The whole text and the order of the messages count; an empty list means that nothing is
        // reported.
        V expected;
    };
    const Case cases[] = {
        {"the corner as scenes have it", [](Corner&) {}, {}},
        {"a wallet without its balance text",
         [](Corner& c) { c.wallet->coinsText = nullptr; },
         {"CoinSystem needs its setting \"coinsText\" set"}},
        {"a floating label on the wallet's own object",
         [](Corner& c) {
             // The setting is filled, so this reaches the rule about where the label sits: hiding
             // it here would switch off the wallet's own object along with it.
             c.wallet->custumAnimationText = &c.wallet->object().addComponent<ui::Text>();
         },
         {"CoinSystem needs its floating label on an object of its own (it is hidden between "
          "labels)"}},
        {"two wallets",
         [](Corner& c) {
             auto& second =
                 c.tw.object("Second", &c.root.transform()).addComponent<park::CoinSystem>();
             // The second wallet borrows the first one's texts, so that the number of wallets is
             // the only thing reported. Without a balance text it would add a message of its own.
             second.coinsText = c.wallet->coinsText;
             second.custumAnimationText = c.wallet->custumAnimationText;
         },
         {"needs one CoinSystem, not 2 (looked up by CoinSystem, RewardedVideoScript, "
          "UnlockingItems)"}},
        {"no wallet",
         [](Corner& c) { c.tw->destroyNow(c.wallet->object()); },
         {"needs a CoinSystem (looked up by RewardedVideoScript, UnlockingItems)"}},
        {"no popups",
         [](Corner& c) { c.tw->destroyNow(c.popups.script->object()); },
         {"needs a RewardedVideoScript (looked up by UnlockingItems)"}},
        {"popups without their video button",
         [](Corner& c) { c.popups.script->videoAdButton = nullptr; },
         {"RewardedVideoScript needs its setting \"videoAdButton\" set"}},
        {"popups without the purchase confirmation's button",
         [](Corner& c) { c.popups.script->purchaseCoinButton = nullptr; },
         {"RewardedVideoScript needs its setting \"purchaseCoinButton\" set"}},
        {"bounds of the video button the wrong way round",
         [](Corner& c) { c.popups.script->minY = 3.0f; },
         {"RewardedVideoScript needs \"minX\" up to \"maxX\" and \"minY\" up to \"maxY\""}},
        {"a negative price",
         [](Corner& c) { c.item->priceForUnlock = -1; },
         {"UnlockingItems needs a \"priceForUnlock\" of 0 or more"}},
        {"a priced entry without its padlock",
         [](Corner& c) { c.item->lockImage = nullptr; },
         {"UnlockingItems needs its setting \"lockImage\" set"}},
        {"a collider entry left empty",
         [](Corner& c) { c.item->myColliders.push_back({}); },
         {"UnlockingItems needs every entry of \"myColliders\" and \"mySprites\" set"}},
        {"a free entry needs no price tag nor padlock",
         [](Corner& c) {
             // This flag lifts the needs for both the tag and the padlock. The priced entry
             // further up lacks only its padlock and is reported.
             c.item->isItemUnlocked = true;
             c.item->priceText = nullptr;
             c.item->lockImage = nullptr;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new corner for each row, as a change such as destroying the wallet cannot be taken
        // back.
        Corner corner;
        c.change(corner);
        // No frame runs between the change and this check, so rows that remove an object use
        // `destroyNow` to have it gone in time.
        EXPECT_EQ(corner.needs(), c.expected);
    }
}
