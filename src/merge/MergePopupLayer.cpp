/*
 * Opens, labels and closes popups for the classes derived from it. initPopup has to succeed first,
 * since it creates the root and the timeline that the later steps work on. Buttons bound with
 * bindButton then send their touches to the derived onButtonTouch, which can tell them apart by
 * tag. closePopup plays the way out and removes the layer. The help page methods follow the same
 * path with fixed frames, entries and close tag.
 */
#include "merge/MergePopupLayer.h"

#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTitleImageEntry = 9;
constexpr int kTitleLabelEntry = 60;
constexpr int kHelpOpenLastFrame = 108;
constexpr int kHelpCloseFirstFrame = 154;
constexpr int kHelpCloseLastFrame = 175;
constexpr int kHelpTitleText = 409;
constexpr int kHelpContentEntry = 2;
constexpr int kHelpCloseEntry = 4;
constexpr int kHelpCloseTag = 0;

} // namespace

MergePopupLayer::~MergePopupLayer() = default;

bool MergePopupLayer::initPopup(int layoutEntry, int openLastFrame, const char* sound)
{
    // Nothing is played or added when the layer's own init fails, and _root stays null.
    if (!engine::Layer::init()) {
        return false;
    }
    playSound(sound);
    _root = addPopupLayout(this, stringTableEntry(layoutEntry), openLastFrame, _timeline);
    _root->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    addPopupDim(_root);
    return true;
}

void MergePopupLayer::closePopup(int firstFrame, int lastFrame, const char* sound, float removeAfter,
                                 std::function<void()> beforeRemoval)
{
    if (_closing) {
        return;
    }
    // Set before anything is played, so a second tap during the closing frames neither restarts
    // them nor queues another removal.
    _closing = true;
    if (_timeline) {
        _timeline->gotoFrameAndPlay(firstFrame, lastFrame, false);
    }
    playSound(sound);
    // Removal waits for removeAfter seconds, not for the timeline to report its end, so a change
    // of the frame range may need a new delay. The callback runs while the popup is still in its
    // parent.
    runAction(engine::Sequence::create(engine::DelayTime::create(removeAfter), engine::CallFunc::create([beforeRemoval] {
        if (beforeRemoval) {
            beforeRemoval();
        }
    }),
                                       engine::RemoveSelf::create(), nullptr));
}

engine::ui::Widget* MergePopupLayer::bindButton(engine::Node* node, int tag)
{
    // The lambda captures `this` and calls the virtual onButtonTouch, so the derived popup handles
    // the touch.
    engine::ui::Widget* button = bindTouch(node, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onButtonTouch(sender, type);
    });
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}

void MergePopupLayer::showTitle(engine::Node* panel, int textId)
{
    // Picture and label are switched as opposites, so one title shows at a time; the label gets
    // its text even while hidden.
    const bool picture = getLanguage() == 0;
    setVisibleIf(childByEntry(panel, kTitleImageEntry), picture);
    auto* label = childByEntry<engine::ui::Text*>(panel, kTitleLabelEntry);
    setLabelTextById(label, textId);
    setVisibleIf(label, !picture);
}

void MergePopupLayer::setTexts(engine::Node* parent, std::initializer_list<PopupText> texts)
{
    for (const PopupText& text : texts) {
        setLabelTextLines(childByEntry<engine::ui::Text*>(parent, text.entry), text.textId, text.lines);
    }
}

bool MergePopupLayer::releasedWithTag(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int tag)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    // buttonTouchReleased is called first, so it sees each touch event whatever the tag. The null
    // test guards getTag when the sender is not a node.
    return buttonTouchReleased(sender, type) && button != nullptr && button->getTag() == tag;
}

bool MergePopupLayer::initHelpPage(int layoutEntry, std::initializer_list<PopupText> texts)
{
    // The content node is looked up below _root, which exists only after this call succeeds.
    if (!initPopup(layoutEntry, kHelpOpenLastFrame)) {
        return false;
    }
    engine::Node* content = childByEntry(_root, kHelpContentEntry);
    showTitle(content, kHelpTitleText);
    bindButton(childByEntry(content, kHelpCloseEntry), kHelpCloseTag);
    setTexts(content, texts);
    return true;
}

bool MergePopupLayer::closeHelpPage(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                    std::function<void()> beforeRemoval)
{
    if (!releasedWithTag(sender, type, kHelpCloseTag)) {
        return false;
    }
    // A release while the page is already closing still returns true, but closePopup returns early
    // and that call's beforeRemoval is not run.
    closePopup(kHelpCloseFirstFrame, kHelpCloseLastFrame, kOpenCloseSound, 1.0f / 3.0f, std::move(beforeRemoval));
    return true;
}
