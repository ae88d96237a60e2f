/*
 * Shows one merge item and the chain it belongs to. init() only finds the nodes and sets the fixed
 * texts, so setItem() has to follow creation to fill in picture, name and chain. Which cells are
 * locked comes from the discovery bits of LayerMergeCollection.
 */
#include "merge/LayerMergeInfo.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeCollection.h"
#include "merge/MergeItemModel.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3467;
constexpr int kOpenLastFrame = 20;
constexpr int kTitleText = 406;
constexpr int kCloseEntry = 4;
constexpr int kSpriteEntry = 582;
constexpr int kNameEntry = 1038;
constexpr int kFirstLabelEntry = 3477;
constexpr int kFirstLabelText = 407;
constexpr int kSecondLabelEntry = 3478;
constexpr int kSecondLabelText = 408;
constexpr int kChainEntry = 3479;
constexpr int kCellPrefixEntry = 619;
constexpr int kLevelHolderEntry = 3483;
constexpr int kLockEntry = 3482;

} // namespace

LayerMergeInfo::~LayerMergeInfo() = default;

bool LayerMergeInfo::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    engine::Node* panel = childByEntries(root(), {2, 3});
    showTitle(panel, kTitleText);
    _closeButton = bindButton(childByEntry(panel, kCloseEntry), 0);
    _itemSprite = childByEntry<engine::Sprite*>(panel, kSpriteEntry);
    _nameLabel = childByEntry<engine::ui::Text*>(panel, kNameEntry);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel, kFirstLabelEntry), kFirstLabelText);
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel, kSecondLabelEntry), kSecondLabelText, 2);
    _chainNode = childByEntry(panel, kChainEntry);
    return true;
}

// The names in the layout count from 1: index 0 looks for the prefix followed by "1".
engine::Node* LayerMergeInfo::chainCell(int i) const
{
    if (_chainNode == nullptr) {
        return nullptr;
    }
    return _chainNode->getChildByName(stringTableEntry(kCellPrefixEntry) + std::to_string(i + 1));
}

// Sets visibility both ways for the cells it finds, so it can be called again for another item
// with a longer or shorter chain.
void LayerMergeInfo::setItem(int type, int level)
{
    setLabelText(_nameLabel, MergeItemModel::typeName(type) + " lv." + std::to_string(level));
    if (_itemSprite != nullptr) {
        _itemSprite->setSpriteFrame(MergeItemModel::imageName(type, level));
    }
    const int top = MergeItemModel::maxLevel(type);
    for (int i = 0; i < kChainCells; ++i) {
        engine::Node* cell = chainCell(i);
        if (cell == nullptr) {
            continue;
        }
        // With a top level of 12, cells 0 to 11 show and 12 to 15 are hidden and need no further
        // filling.
        cell->setVisible(i < top);
        if (i >= top) {
            continue;
        }
        setLabelText(textLabelOf(childByEntry(cell, kLevelHolderEntry)), std::to_string(i + 1));
        const bool discovered = LayerMergeCollection::isDiscovered(type, i + 1);
        // Lock and picture exclude each other. The picture is loaded only for a discovered level;
        // otherwise the sprite keeps its old frame, which is hidden.
        setVisibleIf(childByEntry(cell, kLockEntry), !discovered);
        auto* sprite = childByEntry<engine::Sprite*>(cell, kSpriteEntry);
        setVisibleIf(sprite, discovered);
        if (discovered && sprite != nullptr) {
            sprite->setSpriteFrame(MergeItemModel::imageName(type, i + 1));
        }
    }
}

// The close button is the only one bound in init(), so the tag needs no check.
void LayerMergeInfo::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type)) {
        closePopup();
    }
}
