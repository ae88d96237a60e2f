/*
 * Drives one boost button from the seconds left on its own boost and on the other one. Attaching
 * looks up the layout's nodes once, then a one-second tick switches between the buy and countdown
 * groups and decides whether the whole layout shows. A released tap either pops up a tip or opens
 * the shop for this kind of boost. The two kinds share this code and differ only in the values of
 * their Kind record.
 */
#include "events/dice/AsiaJourneyBoostButton.h"

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr int kButtonEntry = 50;
constexpr int kBuyGroupEntry = 582;
constexpr int kBuyCaptionEntry = 1193;
constexpr int kLabelEntry = 594;
constexpr int kCountdownGroupEntry = 1195;
constexpr int kCountdownCaptionEntry = 1196;
constexpr int kTipEntry = 1198;
constexpr int kTipPanelEntry = 1093;
constexpr int kBuyRow = 29;
constexpr const char* kTickKey = "asia_boost_tick";
constexpr float kTipPopSeconds = 0.2f;
constexpr float kTipStay = 2.0f;

} // namespace

AsiaJourneyBoostButton::~AsiaJourneyBoostButton()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// A null layout ends the call before this node is added to the parent or a tick is scheduled, so
// the button stays inert.
void AsiaJourneyBoostButton::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    _parent = parent;
    if (layoutNode == nullptr) {
        return;
    }
    _timeline = engine::CSLoader::createTimeline(stringTableEntry(_kind.timelineEntry));
    layoutNode->runAction(_timeline.get());
    _timeline->gotoFrameAndPlay(0, 0, false);
    if (parent != nullptr) {
        parent->addChild(this, 0, _kind.nodeName);
    }
    engine::Node* button = childByEntry(layoutNode, kButtonEntry);
    if (engine::ui::Widget* widget = bindButtonTouch(button, this)) {
        widget->setTag(0);
    }
    // The buy and countdown captions both hold a label under the same entry, so each lookup has to
    // start from its own caption node.
    _buyGroup = childByEntry(button, kBuyGroupEntry);
    setLabelText(childByEntry<engine::ui::Text*>(childByEntry(_buyGroup, kBuyCaptionEntry), kLabelEntry),
                 TextTable::getString(kTexts, kBuyRow));
    _countdownGroup = childByEntry(button, kCountdownGroupEntry);
    _countdownLabel = childByEntry<engine::ui::Text*>(childByEntry(_countdownGroup, kCountdownCaptionEntry), kLabelEntry);
    _tip = childByEntry(layoutNode, kTipEntry);
    if (_tip != nullptr) {
        _tip->setScale(0.0f);
    }
    setLabelTextLinesFromString(textLabelOf(childByEntry(_tip, kTipPanelEntry)), TextTable::getString(kTexts, _kind.tipRow),
                                2);
    schedule([this](float delta) { onTimerTick(delta); }, 1.0f, kTickKey);
    // Both calls are needed: refresh() fills the groups and the text, and the tick settles the
    // layout's visibility now instead of a second later.
    refresh();
    onTimerTick(0.0f);
}

// This and otherSecondsLeft() are mirror images on the same flag; a change to one has to be
// matched in the other.
int AsiaJourneyBoostButton::ownSecondsLeft() const
{
    return _kind.superDice ? LayerAsiaJourney::superDiceSecondsLeft() : LayerAsiaJourney::extraCoinsSecondsLeft();
}

int AsiaJourneyBoostButton::otherSecondsLeft() const
{
    return _kind.superDice ? LayerAsiaJourney::extraCoinsSecondsLeft() : LayerAsiaJourney::superDiceSecondsLeft();
}

void AsiaJourneyBoostButton::showGroups(int left)
{
    setVisibleIf(_buyGroup, left <= 0);
    setVisibleIf(_countdownGroup, left > 0);
}

// Writes the countdown text even at zero and leaves the layout's visibility alone; only the tick
// changes that.
void AsiaJourneyBoostButton::refresh()
{
    const int left = ownSecondsLeft();
    showGroups(left);
    setLabelText(_countdownLabel, formatCountdownShort(left));
}

// A running boost of its own keeps the button shown, and it wins over the other boost when both
// run. If only the other one runs, this button hides; if neither does, the clock decides.
void AsiaJourneyBoostButton::onTimerTick(float)
{
    const int left = ownSecondsLeft();
    showGroups(left);
    if (_layoutNode == nullptr) {
        return;
    }
    if (left > 0) {
        setLabelText(_countdownLabel, formatCountdownShort(left));
        _layoutNode->setVisible(true);
    } else if (otherSecondsLeft() > 0) {
        _layoutNode->setVisible(false);
    } else {
        // With a first minute of 0 the button shows at minute 33 (last digit 3) and hides at
        // minute 37 (last digit 7).
        const int digit = currentMinute() % 10;
        _layoutNode->setVisible(digit >= _kind.firstMinute && digit < _kind.firstMinute + 5);
    }
}

void AsiaJourneyBoostButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // The tip answers a tap only while the boost runs and there is at least one die. With no dice
    // the tap goes on to the shop, even during the boost.
    if (ownSecondsLeft() > 0 && LayerAsiaJourney::dice() >= 1) {
        if (_tip != nullptr) {
            // The tip is reset and its old sequence stopped before the new one starts, so a quick
            // second tap restarts the 2.4 seconds and two sequences never fight over the scale.
            _tip->setScale(0.0f);
            _tip->stopAllActions();
            _tip->runAction(engine::Sequence::create(engine::ScaleTo::create(kTipPopSeconds, 1.0f),
                                                     engine::DelayTime::create(kTipStay),
                                                     engine::ScaleTo::create(kTipPopSeconds, 0.0f), nullptr));
        }
        return;
    }
    // The shop is added one level above the parent given at attach time, so a tap opens nothing
    // until that parent has a parent itself.
    engine::Node* target = _parent != nullptr ? _parent->getParent() : nullptr;
    if (target == nullptr) {
        return;
    }
    if (_kind.superDice) {
        // Looking the shop up by name first keeps a repeated tap from stacking a second copy.
        if (target->getChildByName(LayerAsiaJourneyShopSuperDice::nodeName()) == nullptr) {
            target->addChild(LayerAsiaJourneyShopSuperDice::create(), 0, LayerAsiaJourneyShopSuperDice::nodeName());
        }
    } else if (target->getChildByName(LayerAsiaJourneyShopExtraCoins::nodeName()) == nullptr) {
        target->addChild(LayerAsiaJourneyShopExtraCoins::create(), 0, LayerAsiaJourneyShopExtraCoins::nodeName());
    }
}
