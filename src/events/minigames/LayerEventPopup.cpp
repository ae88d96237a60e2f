/*
 * Gives the mini-game popups a common way to open, take button taps and close, along with a few
 * free helpers for screens. Buttons bound with bindButton carry a tag; a released touch passes
 * through onButtonTouch to onButtonReleased with that tag, where a derived popup decides what to
 * do. closeWith ends a popup's life once, however often it is asked.
 */
#include "events/minigames/LayerEventPopup.h"

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kDimEntry = 11;
constexpr int kPopupOpenedFrame = 20;

} // namespace

bool LayerEventPopup::initEventPopup(int layoutEntry, int openTo)
{
    if (!initWithLayout(layoutEntry)) {
        return false;
    }
    // An opening that ends on frame 20 gets no extra play here; the help page's 108 is played from
    // 0.
    if (openTo != kPopupOpenedFrame) {
        playRange(timeline(), 0, openTo, false);
    }
    return true;
}

engine::ui::Widget* LayerEventPopup::bindButton(engine::Node* parent, int entry, int tag)
{
    // The handler does not hold the popup, so bind buttons of the popup's own layout, which do not
    // outlive it.
    engine::ui::Widget* button = bindTouch(childByEntry(parent, entry), [this](engine::Ref* sender, auto type) {
        onButtonTouch(sender, type);
    });
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}

void LayerEventPopup::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        onButtonReleased(static_cast<engine::Node*>(sender)->getTag());
    }
}

void LayerEventPopup::closeWith(int from, int to, const std::function<void()>& beforeRemoval, const char* sound)
{
    // A second call changes nothing, and its callback is dropped as well, so a double tap cannot
    // run the closing work twice.
    if (_closingDown || isClosing()) {
        return;
    }
    _closingDown = true;
    playRange(timeline(), from, to, false);
    // The callback runs after the delay but before the removal, while the popup still has its
    // parent; openBeside can therefore still use the popup as its node. The wait is kRemovalDelay
    // whatever the frame range, so a longer closing would be cut short.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemovalDelay), engine::CallFunc::create([beforeRemoval] {
                                           if (beforeRemoval) {
                                               beforeRemoval();
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
    if (sound != nullptr) {
        playSound(sound);
    }
}

void LayerEventPopup::setDimOpacity(int opacity)
{
    if (engine::Node* dimArea = childByEntry(layoutNode(), kDimEntry)) {
        for (engine::Node* child : dimArea->getChildren()) {
            if (dynamic_cast<engine::LayerColor*>(child) != nullptr) {
                // Expects 0 to 255, as the cast keeps just the low eight bits: 256 would come out
                // as 0.
                child->setOpacity(static_cast<std::uint8_t>(opacity));
            }
        }
    }
}

engine::Node* addScreenLayout(engine::Node* screen, int layoutEntry, float tallLift, int openTo,
                              engine::RefPtr<engine::ActionTimeline>& timeline)
{
    engine::Node* layout = addPopupLayout(screen, stringTableEntry(layoutEntry), openTo, timeline);
    // The lift applies to tall screens; others get 0.
    layout->setPositionY(isTallScreen() ? tallLift : 0.0f);
    addPopupDim(layout);
    return layout;
}

void openBeside(const engine::Node* node, engine::Node* popup, const std::string& name)
{
    // The popup becomes a sibling of the node, so it stays when the node is removed. Without a
    // parent it is not added.
    if (node != nullptr && node->getParent() != nullptr) {
        node->getParent()->addChild(popup, 0, name);
    }
}

void showEventTitle(engine::Node* picture, engine::ui::Text* label, const std::string& text)
{
    // Language 0 has its title as a picture and the others as text, so one of the two is hidden;
    // the label gets its text either way.
    const bool firstLanguage = getLanguage() == 0;
    setVisibleIf(picture, firstLanguage);
    setVisibleIf(label, !firstLanguage);
    setLabelText(label, text);
}
