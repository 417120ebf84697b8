/*
 * Decides at start whether an entry is open or locked, from the stored purchase or its authored
 * flag, and carries out its sale. A tap passes through openOrOfferPurchase, which lets the caller
 * go on or has PurchaseItem raise the scene's shared popup and bind its confirm button to this
 * item. That button runs MakePurchase, which asks the wallet, records the purchase and unlocks.
 * isItemUnlocked guards every later tap in this run, while the record under the object's name
 * carries the purchase to the next.
 */
#include "game/economy/UnlockingItems.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneContract.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "game/ads/AnalyticsVantor.h"
#include "game/economy/CoinSystem.h"
#include "game/economy/RewardedVideoScript.h"
#include "game/input/UiPointer.h"

namespace park {

namespace {
constexpr int kBought = 1;
constexpr engine::vec4 kLockedTint{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::vec4 kUnlockedTint{1.0f, 1.0f, 1.0f, 1.0f};

engine::Preferences& prefs(const engine::Component& c) {
    return c.world().module<engine::Storage>().preferences();
}
} // namespace

void UnlockingItems::onStart() {
    // The object's name is the key, so renaming an entry loses its purchase, and two entries with
    // the same name share one.
    if (prefs(*this).getInt(object().name()) == kBought || isItemUnlocked)
        UnlockPurchasedItem();
    else
        LockItem();
    if (engine::ui::Text* t = priceText.get()) t->text = std::to_string(priceForUnlock);
}

void UnlockingItems::LockItem() {
    // Without isUsingCollider the colliders stay as authored, so a locked entry can still be
    // tapped and offer its purchase.
    if (isUsingCollider)
        for (const auto& c : myColliders)
            if (engine::Collider* collider = c.get()) collider->setEnabled(false);
    for (const auto& s : mySprites)
        if (engine::SpriteRenderer* sprite = s.get()) sprite->setColor(kLockedTint);
}

void UnlockingItems::UnlockPurchasedItem() {
    isItemUnlocked = true;
    if (engine::SceneObject* lock = lockImage.get()) lock->setActive(false);
    // Not tied to isUsingCollider: a collider authored as off is switched on here too.
    for (const auto& c : myColliders)
        if (engine::Collider* collider = c.get()) collider->setEnabled(true);
    // The tint replaces the sprite's colour, so an unlocked sprite ends up plain white and not in
    // a colour authored for it.
    for (const auto& s : mySprites)
        if (engine::SpriteRenderer* sprite = s.get()) sprite->setColor(kUnlockedTint);
}

void UnlockingItems::PurchaseItem() {
    RewardedVideoScript* popups = RewardedVideoScript::instance.get();
    if (!popups) {
        engine::log::error("\"{}\" can't be offered: there are no coin popups", object().name());
        return;
    }
    popups->ActivatePurchasePopup();
    // The confirmation buys what opened it last, and only that.
    if (engine::ui::Button* confirm = popups->purchaseCoinButton.get()) {
        confirm->clicked.removeAll();
        confirm->clicked.add(this, &UnlockingItems::MakePurchase);
    }
}

void UnlockingItems::MakePurchase() {
    if (isItemUnlocked) return;
    // Both are looked up before the wallet is asked, so a scene without popups refuses the sale
    // before any coins are involved.
    CoinSystem* wallet = CoinSystem::instance.get();
    RewardedVideoScript* popups = RewardedVideoScript::instance.get();
    if (!wallet || !popups) {
        engine::log::error("\"{}\" can't be bought: the scene has no wallet or coin popups",
                           object().name());
        return;
    }
    // A true result counts as paid, and nothing below touches the wallet again. Keep this to one
    // call per purchase, after the other refusals.
    if (!wallet->CanPurchaseItem(priceForUnlock)) {
        world().module<engine::Device>().vibrate();
        popups->ActivateNotEnoughPopup();
        return;
    }
    // Paid: a key that could not be kept is logged by the store; the item opens for this run.
    prefs(*this).setInt(object().name(), kBought);
    popups->NoPressed();
    if (engine::ParticleSystem* stars = popups->starParticlesUnlocking.get()) {
        // One particle system serves all the items of the scene, so it is moved to this one before
        // it plays.
        stars->object().transform().setPosition(object().transform().position());
        stars->play();
    }
    UnlockPurchasedItem();
    AnalyticsVantor::EventReport(analyticsScenes::Coins, analyticsGameEvents::UnlockItems,
                                 "  " + object().name());
}

bool UnlockingItems::openOrOfferPurchase(engine::SceneObject& entry) {
    // Here false means that nothing was offered either; callers only learn that they must not open
    // the entry.
    if (pointerClaimedByUi()) return false;
    UnlockingItems* item = entry.getComponent<UnlockingItems>();
    // An entry without this component has no lock and opens like a bought one.
    if (!item || item->isItemUnlocked) return true;
    engine::log::error("I Want Purchase This Item");
    item->PurchaseItem();
    return false;
}

void UnlockingItems::contract(const UnlockingItems& self, engine::SceneContract& need) {
    need.require(self.priceForUnlock >= 0, "a \"priceForUnlock\" of 0 or more");
    // Empty lists pass; a single unset entry in either list fails the check.
    bool allSet = true;
    for (const auto& c : self.myColliders)
        allSet = allSet && c.get();
    for (const auto& s : self.mySprites)
        allSet = allSet && s.get();
    need.require(allSet, "every entry of \"myColliders\" and \"mySprites\" set");
    // A free item is never locked: it needs neither its price nor its padlock nor the popups.
    if (self.isItemUnlocked) return;
    need.set(self.priceText, "priceText");
    need.set(self.lockImage, "lockImage");
    need.single<RewardedVideoScript>();
    need.single<CoinSystem>();
}

void UnlockingItems::requireOfferable(const engine::SceneObject& entry, const engine::Collider* own,
                                      engine::SceneContract& need) {
    const UnlockingItems* lock = entry.getComponent<UnlockingItems>();
    // The authored flag is read, not the stored purchase, so the check gives the same result on a
    // device where the item is already bought.
    if (!own || !lock || lock->isItemUnlocked || !lock->isUsingCollider) return;
    bool switchesOwn = false;
    for (const auto& c : lock->myColliders)
        switchesOwn = switchesOwn || c.get() == own;
    need.require(!switchesOwn, "its lock to keep its collider on (\"isUsingCollider\" false), "
                               "or its purchase could never be offered");
}

} // namespace park
