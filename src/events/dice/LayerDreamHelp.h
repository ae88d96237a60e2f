#pragma once

#include "events/dice/DicePopup.h"

// The rules of the dream dash in three lines.
class LayerDreamHelp : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerDreamHelp)

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

protected:
    LayerDreamHelp() = default;
    bool init() override;
};
