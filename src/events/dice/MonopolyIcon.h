#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The monopoly's icon on the home map: shown while a run lasts, with the run's countdown and a
// badge of the dice ready to roll (tickets counted as the dice they will make). Tapping it opens
// the board.
class MonopolyIcon : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(MonopolyIcon)

    static constexpr int kTimelineEntry = 2570;
    static constexpr const char* kBoardName = "layerMonopoly";

    // Binds the icon to its node of the home layout and joins `scene`; either may be missing.
    void attachToLayout(engine::Node* holder, engine::Node* scene);
    void refresh();
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* holder() const { return _holder; }
    engine::Node* badge() const { return _badge; }
    engine::ui::Text* badgeLabel() const { return _badgeLabel; }
    engine::ui::Text* countdownLabel() const { return _countdownLabel; }

protected:
    MonopolyIcon() = default;

private:
    // Not held: the home layout holds the icon through its button, and goes with the map.
    engine::Node* _holder = nullptr;
    engine::ui::Widget* _button = nullptr;
    engine::ui::Text* _countdownLabel = nullptr;
    engine::Node* _badge = nullptr;
    engine::ui::Text* _badgeLabel = nullptr;
};
