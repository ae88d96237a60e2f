#pragma once

#include "stores/LevelBoosterButton.h"

// The in-level wild booster (kind 0), from level 13, at the level's fixed price.
class ItemWildBoosterButton : public LevelBoosterButton {
public:
    ENGINE_CREATE_FUNC(ItemWildBoosterButton)

    void show();
    // A hop that draws the player's eye, while the button is on show.
    void jump();

protected:
    ItemWildBoosterButton() = default;
    const Rules& rules() const override;
    int price() const override;
    void playUse() override;
};
