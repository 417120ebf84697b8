#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace park {

// Makes an entry of the park (a ride's building, a stall's entry) an item bought once with
// coins: greyed with a padlock and its price until bought, then unlocked for good. The
// purchase is kept in the preferences under the entry's object name.
class UnlockingItems : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockingItems, engine::Behaviour)

    int priceForUnlock = 0;
    engine::Ref<engine::ui::Text> priceText;
    std::vector<engine::Ref<engine::Collider>> myColliders;
    std::vector<engine::Ref<engine::SpriteRenderer>> mySprites;
    engine::Ref<engine::SceneObject> lockImage;
    bool isItemUnlocked = false;
    bool isUsingCollider = false;

    void onStart() override;

    void PurchaseItem();
    // The confirmation button's action. Does nothing once the item is unlocked, so a double
    // tap on the confirmation never charges twice.
    void MakePurchase();
    void UnlockPurchasedItem();
    void LockItem();

    // What an entry's tap handler does: true when the entry's scene should open; otherwise
    // the purchase has been offered. Taps on the user interface are not the entry's.
    static bool openOrOfferPurchase(engine::SceneObject& entry);

    static void contract(const UnlockingItems& self, engine::SceneContract& need);
    // The scene check of an entry pressed on its own collider `own`: a lock on it that switched
    // that collider off could never offer the purchase.
    static void requireOfferable(const engine::SceneObject& entry, const engine::Collider* own,
                                 engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("priceForUnlock", &UnlockingItems::priceForUnlock);
        v("priceText", &UnlockingItems::priceText);
        v("myColliders", &UnlockingItems::myColliders);
        v("mySprites", &UnlockingItems::mySprites);
        v("lockImage", &UnlockingItems::lockImage);
        v("isItemUnlocked", &UnlockingItems::isItemUnlocked);
        v("isUsingCollider", &UnlockingItems::isUsingCollider);
    }
};

} // namespace park
