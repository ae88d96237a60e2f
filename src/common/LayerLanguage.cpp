/*
 * Builds the popup from its layout file, looks its parts up by string-table names, and keeps null
 * for a part the layout lacks. The buttons share one touch handler and are told apart by the tags
 * that init gives them. A released language button has its tag turned into a picker position and
 * then a language, which is saved before the marker moves and the change is posted. Close and
 * confirm only start the closing.
 */
#include "common/LayerLanguage.h"

#include <string>

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kOpenSound = "tf_alt_document";
constexpr const char* kChooseSound = "tf_win_pet";
constexpr const char* kLabelName = "Text";

// String-table entries of the layout and its parts.
constexpr int kLayoutEntry = 0;
constexpr int kRootEntry = 2;
constexpr int kPanelEntry = 3;
constexpr int kCloseButtonEntry = 4;
constexpr int kConfirmButtonEntry = 5;
constexpr int kListEntry = 6;
constexpr int kMarkerEntry = 7;
// The language buttons are this entry's text followed by 1..30.
constexpr int kLanguageButtonEntry = 8;
constexpr int kTitleEntry = 9;

// Texts of the main table.
constexpr int kTitleTextId = 30;
constexpr int kConfirmTextId = 31;

} // namespace

bool LayerLanguage::init()
{
    if (!Layer::init()) {
        return false;
    }
    playSound(kOpenSound);

    // Also fills _timeline, which the touch handler later passes to closePopup to play the closing
    // frames.
    _root = addPopupLayout(this, stringTableEntry(kLayoutEntry), kOpeningEndFrame, _timeline);
    if (isTallScreen()) {
        _root->setPositionY(_root->getPositionY() + kTallScreenPopupLift);
    }

    const auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    engine::Node* top = childByEntry(_root, kRootEntry);
    engine::Node* panel = childByEntry(top, kPanelEntry);
    _close = childByEntry<engine::ui::Button*>(panel, kCloseButtonEntry);
    if (_close) {
        _close->setTag(kCloseTag);
        _close->addTouchEventListener(onTouch);
    }
    _confirm = childByEntry<engine::ui::Button*>(panel, kConfirmButtonEntry);
    if (_confirm) {
        _confirm->setTag(kConfirmTag);
        _confirm->addTouchEventListener(onTouch);
        _confirmLabel = _confirm->getChildByName<engine::ui::Text*>(kLabelName);
    }
    // This entry names a holder node, not the label: the text is the holder's child, as with the
    // confirm button.
    if (engine::Node* titleHolder = childByEntry(panel, kTitleEntry)) {
        _title = titleHolder->getChildByName<engine::ui::Text*>(kLabelName);
    }

    _list = childByEntry<engine::ui::ScrollView*>(top, kListEntry);
    if (_list) {
        _list->setScrollBarWidth(0.0f);
        _marker = childByEntry(_list, kMarkerEntry);
        const std::string buttonPrefix = stringTableEntry(kLanguageButtonEntry);
        const int chosenPosition = getLanguagePickerPos();
        // Names count from 1 and tags from 2: position 0 is the button ending in "1" with tag 2,
        // position 29 the one ending in "30" with tag 31. A button the layout lacks is skipped
        // without shifting the others, because the tag comes from the position.
        for (int position = 0; position < kButtonCount; ++position) {
            const std::string name = buttonPrefix + std::to_string(position + 1);
            auto* button = dynamic_cast<engine::ui::Button*>(_list->getChildByName(name));
            if (!button) {
                continue;
            }
            button->addTouchEventListener(onTouch);
            button->setTag(position + kFirstLanguageTag);
            // Marker and buttons are children of the same list, so a button's position can be
            // copied as it is. If no button matches, the marker stays where the layout put it.
            if (position == chosenPosition && _marker) {
                _marker->setPosition(button->getPosition());
            }
        }
    }
    refresh();
    return true;
}

void LayerLanguage::refresh()
{
    setLabelTextById(_title, kTitleTextId);
    setLabelTextById(_confirmLabel, kConfirmTextId);
}

int LayerLanguage::languageOfTag(int tag)
{
    // Undoes the tagging in init: tag 2 gives position 0, tag 31 gives 29. Close and confirm would
    // give -2 and -1.
    return languageAtPickerPos(tag - kFirstLanguageTag);
}

void LayerLanguage::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // A press or a cancel ends here, having only changed the button's look.
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    // The cast cannot give null here: buttonTouchReleased returns false for a sender that is not a
    // node.
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int tag = button->getTag();
    if (tag == kCloseTag || tag == kConfirmTag) {
        closePopup(this, _timeline.get());
        return;
    }
    playSound(kChooseSound);
    // Must come before the notification and refresh, which lead to texts being redrawn in the
    // language set here.
    setLanguage(languageOfTag(tag));
    if (_marker) {
        _marker->setPosition(button->getPosition());
    }
    engine::NotificationCenter::getInstance()->postNotification(kLanguageChangedNotification);
    refresh();
}
