#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine::ui {
class Text;
}

// The in-level guide overlay: a pointing hand and a one-panel text above the field. The play
// layer keeps one, hidden until a guide shows it; other screens may use it the same way. On tall
// screens the layout sits 80 px higher and the hand is put 80 px lower inside it, so the hand
// still lands on the world point it is asked for.
class LayerBubbleGuide : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerBubbleGuide)

    bool init() override;
    // `point` in design pixels of the screen.
    void setHandPosition(const engine::Vec2& point);
    // Makes the overlay visible with `text` broken into `lines` lines, its panel at height `panelY`.
    void show(const std::string& text, int lines, float panelY);

    engine::Node* layoutNode() const { return _layout; }
    engine::Node* textPanel() const { return _textPanel; }
    engine::ui::Text* textLabel() const { return _textLabel; }
    engine::Node* hand() const { return _hand; }

protected:
    LayerBubbleGuide() = default;

private:
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    engine::Node* _textPanel = nullptr;
    engine::ui::Text* _textLabel = nullptr;
    engine::Node* _hand = nullptr;
};
