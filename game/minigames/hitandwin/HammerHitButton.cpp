#include "game/minigames/hitandwin/HammerHitButton.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/economy/UnlockingItems.h"
#include "game/shell/LoadingScene.h"

namespace park {

void HammerHitButton::onPress() {
    if (UnlockingItems::openOrOfferPurchase(object())) LoadingScene::LoadScene(kHammerHitScene);
}

void HammerHitButton::contract(const HammerHitButton& self, engine::SceneContract& need) {
    const engine::Collider* own = need.component<engine::Collider>("a collider to be pressed on");
    // Pressed on its own collider: a lock that switched it off could never offer the purchase.
    const UnlockingItems* lock = self.object().getComponent<UnlockingItems>();
    if (!own || !lock || lock->isItemUnlocked || !lock->isUsingCollider) return;
    bool switchesOwn = false;
    for (const auto& c : lock->myColliders)
        switchesOwn = switchesOwn || c.get() == own;
    need.require(!switchesOwn, "its lock to keep its collider on (\"isUsingCollider\" false), "
                               "or its purchase could never be offered");
}

} // namespace park
