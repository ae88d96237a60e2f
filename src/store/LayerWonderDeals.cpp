/*
 * Keeps a ladder of rewards that is climbed one step at a time and shows a window of kRows
 * consecutive steps. The static functions hold the saved list configs, reached through slot(), and
 * map a step that grows without end to a row of the reward table. The popup draws from
 * _shownProgress, which may lag behind the saved progress. After a claim advanceProgress() has to
 * run before advanceLadder(), which slides the rows up and takes over the saved progress only when
 * the move is done.
 */
#include "store/LayerWonderDeals.h"

#include <algorithm>
#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "common/Utilities.h"
#include "engine/platform/UserDefault.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "store/ItemWonderDeal.h"
#include "stores/EventClock.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "wonderdeals_config";
// The saved list holds, in this order, the progress, the time of the last automatic opening and
// the pending step. Changing the order would misread existing saves.
constexpr std::size_t kSlots = 3;
constexpr std::size_t kProgressSlot = 0;
constexpr std::size_t kAutoShownSlot = 1;
constexpr std::size_t kPendingSlot = 2;
constexpr const char* kTextTable = "europe_treasure_wheel.csv";
constexpr const char* kCountdownTimeline = "searching/start/iter_random.csb";
// After the last row of the table the rows from 12 on repeat.
constexpr int kFirstRepeatedRow = 12;
constexpr int kRepeatedRows = LayerWonderDeals::kRewardRows - kFirstRepeatedRow;
constexpr float kTallLift = 80.0f;

// The advance: the claimed row goes, the next opens a third of a second later, and the rows
// below move up one after another.
constexpr float kNextOpensAfter = 1.0f / 3.0f;
constexpr float kMoveStartsAfter = 1.0f / 6.0f;
constexpr float kMoveSpacing = 0.15f;
constexpr float kMoveSeconds = 25.0f / 60.0f;
// The top mover's final callback puts all rows back, so this wait must outlast the later rows. It
// is about 1.52 seconds, while the last row starts (kRows - 2) * 0.15 seconds after the first;
// more rows or a wider spacing may need a longer wait.
constexpr float kSettleSeconds = 0.9f + 37.0f / 60.0f;

} // namespace

int LayerWonderDeals::endTime = -1;
// Empty means not loaded yet; once loaded or reset it has at least kSlots entries.
std::vector<int> LayerWonderDeals::configs;

// clang-format off
const int LayerWonderDeals::rewards[kRewardRows][kRowValues] = {
    {1, 0, 14, 1000},
    {1, 0, 6, 1},
    {1, 0, 14, 1000},
    {1, 0, 2, 2},
    {4, 299, 3, 2, 4, 2, 14, 10000, 1, 2},
    {1, 0, 14, 2000},
    {1, 0, 2, 2},
    {4, 0, 6, 2, 4, 2, 0, 1, 5, 2},
    {1, 0, 7, 20},
    {1, 0, 6, 1},
    {1, 0, 5, 1},
    {2, 0, 14, 1000, 7, 20},
    {4, 299, 4, 2, 6, 2, 0, 1, 3, 2},
    {1, 0, 8, 20},
    {1, 0, 6, 1},
    {4, 0, 5, 2, 4, 2, 1, 2, 3, 2},
    {1, 0, 2, 2},
    {1, 0, 14, 2000},
    {1, 0, 4, 1},
    {1, 0, 14, 2000},
    {1, 0, 14, 1000},
    {1, 0, 3, 1},
    {1, 0, 2, 2},
    {4, 299, 4, 2, 6, 2, 14, 10000, 1, 2},
    {1, 0, 14, 2000},
    {1, 0, 2, 2},
    {4, 0, 4, 2, 3, 2, 0, 2, 6, 2},
    {1, 0, 5, 2},
    {1, 0, 7, 20},
    {1, 0, 4, 1},
    {1, 0, 14, 2000},
    {1, 0, 14, 1000},
    {1, 0, 3, 1},
};
// clang-format on

void LayerWonderDeals::loadConfigs()
{
    // Empty pieces are dropped here, unlike in the other saved lists: "1**2" reads as two values.
    const std::vector<std::string> pieces =
        splitString(engine::UserDefault::getInstance()->getStringForKey(kConfigKey), "*", true);
    configs.clear();
    // A single piece counts as no saved list: "5" gives 0, 0, 0, while "5*7" gives 5, 7, 0.
    if (pieces.size() >= 2) {
        for (const std::string& piece : pieces) {
            configs.push_back(parseIntList(piece).front());
        }
    }
    // Only short lists are padded. Extra values of a longer list stay and are written back by the
    // next save.
    if (configs.size() < kSlots) {
        configs.resize(kSlots, 0);
    }
}

void LayerWonderDeals::saveConfigs()
{
    saveSavedIntList(kConfigKey, configs);
}

// Loads the list on first use, which makes the three slot constants valid indexes. The result
// refers into the vector, so use it at once and don't keep it across loadConfigs() or reset().
int& LayerWonderDeals::slot(std::size_t index)
{
    if (configs.size() < kSlots) {
        loadConfigs();
    }
    return configs[index];
}

