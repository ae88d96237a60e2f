/*
 * Builds one inbox row from a layout and draws it from the mail LayerInbox::mailAt() returns for
 * the row's index. init() finds the widgets and subscribes to the mail-changed notice, bind() then
 * supplies the inbox and index and draws the row, and a released tap goes back to the inbox
 * through selectMail(). The row keeps no copy of the mail, so each refresh reads it anew.
 */
#include "hub/ItemInboxMail.h"

#include <cstdint>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "hub/LayerInbox.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 2630;
constexpr int kButtonEntry = 50;
constexpr int kHighlightEntry = 1014;
constexpr int kAgeEntry = 60;
constexpr int kGiftCaptionEntry = 2635;
constexpr int kNoteCaptionEntry = 2636;
constexpr int kClaimedMarkEntry = 2638;
constexpr int kGiftText = 539;
constexpr int kNoteText = 543;
constexpr int kUnclaimedFrame = 0;
constexpr int kClaimedFrame = 1;
const engine::Color3B kClaimedColour(131, 131, 131);
const engine::Color3B kUnclaimedColour(195, 116, 54);
constexpr std::int64_t kSecondsPerDay = 86400;

} // namespace

ItemInboxMail::~ItemInboxMail()
{
    // The observer's lambda captures this row, so it must be gone before the row is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool ItemInboxMail::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _layout = engine::CSLoader::createNode(stringTableEntry(kLayoutEntry));
    addChild(_layout);
    _timeline = playLayoutTimeline(_layout, kLayoutEntry, 0, 0, false);
    _button = bindButtonTouch(childByEntry(_layout, kButtonEntry), this);
    // The highlight, labels and mark are looked up inside the button, not in the layout root.
    _highlight = childByEntry(_button, kHighlightEntry);
    _ageLabel = childByEntry<engine::ui::Text*>(_button, kAgeEntry);
    _captions[0] = childByEntry<engine::ui::Text*>(_button, kGiftCaptionEntry);
    _captions[1] = childByEntry<engine::ui::Text*>(_button, kNoteCaptionEntry);
    _claimedMark = childByEntry(_button, kClaimedMarkEntry);
    setLabelTextById(_captions[0], kGiftText);
    setLabelTextLines(_captions[1], kNoteText, 2);
    engine::NotificationCenter::getInstance()->addObserver(this, LayerInbox::kMailChangedNotice,
                                                          [this](engine::Ref* object) { onMailChanged(object); });
    return true;
}

void ItemInboxMail::bind(LayerInbox* inbox, int index)
{
    _inbox = inbox;
    _index = index;
    refresh(false);
}

// The selection is not stored: the highlight shows only what the latest call passed in.
void ItemInboxMail::refresh(bool selected)
{
    const LayerInbox::Mail mail = LayerInbox::mailAt(_index);
    setVisibleIf(_highlight, selected);
    const engine::Color3B& colour = mail.claimed ? kClaimedColour : kUnclaimedColour;
    for (engine::Node* label : {static_cast<engine::Node*>(_ageLabel), static_cast<engine::Node*>(_captions[0]),
                                static_cast<engine::Node*>(_captions[1])}) {
        if (label != nullptr) {
            label->setColor(colour);
        }
    }
    // Start and end are the same frame, so the timeline rests on frame 1 for a claimed mail and on
    // frame 0 otherwise.
    playRange(_timeline.get(), mail.claimed ? kClaimedFrame : kUnclaimedFrame,
              mail.claimed ? kClaimedFrame : kUnclaimedFrame, false);
    setVisibleIf(_claimedMark, mail.claimed);
    // Integer division drops the part day: an age of 200000 seconds gives "2D", and one of 86399
    // gives "0D".
    const std::int64_t days = (static_cast<std::int64_t>(gameClockSeconds()) - mail.time) / kSecondsPerDay;
    setLabelText(_ageLabel, std::to_string(days) + "D");
}

void ItemInboxMail::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // Until bind() has run there is no inbox, and a tap only plays its sound.
    if (_inbox != nullptr) {
        _inbox->selectMail(_index);
    }
}

void ItemInboxMail::onMailChanged(engine::Ref* /*object*/)
{
    // Passing false means that a mail change also takes the highlight off this row.
    refresh(false);
}
