/*
 * Keeps the coin count and shows its changes. AddCoins and CanPurchaseItem follow the same steps:
 * refuse a negative amount, read the stored balance, write the new one, and only then refresh the
 * counter and float a label. The object holds no copy of the balance, so Update_UI shows whatever
 * is stored when it is called.
 */
#include "game/economy/CoinSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneContract.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"

namespace park {

namespace {
constexpr int kTestingPrice = 2500;
constexpr float kLabelTravel = 20.0f;
constexpr float kLabelSeconds = 1.0f;
constexpr engine::vec4 kDebitColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::vec4 kCreditColour{0.0f, 1.0f, 0.0f, 1.0f};

engine::Preferences& prefs(const engine::Component& c) {
    return c.world().module<engine::Storage>().preferences();
}
} // namespace

void CoinSystem::onStart() {
    instance = this;
    Update_UI();
}

int CoinSystem::balance() const {
    return prefs(*this).getInt(kCoinsKey);
}

void CoinSystem::AddCoins(int coinsAmount) {
    if (coinsAmount < 0) {
        engine::log::error("Coins not added: a credit of {} is below zero", coinsAmount);
        return;
    }
    engine::log::info("Coins Added");
    const int before = balance();
    // In 64 bits, so that a balance near the top stops there rather than wrapping below zero.
    const std::int64_t sum = std::int64_t{before} + coinsAmount;
    const int after =
        static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    // The store has logged why; nothing is shown for coins that were not kept.
    if (!prefs(*this).setInt(kCoinsKey, after)) return;
    Update_UI();
    // Shows what was really added, not what was asked for: a balance of 2147483600 credited with
    // 100 stops at 2147483647, and the label reads +47.
    PlayAnimation(false, after - before);
}

bool CoinSystem::CanPurchaseItem(int itemPrice) {
    if (itemPrice < 0) {
        engine::log::error("Purchase refused: a price of {} is below zero", itemPrice);
        return false;
    }
    const int coins = balance();
    // A price equal to the balance is accepted and leaves 0. Past this line coins is at least
    // itemPrice, which is at least 0, so the subtraction cannot overflow.
    if (coins < itemPrice) return false;
    if (!prefs(*this).setInt(kCoinsKey, coins - itemPrice)) return false;
    Update_UI();
    PlayAnimation(true, itemPrice);
    return true;
}

void CoinSystem::Update_UI() {
    if (engine::ui::Text* t = coinsText.get()) t->text = std::to_string(balance());
}

void CoinSystem::PlayAnimation(bool direction, int text) {
    engine::ui::Text* label = custumAnimationText.get();
    if (!label) return;
    label->text = (direction ? "-" : "+") + std::to_string(text);
    label->setColor(direction ? kDebitColour : kCreditColour);
    engine::Transform& t = label->object().transform();
    // Each direction starts where the other ends: a debit runs from 0 to 20, a credit from 20 to
    // 0. x stays as it was.
    t.setLocalPosition({t.localPosition().x, direction ? 0.0f : kLabelTravel, 0.0f});
    label->object().setActive(true);
    // The label's object may be gone before the tween ends, so the callback reaches it through a
    // handle.
    engine::Ref<engine::SceneObject> shown = &label->object();
    engine::tween::localMoveY(t, direction ? kLabelTravel : 0.0f, kLabelSeconds)
        .onComplete([shown] {
            if (engine::SceneObject* o = shown.get()) o->setActive(false);
        });
}

void CoinSystem::TestingPurchase() {
    // Makes a real purchase: on success 2500 coins leave the stored balance. Both outcomes are
    // logged at error level.
    engine::log::error(CanPurchaseItem(kTestingPrice) ? "Item Purchase Successfully"
                                                      : "Not Enough Coins");
}

void CoinSystem::contract(const CoinSystem& self, engine::SceneContract& need) {
    need.set(self.coinsText, "coinsText");
    // On a shared object, hiding the label would deactivate the wallet with it.
    if (const engine::ui::Text* label = need.set(self.custumAnimationText, "custumAnimationText"))
        need.require(&label->object() != &self.object(),
                     "its floating label on an object of its own (it is hidden between labels)");
    need.single<CoinSystem>();
}

} // namespace park