int LayerWonderDeals::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

// The subtraction is done in long long, so an extreme saved time can't overflow an int. The gap
// has to be exceeded, not just reached.
bool LayerWonderDeals::shouldAutoShow()
{
    // Only while a run lasts: between runs the ladder has nothing to count down to.
    return secondsLeft() >= 1 && LevelData::currentLevel() >= kMinimumAutoShowLevel &&
           static_cast<long long>(gameClockSeconds()) - slot(kAutoShownSlot) > kAutoShowGapSeconds;
}

void LayerWonderDeals::markAutoShown()
{
    slot(kAutoShownSlot) = gameClockSeconds();
    saveConfigs();
}

void LayerWonderDeals::reset()
{
    // Fills the list without reading the old save, so a later slot() finds it complete and won't
    // bring old values back. The time of the last automatic opening is cleared as well.
    configs.assign(kSlots, 0);
    saveConfigs();
}

void LayerWonderDeals::setPendingStep(int step)
{
    slot(kPendingSlot) = step;
    saveConfigs();
}

int LayerWonderDeals::pendingStep()
{
    return slot(kPendingSlot);
}

int LayerWonderDeals::progress()
{
    return std::max(slot(kProgressSlot), 0);
}

void LayerWonderDeals::advanceProgress()
{
    // Counts from the clamped progress, so a negative saved value becomes 1.
    slot(kProgressSlot) = saturatingAdd(progress(), 1);
    saveConfigs();
}

// Steps within the table map to themselves and negative ones to row 0. With the 33 rows listed
// above, 21 rows repeat: step 33 gives row 12, step 40 gives 12 + 7 = 19, and step 54 is back at
// row 12.
int LayerWonderDeals::rowOfStep(int step)
{
    if (step < kRewardRows) {
        return std::max(step, 0);
    }
    return kFirstRepeatedRow + (step - kRewardRows) % kRepeatedRows;
}

// Rows with fewer than kRowValues numbers are filled up with zeros by the language, so values
// missing from a short row read as 0, as an index out of range does.
int LayerWonderDeals::rewardValue(int step, int index)
{
    if (index < 0 || index >= kRowValues) {
        return 0;
    }
    return rewards[rowOfStep(step)][index];
}

int LayerWonderDeals::rewardCount(int step)
{
    // The first number of a row counts its rewards. With at most 4, reward() reads no further than
    // index 9.
    return std::clamp(rewardValue(step, 0), 0, 4);
}

int LayerWonderDeals::price(int step)
{
    return rewardValue(step, 1);
}

// After the count and the price a row holds pairs of item and amount. For step 4, i = 1 reads
// indexes 4 and 5, which gives item 4 with amount 2. An i beyond the count gives an empty item.
Item LayerWonderDeals::reward(int step, int i)
{
    if (i < 0 || i >= rewardCount(step)) {
        return {};
    }
    return {static_cast<GameItem>(rewardValue(step, 2 + 2 * i)), rewardValue(step, 3 + 2 * i)};
}

// ---- the popup --------------------------------------------------------------------------------

bool LayerWonderDeals::init()
{
    if (!initWithLayout(1548, 55)) {
        return false;
    }
    _shownProgress = progress();
    _blocking = coverDimArea(childByEntry(layoutNode(), 1550), engine::Color4B(0, 0, 0, 200));
    if (_blocking != nullptr) {
        _blocking->setVisible(false);
    }
    engine::Node* frame = childByEntry(layoutNode(), 111);
    engine::Node* panel = childByEntry(frame, 1555);
    engine::Node* title = childByEntry(panel, 1013);
    showTitle(childByEntry(title, 1557), childByEntry<engine::ui::Text*>(title, 60), TextTable::getString(kTextTable, 21));

    engine::Node* list = childByEntry(panel, 1108);
    auto* scroll = childByEntry<engine::ui::ScrollView*>(list, 6);
    if (scroll != nullptr) {
        scroll->setScrollBarWidth(0.0f);
    }
    const std::string rowPrefix = stringTableEntry(1561);
    for (int i = 0; i < kRows; ++i) {
        engine::Node* rowNode = scroll != nullptr ? scroll->getChildByName(rowPrefix + std::to_string(i)) : nullptr;
        _rowNodes[i] = rowNode;
        if (rowNode == nullptr) {
            continue;
        }
        // The resting places are taken before anything moves; advanceLadder() uses them as targets
        // and to put the rows back.
        _rowPositions[i] = rowNode->getPosition();
        ItemWonderDeal* item = ItemWonderDeal::create();
        item->attachToLayout(rowNode, this);
        _items[i] = item;
    }
    setLabelText(childByEntry<engine::ui::Text*>(list, 1038), TextTable::getString(kTextTable, 23));

    engine::Node* timerGroup = childByEntry(panel, 1563);
    if (timerGroup != nullptr) {
        timerGroup->setPositionY(isTallScreen() ? kTallLift : 0.0f);
    }
    showCountdown(timerGroup, kCountdownTimeline, &LayerWonderDeals::secondsLeft);

    engine::ui::Widget* close = bindButton(childByEntry(frame, 4), 0);
    if (close != nullptr && isTallScreen()) {
        close->setPositionY(close->getPositionY() + kTallLift);
    }
    refresh();
    return true;
}

