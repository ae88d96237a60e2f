#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// After a won level while the piggy bank runs: 3000 to 3999 coins go into the bank at once, the
// amount counts down as it flies into the pig, then the play layer shows its win screen. The
// first time the animation waits on a guide text until the player taps.
class LayerPiggyBankFill : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBankFill)

    static constexpr int kNameEntry = 1533;
    static constexpr const char* kGuideKey = "piggy_guide";

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    int amount() const { return _amount; }

protected:
    LayerPiggyBankFill() = default;
    bool init() override;

private:
    // The amount label counts from 4/5 of the amount down to 0 in fifths, after `firstDelay`.
    void runCountDown(float firstDelay, bool soundFirstStep);
    // The win screen on the play layer that lives, then the layer goes.
    void finishAfter(float delay);

    int _amount = 0;
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _guide = nullptr;
    engine::ui::Text* _amountLabel = nullptr;
    bool _tapped = false;
};
