#pragma once

#include <functional>

#include "stores/PopupLayer.h"

namespace engine::ui {
class Text;
}

// A popup of the mini-game events: the shared popup (its layout raised on a tall screen, the dim,
// the opening sound and frames) with the closings and titles these events use. Buttons report
// their release by tag; the press look comes with the binding.
class LayerEventPopup : public PopupLayer {
public:
    // Plays `from`..`to` and the closing sound (none for null), and removes the popup 1/3 s later,
    // after running `beforeRemoval`. Only the first closing counts.
    void closeWith(int from, int to, const std::function<void()>& beforeRemoval = {},
                   const char* sound = "tf_con_deduction");
    bool isClosingDown() const { return _closingDown; }

    // A popup goes 1/3 s after its closing frames start, as they fade it out.
    static constexpr float kRemovalDelay = 1.0f / 3.0f;

protected:
    LayerEventPopup() = default;
    // The popup of `layoutEntry` opened with frames 0..`openTo`.
    bool initEventPopup(int layoutEntry, int openTo);
    // Binds a button (by entry) under `parent` to the release handler with the tag.
    engine::ui::Widget* bindButton(engine::Node* parent, int entry, int tag);
    // A popup that goes its own way (after a play) counts as closing too.
    void markClosingDown() { _closingDown = true; }
    // Called once a bound button is released, with its tag.
    virtual void onButtonReleased(int tag) = 0;
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    // The dim behind the panel at another opacity than the usual 200.
    void setDimOpacity(int opacity);

private:
    bool _closingDown = false;
};

// The layout of a full event screen: the file of `layoutEntry` added to `screen`, raised by
// `tallLift` on a tall screen, dimmed behind, its timeline kept in `timeline` and playing 0..`openTo`.
engine::Node* addScreenLayout(engine::Node* screen, int layoutEntry, float tallLift, int openTo,
                              engine::RefPtr<engine::ActionTimeline>& timeline);

// Adds `popup` beside `node` (to its parent) at z-order 0 under `name`; without a parent the
// popup is dropped.
void openBeside(const engine::Node* node, engine::Node* popup, const std::string& name = "");

// The title of an event popup: the picture in the first language, the label in every other one.
void showEventTitle(engine::Node* picture, engine::ui::Text* label, const std::string& text);
