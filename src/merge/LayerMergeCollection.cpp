/*
 * Shows the item chains as rows of level cells, with a reward chest on the levels that have one.
 * Opening finds the rows, hides those the current build stage has not reached and fits the scroll
 * area to the content height. The refresh then fills every cell from the discovered and claimed
 * states, and can be repeated because it reuses the chests it has already added. Types and levels
 * count from 1 here, while the row array and the cell names count from 0.
 */
#include "merge/LayerMergeCollection.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeCollectionChest.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeItemModel.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3667;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseEntry = 4;
constexpr int kScrollEntry = 6;
constexpr int kContentEntry = 111;
constexpr int kRowPrefixEntry = 3;
constexpr int kCellPrefixEntry = 3654;
constexpr int kSpriteEntry = 582;
constexpr int kLockEntry = 3482;
constexpr int kLevelHolderEntry = 3483;
constexpr int kTitleText = 389;
constexpr float kContentWidth = 760.0f;
constexpr float kCopierRowTop = 100.0f;
const engine::Vec2 kChestPosition(5.0f, 95.0f);

// The rows of the wider chains show from the build stage that brings them into play.
bool rowShown(int type, int stage)
{
    // At stage 1 the shell and apparel rows show while the other four named here stay hidden; from
    // stage 3 on all rows show.
    switch (type) {
    case kMergeShell:
    case kMergeApparel:
        return stage > 0;
    case kMergeSwimring:
    case kMergeSeaside:
        return stage > 1;
    case kMergeTreasure:
    case kMergeAdventure:
        return stage > 2;
    default:
        return true;
    }
}

} // namespace

LayerMergeCollection::~LayerMergeCollection() = default;

bool LayerMergeCollection::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    engine::Node* panel = childByEntries(root(), {2, 3});
    _closeButton = bindButton(childByEntry(panel, kCloseEntry), 0);
    showTitle(panel, kTitleText);
    _scrollView = childByEntry<engine::ui::ScrollView*>(panel, kScrollEntry);
    if (_scrollView != nullptr) {
        _scrollView->setScrollBarWidth(0.0f);
    }
    _content = childByEntry(_scrollView, kContentEntry);

    // The stage is read only here, so an open screen keeps its choice of rows; refresh does not
    // look at it again.
    const int stage = LayerMergeBuild::index();
    const std::string rowPrefix = stringTableEntry(kRowPrefixEntry);
    // Type 0 has no row. The node name carries the type itself, but the array slot is one lower.
    for (int type = 1; type < MergeItemModel::kTypeCount; ++type) {
        engine::Node* typeRow = _content != nullptr ? _content->getChildByName(rowPrefix + std::to_string(type)) : nullptr;
        _rows[static_cast<std::size_t>(type - 1)] = typeRow;
        setLabelText(textLabelOf(typeRow), MergeItemModel::typeName(type));
        // A hidden row stays in _rows, so its cells are still found and refreshed.
        setVisibleIf(typeRow, rowShown(type, stage));
    }
    const float height = static_cast<float>(contentHeight());
    if (_scrollView != nullptr) {
        _scrollView->setInnerContainerSize({kContentWidth, height});
    }
    if (_content != nullptr) {
        // Raises the content's origin to the top of the scroll area, from where the rows reach
        // down at negative heights.
        _content->setPositionY(height);
    }
    if (engine::Node* copiers = row(kMergeCopier)) {
        // Cancels that raise, so the row sits 100 above the bottom whatever the height: with a
        // height of 3000 it is placed at -2900, and -2900 + 3000 = 100.
        copiers->setPositionY(kCopierRowTop - height);
    }
    // Has to follow the loop above, as cells are looked up through the stored rows.
    refresh();
    return true;
}

engine::Node* LayerMergeCollection::row(int type) const
{
    // Gives null for a type out of range and also for a row the layout lacks, so callers need just
    // one check.
    return type >= 1 && type < MergeItemModel::kTypeCount ? _rows[static_cast<std::size_t>(type - 1)] : nullptr;
}

engine::Node* LayerMergeCollection::cell(int type, int level) const
{
    engine::Node* typeRow = row(type);
    // Level 1 is the cell whose name ends in 0.
    return typeRow != nullptr ? typeRow->getChildByName(stringTableEntry(kCellPrefixEntry) + std::to_string(level - 1))
                              : nullptr;
}

ItemMergeCollectionChest* LayerMergeCollection::chest(int type, int level) const
{
    engine::Node* levelCell = cell(type, level);
    // Relies on refresh adding each chest with its level as the tag. The result is null before
    // that, and also when the node with this tag is of another class.
    return levelCell != nullptr ? dynamic_cast<ItemMergeCollectionChest*>(levelCell->getChildByTag(level)) : nullptr;
}

void LayerMergeCollection::refresh()
{
    for (int type = 1; type < MergeItemModel::kTypeCount; ++type) {
        for (int level = 1; level <= MergeItemModel::maxLevel(type); ++level) {
            engine::Node* levelCell = cell(type, level);
            // The layout need not have a cell for each level; a missing one is passed over and the
            // rest of the chain still filled.
            if (levelCell == nullptr) {
                continue;
            }
            setLabelText(textLabelOf(childByEntry(levelCell, kLevelHolderEntry)), std::to_string(level));
            const bool discovered = isDiscovered(type, level);
            // Lock and picture are opposites, so exactly one of the two shows in a cell that has
            // both.
            setVisibleIf(childByEntry(levelCell, kLockEntry), !discovered);
            auto* sprite = childByEntry<engine::Sprite*>(levelCell, kSpriteEntry);
            setVisibleIf(sprite, discovered);
            // The frame is set only for discovered items; the picture of any other item is hidden
            // and keeps the frame it had.
            if (discovered && sprite != nullptr) {
                sprite->setSpriteFrame(MergeItemModel::imageName(type, level));
            }
            // Takes the level counted from 0, unlike the other calls in this loop: level 5 asks
            // for hasReward(4).
            if (!hasReward(level - 1)) {
                continue;
            }
            ItemMergeCollectionChest* reward = chest(type, level);
            if (reward == nullptr) {
                reward = ItemMergeCollectionChest::create();
                reward->setItem(type, level);
                reward->setPosition(kChestPosition);
                // The level as tag is what lets chest() find this node at the next refresh,
                // instead of a second one being stacked on top.
                levelCell->addChild(reward, 0, level);
            }
            // Discovery is tested first, so the claimed state matters only for items the player
            // has found.
            if (!discovered) {
                reward->showLocked();
            } else if (!isClaimed(type, level)) {
                reward->showClaimable();
            } else {
                reward->showClaimed();
            }
        }
    }
}

void LayerMergeCollection::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // No tag is compared, so any button bound to this handler closes the screen; init binds just
    // the close button.
    if (buttonTouchReleased(sender, type)) {
        closePopup();
    }
}
