#pragma once

#include "stores/LevelBoosterButton.h"

// The in-level booster of kind 2, from level 21; bought uses climb the level's cancel prices.
class ItemCancelBoosterButton : public LevelBoosterButton {
public:
    ENGINE_CREATE_FUNC(ItemCancelBoosterButton)

    void show() { slideIn(); }
    void hide() { slideOut(); }

protected:
    ItemCancelBoosterButton() = default;
    const Rules& rules() const override;
    int price() const override;
    void playUse() override {}
    bool countsPurchases() const override { return true; }
};
