/*
 * Pays out a bought pack and shows it in the same popup. The host's request number picks a row of
 * the table; building the popup lengthens the chosen boost, fills the reward cells and then
 * credits goods and dice, all within one saved-game batch. An unknown request still gives a popup,
 * with its cells empty and nothing paid. Payment hangs on the building and not on the closing, so
 * a second build for the same request pays again.
 */
#include "events/dice/AsiaJourneyShopComplete.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/TextTable.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Text.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyShopCompleteDice.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kTexts = "europe_asia_journey.csv";
constexpr int kTitleEntry = 60;
constexpr int kOkEntry = 212;
constexpr int kDecoEntry = 1340;
constexpr int kBodyEntry = 202;
constexpr int kFirstCellEntry = 1342;
constexpr int kTitleRow = 62;
constexpr int kOkText = 48;
constexpr float kCellScale = 0.6f;
// Three goods fill cells 0..2, four fill cells 3..6.
constexpr int kFourGoodsFirstCell = 3;

const std::vector<AsiaJourneyShopComplete::Pack> kPacks = {
    {90, {{kItemBlueBall, 5}, {kItemExtraMoves, 3}}, 5},
    {91, {{kItemLevelBooster, 4}, {kItemLightning, 4}}, 9},
    {92, {{kItemLevelBooster, 5}, {kItemExtraMoves, 5}, {kItemBoardBoosters, 5}}, 15},
    {93, {{kItemExtraShots, 2}, {kItemExtraMoves, 2}}, 6},
    {94, {{kItemLevelBooster, 3}, {kItemLightning, 3}}, 12},
    {95, {{kItemLevelBooster, 5}, {kItemExtraMoves, 4}, {kItemLightning, 8}}, 20},
};

} // namespace

// The result points into a constant table, so it stays valid while the program runs and must not
// be deleted by the caller.
const AsiaJourneyShopComplete::Pack* AsiaJourneyShopComplete::packFor(int request)
{
    for (const Pack& pack : kPacks) {
        if (pack.request == request) {
            return &pack;
        }
    }
    return nullptr;
}

bool AsiaJourneyShopComplete::initComplete(int layoutEntry, int bodyRow, int request, bool superDice)
{
    // The boost comes first, so that the dice of the pack already show it.
    const Pack* pack = packFor(request);
    // The boost, the goods and the dice reach the saved game together.
    engine::UserDefault::Batch batch;
    if (pack != nullptr) {
        if (superDice) {
            LayerAsiaJourney::addSuperDiceTime();
        } else {
            LayerAsiaJourney::addExtraCoinsTime();
        }
    }
    if (!initWithFrame({layoutEntry, "tf_alt_document", 200, 0, 20, 80, 100})) {
        return false;
    }
    engine::Node* content = panel();
    setLabelText(childByEntry<engine::ui::Text*>(content, kTitleEntry), TextTable::getString(kTexts, kTitleRow));
    engine::ui::Widget* ok = bindButton(childByEntry(content, kOkEntry), 0);
    setLabelTextById(textLabelOf(ok), kOkText);
    (void)childByEntry(content, kDecoEntry);
    setLabelText(childByEntry<engine::ui::Text*>(content, kBodyEntry), TextTable::getString(kTexts, bodyRow));
    engine::Node* cells[kCells] = {};
    for (int i = 0; i < kCells; ++i) {
        cells[i] = childByEntry(content, kFirstCellEntry + i);
        if (cells[i] != nullptr) {
            cells[i]->setScale(kCellScale);
        }
    }
    if (pack == nullptr) {
        return true;
    }
    std::vector<Item> shown = pack->goods;
    shown.push_back({kItemAsiaDice, pack->dice});
    // The dice count as one of the shown goods: request 90 has two goods plus dice, so 3 entries
    // from cell 0; request 92 has three plus dice, so 4 entries from cell 3, ending on cell 6.
    int cell = shown.size() > 3 ? kFourGoodsFirstCell : 0;
    for (const Item& good : shown) {
        if (cell < kCells && cells[cell] != nullptr) {
            cells[cell]->addChild(ItemInventory::itemRewardNode(good.kind, good.count, 1, true));
        }
        // The cell number moves on even where a cell is absent, so the other goods keep their
        // places.
        ++cell;
    }
    // This walks the pack's own goods and not the shown copy, whose dice entry is there for
    // display. For request 90 the dice then come to 5 + 5 = 10.
    for (const Item& good : pack->goods) {
        ItemInventory::addItem(good.kind, good.count);
    }
    // The bonus dice come with the pack: the popup that shows them after this one only shows them.
    LayerAsiaJourney::addDice(pack->dice + kBonusDice);
    return true;
}

void AsiaJourneyShopComplete::onClosed()
{
    if (getParent() != nullptr) {
        getParent()->addChild(LayerAsiaJourneyShopCompleteDice::create(), 0, "LayerAsiaJourneyShopCompleteDice");
    }
}
