/*
 * Runs the inbox popup over the static list of mails, with _selected as an index into it. init
 * binds the layout's widgets, loads the mails and calls refresh, which brings the rows, the mail
 * text and the buttons in line with the list and the selection. Button releases reach
 * onButtonTouch, where the tag picks closing, claiming or deleting; the last two change the list
 * and then call refresh. Rows are tied to positions in the list, so they are built again when its
 * length changes.
 */
#include "hub/LayerInbox.h"

#include <cstdlib>
#include <string>

#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hub/HubPopups.h"
#include "engine/ui/TextBMFont.h"
#include "hub/ItemInboxMail.h"
#include "hub/RewardFlight.h"
#include "hub/SceneHome.h"
#include "stores/ItemCoins.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

// Close, note, title, empty note and content are looked up under the panel, the rest under the
// content node. Moving a widget between the two in the layout means changing its lookup in init.
constexpr int kLayoutEntry = 2612;
constexpr int kCloseEntry = 4;
constexpr int kNoteEntry = 2620;
constexpr int kTitleEntry = 2621;
constexpr int kEmptyNoteEntry = 2618;
constexpr int kContentEntry = 2619;
constexpr int kListEntry = 2629;
constexpr int kMailTextEntry = 1038;
constexpr int kClaimedMarkEntry = 2443;
constexpr int kCoinLabelEntry = 2625;
constexpr int kClaimedCaptionEntry = 2626;
constexpr int kClaimEntry = 2287;
constexpr int kDeleteEntry = 2628;

constexpr int kNoteText = 544;
constexpr int kTitleText = 540;
constexpr int kClaimedText = 546;
constexpr int kClaimText = 545;
constexpr int kDeleteText = 539;
// The mail's sentence is these two texts with the place between them, so each translation has to
// read well around a number.
constexpr int kMailTextBefore = 541;
constexpr int kMailTextAfter = 542;

enum Tag : int { kCloseTag = 0, kClaimTag = 1, kDeleteTag = 2 };

// "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st": a place read as "1th" is wrong.
std::string englishOrdinalSuffix(int place)
{
    const int lastTwo = std::abs(place) % 100;
    // The teens are tested first, because their last digit alone would mislead: 112 leaves 12 and
    // gives "th", while 121 leaves 21, then 1, and gives "st".
    if (lastTwo >= 11 && lastTwo <= 13) {
        return "th";
    }
    switch (lastTwo % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

// The list: three rows fit its 419 points; more rows make it scroll.
constexpr float kListWidth = 225.0f;
constexpr float kListHeight = 419.0f;
constexpr std::size_t kRowsThatFit = 3;
constexpr float kRowHeight = 110.0f;
constexpr float kRowScale = 0.83f;
constexpr float kRowX = 7.0f;
constexpr float kListMargin = 10.0f;
constexpr float kThinScrollBar = 2.0f;

const engine::Vec2 kCoinFlightStart(50.0f, 50.0f);
const engine::Vec2 kCounterOffset(-84.0f, 0.0f);
const engine::Vec2 kTallCounterOffset(-84.0f, 160.0f);

} // namespace

bool LayerInbox::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel(), kNoteEntry), kNoteText, 2);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel(), kTitleEntry), kTitleText);
    bindPanelButton(kCloseEntry, kCloseTag);
    _emptyNote = childByEntry(panel(), kEmptyNoteEntry);
    _content = childByEntry(panel(), kContentEntry);
    _list = childByEntry<engine::ui::ScrollView*>(_content, kListEntry);
    if (_list != nullptr) {
        _list->setScrollBarWidth(kThinScrollBar);
    }
    _mailText = childByEntry<engine::ui::Text*>(_content, kMailTextEntry);
    _claimedMark = childByEntry(_content, kClaimedMarkEntry);
    _coinLabel = childByEntry(_content, kCoinLabelEntry);
    _claimedCaption = childByEntry(_content, kClaimedCaptionEntry);
    // The caption is kept as a plain Node because refresh only shows or hides it; the cast serves
    // this one text.
    setLabelTextById(dynamic_cast<engine::ui::Text*>(_claimedCaption), kClaimedText);
    // Both buttons share one touch handler and differ by tag. The lambda returns null for a button
    // the layout lacks.
    auto bind = [this](int entry, int tag, int captionText) {
        auto* button = childByEntry<engine::ui::Widget*>(_content, entry);
        if (button != nullptr) {
            bindTouch(button, [this](engine::Ref* sender, auto type) { onButtonTouch(sender, type); });
            button->setTag(tag);
            setLabelTextById(textLabelOf(button), captionText);
        }
        return button;
    };
    _claimButton = bind(kClaimEntry, kClaimTag, kClaimText);
    _deleteButton = bind(kDeleteEntry, kDeleteTag, kDeleteText);
    // refresh loads only when the list is empty; this call also covers a static list that already
    // holds mails.
    loadMails();
    refresh();
    return true;
}

// The index is stored unchecked. One out of range selects no row, shows the mail of zeros from
// mailAt, and is ignored by claimSelected.
void LayerInbox::selectMail(int index)
{
    _selected = index;
    refresh();
}