void LayerWonderDeals::refresh()
{
    for (int i = 0; i < kRows; ++i) {
        if (ItemWonderDeal* item = _items[i]) {
            // Row i shows the step i above the top one, so with 7 shown the third row is step 9.
            item->setStep(saturatingAdd(_shownProgress, i));
            item->setTopRow(i == 0);
            item->refresh();
        }
    }
    // Done after the items' own refresh, so the last row ends up on frame 1, from where the next
    // advance plays it in.
    if (_items[kRows - 1] != nullptr && _items[kRows - 1]->timeline() != nullptr) {
        _items[kRows - 1]->timeline()->gotoFrameAndPlay(1, 1, false);
    }
}

void LayerWonderDeals::advanceLadder()
{
    if (_advancing) {
        return;
    }
    // The rows show the step that was just claimed while they move; a ladder built after the
    // claim shows it again for the move.
    if (_shownProgress >= progress()) {
        // With progress 7 and 7 already shown, the rows step back to 6, so the move ends on 7. At
        // progress 0 there is no earlier step to show.
        _shownProgress = std::max(progress() - 1, 0);
        refresh();
    }
    // Further calls are ignored until the final callback or the fallback at the end clears this.
    _advancing = true;
    if (_items[0] != nullptr && _items[0]->timeline() != nullptr) {
        _items[0]->timeline()->gotoFrameAndPlay(180, 205, false);
    }
    ItemWonderDeal* second = _items[1];
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextOpensAfter), engine::CallFunc::create([second] {
                                           if (second != nullptr && second->timeline() != nullptr) {
                                               second->timeline()->gotoFrameAndPlay(60, 110, false);
                                           }
                                       }),
                                       nullptr));
    ItemWonderDeal* last = _items[kRows - 1];
    if (last != nullptr && last->timeline() != nullptr) {
        last->timeline()->gotoFrameAndPlay(1, 1, false);
    }
    // Row 0 stays where it is; each row below moves into the place of the one above it.
    for (int k = 1; k < kRows; ++k) {
        ItemWonderDeal* item = _items[k];
        engine::Node* rowNode = _rowNodes[k];
        if (item == nullptr || rowNode == nullptr) {
            continue;
        }
        // A moving row can't be claimed; the final callback enables the buttons again.
        if (item->claimButton() != nullptr) {
            item->claimButton()->setEnabled(false);
        }
        std::vector<engine::FiniteTimeAction*> steps;
        steps.push_back(engine::DelayTime::create(kMoveStartsAfter));
        // Staggers the rows: row 1 starts after 0.17 seconds, row 3 after 0.17 + 0.3 = 0.47.
        steps.push_back(engine::DelayTime::create(static_cast<float>(k - 1) * kMoveSpacing));
        if (k == kRows - 1) {
            steps.push_back(engine::CallFunc::create([item] {
                if (item->timeline() != nullptr) {
                    item->timeline()->gotoFrameAndPlay(1, 26, false);
                }
            }));
        }
        steps.push_back(engine::MoveTo::create(kMoveSeconds, _rowPositions[k - 1]));
        if (k == 1) {
            steps.push_back(engine::CallFunc::create([] { playSound("wonder_deal_unlock"); }));
        }
        steps.push_back(engine::DelayTime::create(kSettleSeconds));
        if (k == 1) {
            // The nodes jump back to their own places and the steps shift by one in the same
            // callback, so the swap isn't seen: row 1, sitting at the top with step 7, gives way
            // to row 0 showing step 7. Enabling the buttons comes before refresh(), which leaves
            // the last word on them to the items.
            steps.push_back(engine::CallFunc::create([this] {
                for (int i = 0; i < kRows; ++i) {
                    if (_rowNodes[i] != nullptr) {
                        _rowNodes[i]->setPosition(_rowPositions[i]);
                    }
                    if (_items[i] != nullptr && _items[i]->claimButton() != nullptr) {
                        _items[i]->claimButton()->setEnabled(true);
                    }
                }
                _shownProgress = progress();
                _advancing = false;
                refresh();
            }));
        }
        rowNode->runAction(engine::Sequence::create(steps));
    }
    // The final callback hangs on row 1. Without that row nothing would clear _advancing and the
    // ladder would stay locked, so the advance is finished here at once.
    if (_rowNodes[1] == nullptr || _items[1] == nullptr) {
        _shownProgress = progress();
        _advancing = false;
        refresh();
    }
}

void LayerWonderDeals::showBlocking(bool shown)
{
    setVisibleIf(_blocking, shown);
}

void LayerWonderDeals::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == 0) {
        closeWithFrames(188, 211, nullptr, 23.0f / 60.0f);
    }
}
