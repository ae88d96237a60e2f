#pragma once

#include "stores/LevelBoosterButton.h"

// The in-level booster of kind 1, from level 15; bought uses climb the level's continue prices.
class ItemBoosterOneButton : public LevelBoosterButton {
public:
    ENGINE_CREATE_FUNC(ItemBoosterOneButton)

    void show() { slideIn(); }
    void hide() { slideOut(); }

protected:
    ItemBoosterOneButton() = default;
    const Rules& rules() const override;
    int price() const override;
    void playUse() override;
    bool countsPurchases() const override { return true; }
};
