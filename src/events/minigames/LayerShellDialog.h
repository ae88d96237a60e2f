#pragma once

#include "events/minigames/LayerEventPopup.h"

class LayerShellFloors;

// The three dialogs of the shell floors screen: the give-up confirmation with what the run would
// lose, the collect confirmation, and the rewards of the run with the claim.
class LayerShellDialog : public LayerEventPopup {
public:
    static constexpr int kGiveUp = 0;
    static constexpr int kCollect = 1;
    static constexpr int kRewards = 2;
    // The look of a reward kind in an item node.
    static constexpr int kItemTag = 100;

    static LayerShellDialog* create(LayerShellFloors* screen, int kind);

protected:
    LayerShellDialog() = default;
    bool initDialog(LayerShellFloors* screen, int kind);
    void onButtonReleased(int tag) override;

private:
    void showRewards(engine::Node* holder, float scale, float fullScale, float spacing, float oneRowY,
                     float firstRowY, float secondRowY);
    void claim();

    LayerShellFloors* _screen = nullptr;
    int _kind = kGiveUp;
    engine::Node* _holder = nullptr;
    engine::ui::Widget* _buttons[2] = {};
};
