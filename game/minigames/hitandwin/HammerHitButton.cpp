/*
 * A press loads scene 2 only when UnlockingItems::openOrOfferPurchase returns true for this
 * object; the contract passes the entry's collider on to UnlockingItems::requireOfferable.
 */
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
    UnlockingItems::requireOfferable(
        self.object(), need.component<engine::Collider>("a collider to be pressed on"), need);
}

} // namespace park
