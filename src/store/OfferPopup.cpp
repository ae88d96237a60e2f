/*
 * Carries the common life of an offer popup: load the layout and play its opening, pass button
 * releases on by tag, then close once. A derived init calls initWithLayout first, since the other
 * helpers work on the nodes it loads. Closing plays the last frames and lets one action sequence
 * post the notice and remove the popup, while a scheduled countdown ends with the popup.
 */
#include "store/OfferPopup.h"

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "events/wheels/NodeCountdown.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kDimEntry = 11;
constexpr const char* kCountdownKey = "OfferPopup::countdown";

} // namespace

OfferPopup::~OfferPopup()
{
    unschedule(kCountdownKey);
}

// Fails only when the base layer's init does, and then no layout is loaded. The dim opacity is cut
// to 8 bits, so it must lie in 0 to 255: 256 would give 0, no dim at all.
bool OfferPopup::initWithLayout(int layoutEntry, int openingEndFrame, const char* openSound, int dimOpacity)
{
    if (!engine::Layer::init()) {
        return false;
    }
    if (openSound != nullptr) {
        playSound(openSound);
    }
    _layout = addPopupLayout(this, stringTableEntry(layoutEntry), openingEndFrame, _timeline);
    _layout->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    coverDimArea(childByEntry(_layout, kDimEntry), engine::Color4B(0, 0, 0, static_cast<uint8_t>(dimOpacity)));
    return true;
}

// The tag is what onButtonReleased later receives, so each button of a popup needs its own unless
// two should act alike.
engine::ui::Widget* OfferPopup::bindButton(engine::Node* node, int tag)
{
    engine::ui::Widget* button = bindButtonTouch(node, this);
    if (button != nullptr) {
        button->setTag(tag);
    }
    return button;
}

void OfferPopup::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        auto* button = static_cast<engine::Node*>(sender);
        onButtonReleased(button->getTag(), button);
    }
}

void OfferPopup::closeWithFrames(int from, int to, const char* notice, float delay, const char* sound)
{
    if (_closing) {
        return;
    }
    // Set before anything else happens, so a repeated call cannot queue a second notice and
    // removal.
    _closing = true;
    if (sound != nullptr) {
        playSound(sound);
    }
    if (_timeline) {
        _timeline->gotoFrameAndPlay(from, to, false);
    }
    // The callback keeps only the pointer to the notice, so the text must outlive the delay, as a
    // string literal or kChainNotice does. The notice goes out while the popup is still in the
    // tree.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([notice] {
                                           if (notice != nullptr) {
                                               engine::NotificationCenter::getInstance()->postNotification(notice);
                                           }
                                       }),
                                       engine::RemoveSelf::create(), nullptr));
}

void OfferPopup::showTitle(engine::Node* picture, engine::ui::Text* label, const std::string& text)
{
    setLabelText(label, text);
    if (picture == nullptr) {
        return;
    }
    // Language 0 shows the picture and hides the label; language 3, for example, does the reverse.
    const bool pictureLanguage = getLanguage() == 0;
    picture->setVisible(pictureLanguage);
    if (label != nullptr) {
        label->setVisible(!pictureLanguage);
    }
}

// `secondsLeft` is called at once and again on every tick, so it must not be null. The first call
// fills the badge without waiting a second for the schedule.
void OfferPopup::showCountdown(engine::Node* holder, const std::string& timelineFile, int (*secondsLeft)())
{
    NodeCountdown* countdown = NodeCountdown::create();
    countdown->attachToLayout(childByEntry(holder, NodeCountdown::kNameEntry), this, timelineFile);
    countdown->setSeconds(secondsLeft());
    schedule(holding(countdown, [secondsLeft](NodeCountdown* self, float /*dt*/) { self->setSeconds(secondsLeft()); }),
             1.0f, kCountdownKey);
}
