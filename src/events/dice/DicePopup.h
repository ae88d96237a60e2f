#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

// How a popup of the dice-board events opens and closes.
struct DicePopupFrame {
    int layoutEntry;
    const char* openingSound;
    std::uint8_t backdropAlpha;
    int openFrom;
    int openTo;
    int closeFrom;
    int closeTo;
    // None for popups whose closing is silent.
    const char* closingSound = "tf_con_deduction";
    float removeAfter = 1.0f / 3.0f;
};

// The frame every popup of the dice-board events shares: its layout (raised 80 points on a tall
// screen) with a black backdrop in the layout's dim area, the opening sound and frames, and the
// closing frames after which, 1/3 s later (or as the frame says), the popup runs its close step
// and goes.
class DicePopup : public engine::Layer {
public:
    // Closes once: a second close while the first runs changes nothing.
    void close();
    bool isClosing() const { return _closing; }

    engine::Node* layoutNode() const { return _layout; }
    // Child 3 of child 2 of the layout, where most popups keep their content.
    engine::Node* panel() const;
    engine::ActionTimeline* timeline() const { return _timeline.get(); }

    // The press look on every button; a release closes the popup unless the popup acts on it.
    virtual void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    DicePopup() = default;
    bool initWithFrame(const DicePopupFrame& frame);
    // Binds a button to onButtonTouch with its tag; returns it, or null when the node is none.
    engine::ui::Widget* bindButton(engine::Node* node, int tag);
    // Runs 1/3 s after the closing starts, just before the popup goes.
    virtual void onClosed() {}

private:
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    DicePopupFrame _frame{};
    bool _closing = false;
};
