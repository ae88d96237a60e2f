/*
 * Sets itself up in two steps: the plain init makes the layer and plays the sound, then the init
 * with arguments loads the layout, connects the buttons and fills the labels. The second step may
 * run again with another layout, so it first drops what it built before. A release on either
 * button leads to the same closing, and the caller is not told which one it was.
 */
#include "common/LayerMessage.h"

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kOpenSound = "tf_alt_document";
constexpr const char* kLabelName = "Text";

// String-table entries of the layout's parts.
constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;
constexpr int kCloseButtonEntry = 4;
constexpr int kTitleEntry = 9;
constexpr int kOkButtonEntry = 212;
constexpr int kMessageEntry = 989;

} // namespace

bool LayerMessage::init()
{
    if (!Layer::init()) {
        return false;
    }
    // Played here and not in the other init, so rebuilding the popup does not repeat the sound.
    playSound(kOpenSound);
    return true;
}

bool LayerMessage::init(const std::string& layoutFile, int titleId, int messageId, int buttonId, int lines)
{
    // The labels belong to the tree being removed. They are cleared because the lookups below
    // assign the title and the button label only when their holders exist; otherwise a layout
    // without them would leave pointers into the old tree.
    if (_root) {
        _root->removeFromParent();
        _title = _message = _buttonLabel = nullptr;
    }
    _root = addPopupLayout(this, layoutFile, kOpeningEndFrame, _timeline);
    _root->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);

    addPopupDim(_root);

    engine::Node* panel = childByEntry(childByEntry(_root, kRootEntry), kPanelEntry);
    const auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    if (auto* close = childByEntry<engine::ui::Button*>(panel, kCloseButtonEntry)) {
        close->addTouchEventListener(onTouch);
    }
    if (auto* ok = childByEntry<engine::ui::Button*>(panel, kOkButtonEntry)) {
        ok->addTouchEventListener(onTouch);
        _buttonLabel = ok->getChildByName<engine::ui::Text*>(kLabelName);
    }
    if (engine::Node* titleHolder = childByEntry(panel, kTitleEntry)) {
        _title = titleHolder->getChildByName<engine::ui::Text*>(kLabelName);
    }
    _message = childByEntry<engine::ui::Text*>(panel, kMessageEntry);

    setLabelTextById(_title, titleId);
    // Zero and negative counts also take the single-text path.
    if (lines < 2) {
        setLabelTextById(_message, messageId);
    } else {
        setLabelTextLines(_message, messageId, lines);
    }
    setLabelTextById(_buttonLabel, buttonId);
    return true;
}

void LayerMessage::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        closePopup(this, _timeline.get());
    }
}
