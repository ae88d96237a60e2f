#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// What the popups of the store and the offers share: a layout file named by string-table entry,
// raised by 80 on a tall screen, a black dim behind it, the file's timeline playing the opening
// frames once, the press look of every button, and closing with frames of its own, its sound and
// removal 1/3 s later. Chain popups tell the home map's popup chain that they went.
class OfferPopup : public engine::Layer {
public:
    static constexpr const char* kChainNotice = "check_show_layer";
    static constexpr float kRemovalDelay = 1.0f / 3.0f;

    engine::Node* layoutNode() const { return _layout; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }
    bool isClosing() const { return _closing; }

    // The press look, then onButtonReleased with the tag on a release.
    virtual void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Plays `from`..`to`, sounds the close and removes the popup `delay` seconds later, posting
    // `notice` just before (kChainNotice for the popups of the home map's chain). A popup
    // already closing ignores it.
    void closeWithFrames(int from, int to, const char* notice = nullptr, float delay = kRemovalDelay,
                         const char* sound = "tf_con_deduction");

protected:
    OfferPopup() = default;
    ~OfferPopup() override;

    // The layer's init and the popup's layout; `openSound` may be null (no sound).
    bool initWithLayout(int layoutEntry, int openingEndFrame, const char* openSound = "tf_alt_document",
                        int dimOpacity = 200);

    // Binds a widget to onButtonTouch with `tag`; null when the node is missing.
    engine::ui::Widget* bindButton(engine::Node* node, int tag);
    virtual void onButtonReleased(int tag, engine::Node* button) {}

    // The title stands twice: a picture for language 0 and a label for the others. Without the
    // picture node nothing is switched (the label still gets its text).
    static void showTitle(engine::Node* picture, engine::ui::Text* label, const std::string& text);

    // The event's time left in the countdown badge of the layout's countdown panel under `holder`
    // (its timeline `timelineFile`), set now and again every second while the popup runs.
    void showCountdown(engine::Node* holder, const std::string& timelineFile, int (*secondsLeft)());

private:
    engine::Node* _layout = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    bool _closing = false;
};
