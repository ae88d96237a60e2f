/*
 * Keeps the flower sale's state in one saved list of numbers and runs the popup that shows it. The
 * static functions reach the list through slot(), which loads it when needed, and the ones that
 * change it save the whole list at once. In the popup, init caches nodes and gives buttons their
 * tags, refresh redraws from the list, and onButtonReleased opens the picker or sends the purchase
 * request. The picker stores its choice through setPick and then calls refresh on this popup.
 */
#include "store/LayerFlowerSale.h"

#include <algorithm>
#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "common/TextTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "store/LayerFlowerSaleSelect.h"
#include "stores/EventClock.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kConfigKey = "flower_sale_config";
constexpr const char* kTextTable = "europe_flower_sale.csv";
constexpr const char* kCountdownTimeline = "searching/runtime/impr_ms.csb";
// The saved list holds picks at 0 to 8, purchases at 9 to 11 and the shown count at 12. Moving a
// position would make lists already saved read wrongly.
constexpr std::size_t kPickSlots = 9;
constexpr std::size_t kFirstBuySlot = 9;
constexpr std::size_t kShownSlot = 12;
constexpr std::size_t kSlots = 13;
constexpr int kHoursInSale = 23;
constexpr int kCloseTag = 0;
constexpr int kInfoTag = 4;
constexpr int kFirstSlotTag = 5;
constexpr float kIconScale = 0.47f;
constexpr float kFirstPickDelay = 0.5f;

// Bundle 2, slot 1 gives 2 x 3 + 1 = 7. There is no range check here, so the callers check both
// numbers first.
std::size_t pickIndex(int bundle, int slot)
{
    return static_cast<std::size_t>(bundle * LayerFlowerSale::kSlotsPerBundle + slot);
}

bool validBundle(int bundle)
{
    return bundle >= 0 && bundle < LayerFlowerSale::kBundles;
}

} // namespace

int LayerFlowerSale::endTime = -1;
std::vector<int> LayerFlowerSale::configs;
const int LayerFlowerSale::rewardCoins[kBundles] = {30000, 42000, 66000};

// clang-format off
const GameItem LayerFlowerSale::selectItems[] = {
    kItemExtraMoves, kItemLevelBooster, kItemLivesRefill, kItemNone,
    kItemLightning, kItemExtraShots, kItemBoardBoosters, kItemNone,
    kItemNone, kItemNone, kItemNone, kItemNone,
    kItemExtraMoves, kItemLevelBooster, kItemGlowworms, kItemNone,
    kItemExtraShots, kItemBoardBoosters, kItemLivesRefill, kItemNone,
    kItemNone, kItemNone, kItemNone, kItemNone,
    kItemLevelBooster, kItemExtraMoves, kItemLivesRefill, kItemBoardBoosters,
    kItemBlueBall, kItemLightning, kItemExtraShots, kItemGlowworms,
    kItemCoins, kItemGlowworms, kItemBoardBoosters, kItemLivesRefill,
};
// Runs parallel to selectItems: the same index gives the kind there and the amount here, so an
// entry must be changed in both. Bundle 2, slot 2, option 0 is index 24 + 8 + 0 = 32, which is
// 24000 coins.
const int LayerFlowerSale::selectItemsCounts[] = {
    8, 5, 5, 0,
    10, 8, 8, 0,
    0, 0, 0, 0,
    12, 8, 25, 0,
    11, 7, 2, 0,
    0, 0, 0, 0,
    9, 13, 8, 28,
    50, 20, 15, 15,
    24000, 12, 8, 3,
};
// clang-format on

void LayerFlowerSale::loadConfigs()
{
    configs = loadSavedIntList(kConfigKey, kSlots);
}

void LayerFlowerSale::saveConfigs()
{
    saveSavedIntList(kConfigKey, configs);
}

int& LayerFlowerSale::slot(std::size_t index)
{
    // Loads on first use, or when the list is too short to index. The returned reference points
    // into the vector, so it must not be kept across a call that loads or resets the list.
    if (configs.size() < kSlots) {
        loadConfigs();
    }
    return configs[index];
}

int LayerFlowerSale::secondsLeft()
{
    return eventSecondsLeft(endTime, kEndTimeKey, kRunSeconds);
}

bool LayerFlowerSale::shouldShow()
{
    const int shown = slot(kShownSlot);
    const int left = secondsLeft();
    if (left >= 1) {
        // Each showing lowers the expected hour by one. With 0 showings the hours left must be 23,
        // so 85000 seconds (85000 / 3600 = 23) passes; after one showing 22 is expected. A missed
        // hour leaves the expected number above the hours left, and the two do not meet again
        // during the sale.
        return kHoursInSale - shown == left / 3600;
    }
    // With the time run out, the popup is still due if it was shown exactly 23 times, that is,
    // when only the last showing is outstanding. Once markShown makes it 24, this is false.
    return shown == kHoursInSale;
}

