#include "game/economy/CoinSystem.h"

#include "engine/scene/SceneContract.h"

namespace park {

void CoinSystem::onStart() {
}
void CoinSystem::AddCoins(int) {
}
bool CoinSystem::CanPurchaseItem(int) {
    return false;
}
void CoinSystem::Update_UI() {
}
void CoinSystem::PlayAnimation(bool, int) {
}
void CoinSystem::TestingPurchase() {
}
int CoinSystem::balance() const {
    return 0;
}
void CoinSystem::contract(const CoinSystem&, engine::SceneContract&) {
}

} // namespace park
