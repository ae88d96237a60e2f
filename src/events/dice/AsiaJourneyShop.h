#pragma once

#include "events/dice/DicePopup.h"

// A shop of the asia journey: three packs, each bought through the host app. The shop stays open
// after a request; the purchase poll delivers what the host reports.
class AsiaJourneyShop : public DicePopup {
public:
    static constexpr int kPacks = 3;

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    AsiaJourneyShop() = default;
    // `firstRequest` is the host request of the first pack; `bodyRow` the shop's text.
    bool initShop(int layoutEntry, int bodyRow, int firstRequest);

private:
    int _firstRequest = 0;
};
