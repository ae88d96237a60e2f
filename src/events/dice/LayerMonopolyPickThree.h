#pragma once

#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "events/dice/DicePopup.h"
#include "stores/GameItem.h"

namespace engine::ui {
class Text;
}

// The reward game of the monopoly's cell 12: four closed boxes, each with a random item, of which
// the player opens three. Each opened box is paid as it opens; the collect button, which comes once
// three are open, only flies them home and hands the board back.
class LayerMonopolyPickThree : public DicePopup {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyPickThree)

    static constexpr int kBoxes = 4;
    static constexpr int kPicks = 3;
    // What `picks` becomes once the last pick is taken.
    static constexpr int kPicksDone = 4;

    struct Box {
        GameItem kind = kItemNone;
        int count = 0;
        bool opened = false;
        engine::Node* node = nullptr;
        engine::ui::Widget* button = nullptr;
        engine::RefPtr<engine::ActionTimeline> timeline;
        engine::Node* flightCopy = nullptr;
    };

    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void pick(int box);
    void collect();

    const Box& box(int index) const { return _boxes[static_cast<std::size_t>(index)]; }
    int picks() const { return _picks; }
    engine::ui::Widget* collectButton() const { return _collect; }

protected:
    LayerMonopolyPickThree() = default;
    bool init() override;
    void onClosed() override;

private:
    void showPicks();

    std::array<Box, kBoxes> _boxes{};
    int _picks = 0;
    bool _collected = false;
    engine::Node* _content = nullptr;
    engine::ui::Text* _counter = nullptr;
    engine::ui::Widget* _collect = nullptr;
};
