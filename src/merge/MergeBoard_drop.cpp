/*
 * Turns a drag over the merge board into glows, and its release into a change of the cells. The
 * model's decideDrop picks the outcome of a release on the board, and the item nodes then act it
 * out. Nodes stay bound to their cells: an outcome changes what a node shows, and the node goes
 * back to its home position. The board is saved before any recount of the build list, as the
 * recount reads the saved board. Every completed drop clears dragSoundPlayed, so the next drag
 * sounds again.
 */
#include "merge/MergeBoard.h"

#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/UserDefault.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/MergeBoardItem.h"
#include "merge/MergeBuildButton.h"
#include "merge/MergeInfoBar.h"
#include "merge/MergeStorageButton.h"

namespace {

constexpr float kStoreShrinkSeconds = 0.3f;
constexpr float kCopyArrivalSeconds = 0.5f;
constexpr float kCopyJumpHeight = 100.0f;

// The drag callbacks carry a cell as a Vec2, column in x and row in y; (3.0, 4.0) gives column 3,
// row 4.
MergeCell cellOf(const engine::Vec2& cell)
{
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

} // namespace

// Only previews: the cells stay as they are, and the glow marks a target the item would merge with
// or copy. A target that would merely swap gets none.
void MergeBoard::onItemDragged(const engine::Vec2& from, const engine::Vec2& worldPoint)
{
    MergeBoardItem* dragged = itemAt(cellOf(from));
    if (dragged == nullptr) {
        return;
    }
    // The flag keeps the sound to one play per drag, however many moves are reported.
    if (!dragSoundPlayed) {
        dragSoundPlayed = true;
        playSound("tf_twe_sister");
    }
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    // The converted point serves the grid only; the storage button lies outside the board's space
    // and gets the world point.
    if (!MergeBoardModel::isOnBoard(point)) {
        dragged->hideMergeGlow();
        if (storageButton != nullptr) {
            storageButton->onItemHover(worldPoint);
        }
        return;
    }
    const MergeCell target = MergeBoardModel::cellAt(point);
    if (target == cellOf(from)) {
        dragged->hideMergeGlow();
        return;
    }
    const MergeSquare& s = _model.at(cellOf(from));
    const MergeSquare& d = _model.at(target);
    // Two equal copiers get no glow here, and a bubble copy on either side rules the merge out.
    const bool merges = s.item == d.item && s.item.type != kMergeCopier && !s.bubble && !d.bubble;
    // A copier takes on what lies under it, so the target has to be a real item, no copier, no
    // bubble copy, and at a level the copier's own level reaches.
    const bool copies = s.item.type == kMergeCopier && d.item.type != kMergeCopier && !d.item.isEmpty() && !d.bubble &&
                        MergeItemModel::copierReaches(s.item.level, d.item.level);
    if (merges || copies) {
        dragged->showMergeGlow();
    } else {
        dragged->hideMergeGlow();
    }
}

void MergeBoard::onItemDropped(const engine::Vec2& from, const engine::Vec2& worldPoint)
{
    const MergeCell source = cellOf(from);
    MergeBoardItem* dragged = itemAt(source);
    if (dragged == nullptr) {
        return;
    }
    // Everything a drop changes (the board, its bubble copies, the storage) is saved as one step.
    engine::UserDefault::Batch batch;
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    if (!MergeBoardModel::isOnBoard(point)) {
        // A bubble copy is turned away before the storage is even asked. Once onItemDrop returns
        // true the storage has the item, so the board must give it up.
        if (!dragged->isBubble() && storageButton != nullptr &&
            storageButton->onItemDrop(worldPoint, dragged->type(), dragged->level())) {
            dropIntoStorage(dragged, from);
            return;
        }
        select(source);
        finishDrop(dragged);
        return;
    }

    const MergeCell target = MergeBoardModel::cellAt(point);
    // A merge or a swap puts its result in the target cell, so the selection moves there first;
    // ReturnHome below takes it back to the source.
    select(target);
    const MergeDrop drop = _model.decideDrop(source, target);
    MergeBoardItem* other = itemAt(target);
    switch (drop) {
    case MergeDrop::ReturnHome:
        select(source);
        finishDrop(dragged);
        return;
    case MergeDrop::Merge:
        // merge saves, recounts and refreshes by itself, hence the return instead of the shared
        // steps after the switch.
        merge(dragged, other);
        return;
    case MergeDrop::Copy:
        copy(dragged, other);
        break;
    case MergeDrop::Swap:
    case MergeDrop::SwapLevels:
        swapItems(dragged, other);
        break;
    }
    saveBoard();
    if (drop == MergeDrop::SwapLevels) {
        MergeBuildButton::recollectFinishedItems();
    }
    refresh();
    dragSoundPlayed = false;
}

void MergeBoard::dropIntoStorage(MergeBoardItem* dragged, const engine::Vec2& from)
{
    playSound("tf_pou_voronoi");
    // The storage holds the item from now on: the board gives it up at once, so that a close or a
    // kill during the shrink cannot leave it in both places.
    const MergeCell cell = cellOf(from);
    _model.at(cell).item = {};
    saveBoard();
    // The node runs this action itself, so it is still there when the callback fires. Scale and
    // z-order are put back because the node stays with its cell and has to show the next item at
    // full size.
    dragged->runAction(engine::Sequence::create(engine::ScaleTo::create(kStoreShrinkSeconds, 0.0f),
                                                engine::CallFunc::create([dragged] {
                                                    dragged->clear();
                                                    dragged->setScale(1.0f);
                                                    dragged->setLocalZOrder(0);
                                                }),
                                                nullptr));
    clearSelection();
    refresh();
    dragSoundPlayed = false;
}

void MergeBoard::finishDrop(MergeBoardItem* dragged)
{
    dragged->returnHome();
    refresh();
    dragSoundPlayed = false;
}

// Exchanges what two cells hold while both nodes keep their places. A bubble copy's countdown has
// to move as well: with 20 s left at (2,3) and a plain item at (4,3), the node at (2,3) stops
// being a bubble, the squares change places, and the node at (4,3) becomes a bubble with 20 s.
void MergeBoard::swapItems(MergeBoardItem* dragged, MergeBoardItem* target)
{
    // A bubble copy keeps its time when it travels with its item.
    MergeBoardItem* bubbleItem = nullptr;
    MergeBoardItem* plainItem = nullptr;
    if (dragged->isBubble() != target->isBubble()) {
        bubbleItem = dragged->isBubble() ? dragged : target;
        plainItem = bubbleItem == dragged ? target : dragged;
    }
    int secondsLeft = 0;
    if (bubbleItem != nullptr) {
        // Read before the bubble is switched off: the time is looked up by cell, and the next call
        // passes the full kBubbleSeconds.
        secondsLeft = MergeBoardItem::bubbleSecondsLeft(bubbleItem->cell().column, bubbleItem->cell().row);
        bubbleItem->setBubble(false, true, MergeBoardItem::kBubbleSeconds);
    }
    _model.swapSquares(dragged->cell(), target->cell());
    // Has to follow the exchange, when this node's cell already holds the bubble copy's item.
    if (plainItem != nullptr) {
        plainItem->setBubble(true, true, secondsLeft);
    }
    dragged->hideMergeGlow();
    dragged->refresh();
    target->refresh();
    dragged->returnHome();
    target->returnHome();
}

// The copier's own cell takes the target's type and level while the target stays, so the board
// ends with two of that item. Saving is left to the caller.
void MergeBoard::copy(MergeBoardItem* copier, MergeBoardItem* target)
{
    copier->hideMergeGlow();
    copier->set(target->type(), target->level());
    copier->returnHome();
}

// The result appears in the target's cell and the dragged node is emptied. When no next level is
// found, neither item is used up and the dragged one goes home.
void MergeBoard::merge(MergeBoardItem* dragged, MergeBoardItem* target)
{
    if (target->levelUp()) {
        // Read after levelUp, so the collection gets the new item: two of level 3, below the top
        // of their chain, mark level 4 as discovered. The type is read again too, since the top of
        // a chain jumps to another chain.
        const MergeItem result = target->item();
        LayerMergeCollection::setDiscovered(result.type, result.level, true);
        playSound("tf_cak_towards");
        dragged->clear();
        if (MergeBoardItem::hasBubbleCopy(result.type, result.level)) {
            // Without a bubble copy to show, the merge still stands and only the flight and the
            // guide are skipped.
            if (MergeBoardItem* bubble = addBubbleCopy(result.type, result.level)) {
                // The copy already belongs to its own cell; just its picture starts at the merged
                // item with scale 0, then grows and jumps home within the same half second.
                const engine::Vec2 home = bubble->homePosition();
                bubble->stopAllActions();
                bubble->setPosition(target->homePosition());
                bubble->setScale(0.0f);
                bubble->runAction(engine::Spawn::create(
                    engine::ScaleTo::create(kCopyArrivalSeconds, 1.0f),
                    engine::JumpTo::create(kCopyArrivalSeconds, home, kCopyJumpHeight, 1), nullptr));
                select(bubble->cell());
                refresh();
                MergeInfoBar* infoBar = ownerLayer != nullptr ? ownerLayer->infoBar() : nullptr;
                if (LayerGuide::instance != nullptr) {
                    LayerGuide::instance->CleanShowMergeBuyItemPile(bubble, infoBar != nullptr ? infoBar->buyHolder() : nullptr);
                }
            }
        }
        idleSeconds = 0.0f;
    } else {
        dragged->hideMergeGlow();
        dragged->returnHome();
    }
    saveBoard();
    MergeBuildButton::recollectFinishedItems();
    refresh();
    dragSoundPlayed = false;
}
