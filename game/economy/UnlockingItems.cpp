#include "game/economy/UnlockingItems.h"

#include "engine/scene/SceneContract.h"

namespace park {

void UnlockingItems::onStart() {
}
void UnlockingItems::PurchaseItem() {
}
void UnlockingItems::MakePurchase() {
}
void UnlockingItems::UnlockPurchasedItem() {
}
void UnlockingItems::LockItem() {
}
bool UnlockingItems::openOrOfferPurchase(engine::SceneObject&) {
    return true;
}
void UnlockingItems::contract(const UnlockingItems&, engine::SceneContract&) {
}

} // namespace park