void LayerFlowerSale::markShown()
{
    slot(kShownSlot) = saturatingAdd(slot(kShownSlot), 1);
    saveConfigs();
}

void LayerFlowerSale::reset()
{
    // assign cuts the list to the nine picks, so the resize always appends four fresh zeros.
    // Resizing alone would leave old purchases and the old shown count in place.
    configs.assign(kPickSlots, kNoPick);
    configs.resize(kSlots, 0);
    saveConfigs();
}

int LayerFlowerSale::slotCount(int bundle)
{
    // Must agree with the option tables: for bundles 0 and 1 their third slot and fourth option
    // are empty entries, which these two counts keep out of reach.
    return bundle == 2 ? 3 : 2;
}

int LayerFlowerSale::optionCount(int bundle)
{
    return bundle == 2 ? 4 : 3;
}

int LayerFlowerSale::pickOf(int bundle, int slotNumber)
{
    if (!validBundle(bundle) || slotNumber < 0 || slotNumber >= kSlotsPerBundle) {
        return kNoPick;
    }
    const int option = slot(pickIndex(bundle, slotNumber));
    return option >= 0 && option < optionCount(bundle) ? option : kNoPick;
}

void LayerFlowerSale::setPick(int bundle, int slotNumber, int option)
{
    // Stricter than pickOf: slot 2 of bundle 0 has a place in the list but cannot be picked.
    // Refused input changes and saves nothing.
    if (!validBundle(bundle) || slotNumber < 0 || slotNumber >= slotCount(bundle) || option < 0 ||
        option >= optionCount(bundle)) {
        return;
    }
    slot(pickIndex(bundle, slotNumber)) = option;
    saveConfigs();
}

int LayerFlowerSale::buyCount(int bundle)
{
    // The clamp applies to reading only. addBuyCount raises the stored number itself, so a stored
    // 3 still reads as 2 here and the buy button stays disabled.
    return validBundle(bundle) ? std::clamp(slot(kFirstBuySlot + static_cast<std::size_t>(bundle)), 0, kMaxPurchases)
                               : 0;
}

void LayerFlowerSale::addBuyCount(int bundle)
{
    if (!validBundle(bundle)) {
        return;
    }
    int& count = slot(kFirstBuySlot + static_cast<std::size_t>(bundle));
    count = saturatingAdd(count, 1);
    saveConfigs();
}

Item LayerFlowerSale::optionItem(int bundle, int slotNumber, int option)
{
    if (!validBundle(bundle) || slotNumber < 0 || slotNumber >= kSlotsPerBundle || option < 0 ||
        option >= kOptionsPerSlot) {
        return {};
    }
    // Both tables are flat, with 12 entries per bundle and 4 per slot.
    const std::size_t at = static_cast<std::size_t>(bundle * 12 + slotNumber * 4 + option);
    return {selectItems[at], selectItemsCounts[at]};
}

Item LayerFlowerSale::bundleItem(int bundle, int k)
{
    if (!validBundle(bundle) || k < 0 || k > slotCount(bundle)) {
        return {};
    }
    if (k == 0) {
        return {kItemCoins, rewardCoins[bundle]};
    }
    // Reward numbers are one ahead of slot numbers because 0 is the coins. Bundle 1, k = 2 reads
    // slot 1: with option 2 picked that is index 12 + 4 + 2 = 18, two kItemLivesRefill; with no
    // pick it is index 16, eleven kItemExtraShots.
    const int pick = pickOf(bundle, k - 1);
    return optionItem(bundle, k - 1, pick == kNoPick ? 0 : pick);
}

// ---- the popup --------------------------------------------------------------------------------

bool LayerFlowerSale::init()
{
    if (!initWithLayout(2415, 50)) {
        return false;
    }
    engine::Node* panel = childByEntry(layoutNode(), 2);
    showTitle(childByEntry(panel, 9), childByEntry<engine::ui::Text*>(panel, 60), TextTable::getString(kTextTable, 0));
    bindButton(childByEntry(panel, 4), kCloseTag);
    engine::Node* list = childByEntry(panel, 111);
    const std::string rowPrefix = stringTableEntry(103);
    const std::string slotPrefix = stringTableEntry(619);
    for (int b = 0; b < kBundles; ++b) {
        engine::Node* row = list != nullptr ? list->getChildByName(rowPrefix + std::to_string(b)) : nullptr;
        setLabelText(dynamic_cast<engine::ui::Text*>(childByEntries(row, {2425, 1223})), TextTable::getString(kTextTable, 1));
        // Buy tags are 1 to 3, one above the bundle number, because 0 is the close button.
        _buyButtons[b] = bindButton(childByEntry(row, 893), b + 1);
        _countLabels[b] = childByEntry<engine::ui::Text*>(row, 2431);
        setLabelText(childByEntry<engine::ui::Text*>(row, 2432), TextTable::getString(kTextTable, 2));
        for (int k = 0; k < kSlotsPerBundle; ++k) {
            engine::Node* slotNode = row != nullptr ? row->getChildByName(slotPrefix + std::to_string(k)) : nullptr;
            _slotNodes[b][k] = slotNode;
            if (slotNode != nullptr) {
                // Slot tags run from 5 to 13. Bundle 1, slot 2 gets 5 + 3 + 2 = 10, which
                // onButtonReleased takes apart again.
                bindButton(childByEntry(slotNode, 2434), kFirstSlotTag + b * kSlotsPerBundle + k);
            }
        }
    }
    setLabelText(childByEntry<engine::ui::Text*>(panel, 202), TextTable::getString(kTextTable, 5));
    showCountdown(panel, kCountdownTimeline, &LayerFlowerSale::secondsLeft);
    // Has to come after the loop, which caches the buttons, labels and slot nodes that refresh
    // works on.
    refresh();
    promptFirstPick();
    return true;
}

