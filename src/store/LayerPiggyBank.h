#pragma once

#include "store/OfferPopup.h"

namespace engine::ui {
class LoadingBar;
class Text;
class Widget;
}

// The piggy bank: from level 25 won levels fill it with coins in periods of six days (a pause of
// six days between them); from 40000 coins it can be bought (request 68) for everything in it, at
// most 65000. The static functions hold its saved state; the popup shows it and offers the buy.
class LayerPiggyBank : public OfferPopup {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBank)

    static constexpr int fullCoinsCount = 65000;
    static constexpr int openCoinsCount = 40000;
    static constexpr int kPeriodSeconds = 518400;
    static constexpr int kLastDaySeconds = 86400;
    static constexpr int kMinimumLevel = 25;
    static constexpr int kRequest = 68;
    static constexpr int kNameEntry = 173;
    static constexpr const char* kCountChangedNotice = "piggy_count_change";

    // Seconds left of the running period, or -1 (below level 25, or in the pause); starts the
    // next period when one is due.
    static int secondsLeft();
    // The bank's coins, 0..65000 whatever the saved value.
    static int coins();
    // Adds to the bank (at most 65000 taken from before, never below 0); posts
    // "piggy_count_change".
    static void addCoins(int amount);
    static bool isBought();
    static void markBought();
    // Whether the popup opens by itself now: once at the start of a period, then at 40000 and at
    // 65000 coins while it is not bought, and on its last day; never a fifth time.
    static bool shouldShow();
    static void markShown();
    // A new period from now, with an empty bank.
    static void reset();

    void refresh();

protected:
    LayerPiggyBank() = default;
    bool init() override;
    void onButtonReleased(int tag, engine::Node* button) override;

private:
    engine::Node* _lastDayArea = nullptr;
    engine::ui::Text* _progressText = nullptr;
    engine::ui::Text* _lastDayCoins = nullptr;
    engine::ui::Widget* _buyButton = nullptr;
    engine::Node* _priceCaption = nullptr;
    engine::Node* _lockedCaption = nullptr;
    engine::ui::LoadingBar* _progressBar = nullptr;
};