void LayerInbox::refresh()
{
    if (mails.empty()) {
        loadMails();
    }
    if (mails.empty()) {
        setVisibleIf(_emptyNote, true);
        setVisibleIf(_content, false);
        return;
    }
    setVisibleIf(_emptyNote, false);
    setVisibleIf(_content, true);
    // A row is bound to an index, not to a mail, so while the counts agree it is enough to refresh
    // the rows in place.
    if (_rows.size() != mails.size()) {
        rebuildRows();
    } else {
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            _rows[i]->refresh(static_cast<int>(i) == _selected);
        }
    }
    const Mail mail = mailAt(_selected);
    // Only language 0 gets a suffix: place 3 reads "3rd" there and plain "3" elsewhere, with one
    // space after it in both cases.
    const std::string ordinal = getLanguage() == 0 ? englishOrdinalSuffix(mail.place) + " " : " ";
    setLabelTextLinesFromString(_mailText,
                                getStringById(kMailTextBefore) + " " + std::to_string(mail.place) + ordinal +
                                    getStringById(kMailTextAfter),
                                4);
    if (auto* amount = dynamic_cast<engine::ui::TextBMFont*>(_coinLabel)) {
        amount->setString(TextTable::formatThousands(mail.coins));
    }
    // The claim button and the three claimed widgets are exact opposites, so the popup offers
    // deletion only for a mail that has been claimed.
    setVisibleIf(_claimButton, !mail.claimed);
    setVisibleIf(_claimedMark, mail.claimed);
    setVisibleIf(_deleteButton, mail.claimed);
    setVisibleIf(_claimedCaption, mail.claimed);
}

void LayerInbox::rebuildRows()
{
    // _rows holds plain pointers to children of the list, so it is emptied before those children
    // are removed.
    _rows.clear();
    if (_list == nullptr) {
        return;
    }
    _list->removeAllChildren();
    const std::size_t count = mails.size();
    // Five mails give 5 * 110 * 0.83 + 10 = 466.5; up to three use the list's own 419.
    const float height = count > kRowsThatFit
                             ? static_cast<float>(count) * kRowHeight * kRowScale + kListMargin
                             : kListHeight;
    _list->setInnerContainerSize(engine::Size(kListWidth, height));
    for (std::size_t i = 0; i < count; ++i) {
        ItemInboxMail* row = ItemInboxMail::create();
        if (row == nullptr) {
            // A row that could not be created leaves its place blank and _rows shorter than mails,
            // so the next refresh builds the rows again.
            continue;
        }
        const int index = static_cast<int>(i);
        row->bind(this, index);
        row->setScale(kRowScale);
        // Heights count from the bottom, so the first mail gets the largest one. With five mails
        // the first row stands at 456.5 and the last at 91.3.
        row->setPosition(kRowX, height - kListMargin - static_cast<float>(i) * kRowHeight * kRowScale);
        row->refresh(index == _selected);
        _list->addChild(row);
        _rows.push_back(row);
    }
}

void LayerInbox::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    switch (releasedButtonTag(*this, sender, type)) {
    case kCloseTag:
        close();
        break;
    case kClaimTag:
        playSound("tf_win_pet");
        claimSelected();
        break;
    case kDeleteTag:
        playSound("tf_win_pet");
        deleteSelected();
        break;
    default:
        break;
    }
}

void LayerInbox::claimSelected()
{
    // _selected is -1 after the last mail has been deleted.
    if (_selected < 0 || static_cast<std::size_t>(_selected) >= mails.size()) {
        return;
    }
    Mail& mail = mails[static_cast<std::size_t>(_selected)];
    // A claimed mail pays nothing more, whatever shows the button.
    if (mail.claimed) {
        return;
    }
    // The mail is marked and saved before the coins are paid, so a second tap finds it claimed and
    // cannot pay again.
    mail.claimed = true;
    // Copied out because the calls below may run code that changes the list, and mail is a
    // reference into it.
    const int coins = mail.coins;
    saveMails();
    refresh();
    engine::NotificationCenter::getInstance()->postNotification(kMailChangedNotice);

    SceneHome* home = SceneHome::instance;
    const engine::Vec2 from = _coinLabel != nullptr ? _coinLabel->convertToWorldSpace(kCoinFlightStart) : kCoinFlightStart;
    engine::Vec2 target = ItemCoins::endPos;
    if (engine::Node* counter = home != nullptr ? home->coinHolder() : nullptr) {
        // The flight ends beside the home scene's coin counter, 160 higher on tall screens;
        // without a counter it ends at ItemCoins::endPos.
        target = counter->getPosition() + (isTallScreen() ? kTallCounterOffset : kCounterOffset);
    }
    payCoinsAndFly(home, home != nullptr ? home->convertToNodeSpace(from) : from, target, coins);
}

// After a removal the next mail slides into the same index and becomes the selected one. Only at
// the end does the selection step back: with three mails and index 2 it becomes 1, and with a
// single mail it becomes -1. Saving and the change notice are left to removeMail.
void LayerInbox::deleteSelected()
{
    removeMail(_selected);
    if (_selected >= static_cast<int>(mails.size())) {
        _selected = static_cast<int>(mails.size()) - 1;
    }
    refresh();
}