void LayerFlowerSale::refresh()
{
    for (int b = 0; b < kBundles; ++b) {
        if (_buyButtons[b] != nullptr) {
            _buyButtons[b]->setEnabled(buyCount(b) < kMaxPurchases);
        }
        for (int k = 0; k < kSlotsPerBundle; ++k) {
            engine::Node* slotNode = _slotNodes[b][k];
            if (slotNode == nullptr) {
                continue;
            }
            // refresh runs again after a pick, so the old icon goes first; otherwise the new one
            // would be stacked on it. A slot without a pick ends up empty.
            slotNode->removeChildByName("content");
            const int pick = pickOf(b, k);
            if (pick == kNoPick) {
                continue;
            }
            const Item item = optionItem(b, k, pick);
            if (engine::Node* icon = ItemInventory::itemIconNode(item.kind, item.count, 5, false)) {
                icon->setScale(kIconScale);
                const engine::Size size = slotNode->getContentSize();
                icon->setPosition(size.width / 2, size.height / 2);
                slotNode->addChild(icon, 0, "content");
            }
        }
        setLabelText(_countLabels[b], std::to_string(buyCount(b)) + "/2");
    }
}

void LayerFlowerSale::promptFirstPick()
{
    for (std::size_t i = 0; i < kPickSlots; ++i) {
        // A single pick in any bundle is enough to keep the prompt away until the sale is reset.
        if (slot(i) >= 0) {
            return;
        }
    }
    // During init the popup has no parent yet, and openPicker gives up without one. The delay
    // leaves time for the popup to be added first.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstPickDelay), engine::CallFunc::create([this] {
                                           openPicker(_slotNodes[0][0], 0, 0);
                                       }),
                                       nullptr));
}

void LayerFlowerSale::openPicker(engine::Node* slotNode, int bundle, int slotNumber)
{
    if (getParent() == nullptr) {
        return;
    }
    // The picker's init reads these three statics, so they must be set before create() below. The
    // position is passed in world coordinates because the picker is added beside this popup, not
    // inside it.
    LayerFlowerSaleSelect::index = bundle;
    LayerFlowerSaleSelect::subIndex = slotNumber;
    LayerFlowerSaleSelect::pos = slotNode != nullptr ? slotNode->convertToWorldSpaceAR(engine::Vec2::ZERO) : engine::Vec2();
    getParent()->addChild(LayerFlowerSaleSelect::create(), 0, LayerFlowerSaleSelect::kNodeName);
}

void LayerFlowerSale::onButtonReleased(int tag, engine::Node* /*button*/)
{
    if (tag == kCloseTag) {
        closeWithFrames(80, 100, kChainNotice);
    } else if (tag >= 1 && tag <= kBundles) {
        playSound("tf_win_pet");
        const int bundle = tag - 1;
        // A purchase needs a pick in each of the bundle's slots. The first one without a pick
        // opens the picker and nothing is requested; the player has to tap buy again afterwards.
        for (int k = 0; k < slotCount(bundle); ++k) {
            if (pickOf(bundle, k) == kNoPick) {
                openPicker(_slotNodes[bundle][k], bundle, k);
                return;
            }
        }
        // Tags 1 to 3 become requests 84 to 86.
        sendPlatformMessage(kFirstRequest - 1 + tag);
    } else if (tag >= kFirstSlotTag && tag < kFirstSlotTag + kBundles * kSlotsPerBundle && tag != kInfoTag) {
        playSound("tf_win_pet");
        // Undoes the tag sum from init: tag 12 gives index 7, so bundle 2, slot 1.
        const int index = tag - kFirstSlotTag;
        const int bundle = index / kSlotsPerBundle;
        const int slotNumber = index % kSlotsPerBundle;
        openPicker(_slotNodes[bundle][slotNumber], bundle, slotNumber);
    }
}
