/*
 * Builds the storage popup and keeps its scroll view in step with the number of owned slots. init
 * empties the scroll view, calls refresh once and then observes the count notice, so a later
 * change of the count leads back to refresh through onSlotCountChanged. refresh adds the cells
 * that are not there yet and then places all of them again, because their positions depend on the
 * content height.
 */
#include "merge/LayerMergeStorage.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeStorageSlot.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3536;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseEntry = 4;
constexpr int kDescriptionEntry = 1038;
constexpr int kScrollEntry = 6;
constexpr int kTitleText = 420;
constexpr int kDescriptionText = 421;
constexpr const char* kCountChangedNotice = "merge_storage_count_changed";

constexpr float kContentWidth = 520.0f;
constexpr float kShortContentHeight = 609.0f;
constexpr int kTallFromCount = 18;
constexpr int kCellsPerRow = 4;
constexpr float kColumnPitch = 130.0f;
constexpr float kRowPitch = 123.0f;
constexpr float kCellInset = 65.0f;
constexpr float kTallContentExtra = 131.0f;
constexpr float kCellScale = 0.95f;

} // namespace

float LayerMergeStorage::contentHeight(int count)
{
    if (count < kTallFromCount) {
        return kShortContentHeight;
    }
    // Whole rows of four, plus 131 for the last row, where the selling cell finds room: 18 slots
    // give 4 * 123 + 131 = 623.
    return kRowPitch * static_cast<float>(count / kCellsPerRow) + kTallContentExtra;
}

engine::Vec2 LayerMergeStorage::cellPosition(int i, float height)
{
    // Rows are counted down from the top edge: cell 5 at height 623 stands at x 195, y 435.
    return {kCellInset + kColumnPitch * static_cast<float>(i % kCellsPerRow),
            height - kCellInset - kRowPitch * static_cast<float>(i / kCellsPerRow)};
}

LayerMergeStorage::~LayerMergeStorage()
{
    // The observer's callback captures this, so it must not outlive the popup.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerMergeStorage::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    engine::Node* panel = childByEntries(root(), {2, 3});
    _closeButton = bindButton(childByEntry(panel, kCloseEntry), 0);
    showTitle(panel, kTitleText);
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel, kDescriptionEntry), kDescriptionText, 2);
    _scrollView = childByEntry<engine::ui::ScrollView*>(panel, kScrollEntry);
    if (_scrollView != nullptr) {
        _scrollView->setScrollBarWidth(0.0f);
        // The layout's own children go first: refresh looks cells up by their index as a name and
        // would not create one whose name is taken.
        _scrollView->removeAllChildren();
    }
    refresh();
    engine::NotificationCenter::getInstance()->addObserver(this, kCountChangedNotice,
                                                          [this](engine::Ref*) { onSlotCountChanged(); });
    return true;
}

void LayerMergeStorage::refresh()
{
    const int count = slotCount();
    loadContents();
    if (_scrollView == nullptr) {
        return;
    }
    const float height = contentHeight(count);
    _scrollView->setInnerContainerSize({kContentWidth, height});
    // One cell per owned slot, and one that sells the next slot while there is one to sell.
    const int cells = count < kMostSlots ? count + 1 : count;
    for (int i = 0; i < cells; ++i) {
        const std::string name = std::to_string(i);
        // The former selling cell keeps its index when its slot is bought, so going from 3 to 4
        // slots creates only cell 4.
        if (_scrollView->getChildByName(name) == nullptr) {
            ItemMergeStorageSlot* cell = ItemMergeStorageSlot::create();
            cell->setSlotIndex(i);
            cell->setScale(kCellScale);
            _scrollView->addChild(cell, 0, name);
        }
    }
    for (engine::Node* child : _scrollView->getChildren()) {
        if (auto* cell = dynamic_cast<ItemMergeStorageSlot*>(child)) {
            cell->setPosition(cellPosition(cell->slotIndex(), height));
        }
    }
}

void LayerMergeStorage::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        closePopup();
    }
}
