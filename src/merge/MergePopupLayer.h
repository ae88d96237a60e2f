#pragma once

#include <functional>
#include <initializer_list>

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

// What the merge event's popups share: their layout (by string-table entry) as the root, 80 up
// on a tall screen, the black dim of opacity 200 behind it, the opening sound and frames, the
// press look of their buttons and a closing that plays its frames and removes the popup.
class MergePopupLayer : public engine::Layer {
public:
    static constexpr const char* kOpenCloseSound = "tf_cha_associative";

    virtual void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) = 0;

    engine::Node* root() const { return _root; }
    engine::ActionTimeline* timeline() const { return _timeline.get(); }
    bool isClosing() const { return _closing; }

protected:
    MergePopupLayer() = default;
    ~MergePopupLayer() override;

    // The layer's init, the sound, the layout and the opening frames 0..openLastFrame.
    bool initPopup(int layoutEntry, int openLastFrame, const char* sound = kOpenCloseSound);
    // The closing frames, the sound and the popup's removal, with `beforeRemoval` run just before
    // it; a popup already closing stays so.
    void closePopup(int firstFrame = 80, int lastFrame = 100, const char* sound = kOpenCloseSound,
                    float removeAfter = 1.0f / 3.0f, std::function<void()> beforeRemoval = nullptr);
    // Binds a button child to onButtonTouch with a tag; returns it, or null when it is missing.
    engine::ui::Widget* bindButton(engine::Node* node, int tag);
    // The title of a panel: the picture (entry 9) in language 0, the label (entry 60) with the
    // text in the others.
    void showTitle(engine::Node* panel, int textId);
    // Fills labels of `parent` (by entry) with texts broken into their line counts.
    struct PopupText {
        int entry;
        int textId;
        int lines;
    };
    static void setTexts(engine::Node* parent, std::initializer_list<PopupText> texts);
    // A help page: the popup of `layoutEntry` opening in frames 0..108, below its root's child 2
    // the title of text 409, the close button (entry 4, tag 0) and three texts.
    bool initHelpPage(int layoutEntry, std::initializer_list<PopupText> texts);
    // A help page closes on its close button only, in frames 154..175.
    bool closeHelpPage(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                       std::function<void()> beforeRemoval = nullptr);
    // True on the release of the button tagged `tag`.
    static bool releasedWithTag(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag);

private:
    engine::Node* _root = nullptr;
    engine::RefPtr<engine::ActionTimeline> _timeline;
    bool _closing = false;
};
