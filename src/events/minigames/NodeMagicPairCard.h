#pragma once

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class LayerMagicPairBoard;

namespace engine {
class Sprite;
}

// One card of a magic pair board, on a slot of the level's layout: its face picture by kind, the
// card timeline that deals, turns and matches it, and its button.
class NodeMagicPairCard : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeMagicPairCard)

    // Frames of the card timeline.
    static constexpr int kRestFrame = 1;
    static constexpr int kDealTo = 31;
    static constexpr int kTurnUpTo = 76;
    static constexpr int kTurnDownFrom = 90;
    static constexpr int kTurnDownTo = 135;
    static constexpr int kMatchFrom = 151;
    static constexpr int kMatchTo = 189;
    static constexpr int kLastKind = 14;

    void attachToLayout(engine::Node* slot, LayerMagicPairBoard* board);
    void refresh();
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void dealIn();
    void flipUp();
    void flipDown();
    // Turns and flies off the board to the left (-1) or the right (+1).
    void flyAway(int direction);

    int kind = 0;
    bool faceUp = false;

    engine::Node* slot() const { return _slot; }
    engine::ui::Widget* button() const { return _button; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

protected:
    NodeMagicPairCard() = default;

private:
    engine::Node* _slot = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    LayerMagicPairBoard* _board = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::Sprite* _face = nullptr;
};
