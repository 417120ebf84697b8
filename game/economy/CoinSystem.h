#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/ui/Text.h"

namespace park {

// The game's one coin balance. It lives in the preferences under "Coins" and nowhere else:
// every operation reads it there and every change is written back (and kept on disk) before
// anything shows it. Credits and debits float a short +N / -N label.
class CoinSystem : public engine::Behaviour, public engine::SceneInstance<CoinSystem> {
    ENGINE_COMPONENT(CoinSystem, engine::Behaviour)

    static constexpr const char* kCoinsKey = "Coins";

    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Text> custumAnimationText; // its object shows only while it floats

    void onStart() override;

    // A credit. A balance would never pass the largest whole number the store keeps: it stops
    // there. A negative amount is refused (logged); credits come from prizes.
    void AddCoins(int coinsAmount);
    // Debits the price if the balance covers it; whether it did. A negative price is refused.
    // False too when the new balance could not be kept (nothing is charged then).
    bool CanPurchaseItem(int itemPrice);
    void Update_UI();
    // `direction` true for a debit (red, rising), false for a credit (green, falling).
    void PlayAnimation(bool direction, int text);
    void TestingPurchase();

    // The stored balance (0 when there is none yet).
    int balance() const;

    static void resetStatics() { resetInstance(); }
    static void contract(const CoinSystem& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("coinsText", &CoinSystem::coinsText);
        v("custumAnimationText", &CoinSystem::custumAnimationText);
    }
};

} // namespace park
