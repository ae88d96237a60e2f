#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "merge/MergeBoardModel.h"

class LayerMergeEvent;
class MergeBoardItem;
class MergeStorageButton;

// The playing field of the merge event: 7 x 9 cells of items on the merge main layer. An item
// dragged onto another cell merges with an equal one, is copied by a copier, or swaps places; an
// item dropped on the storage button goes into storage. The board is saved as "merge_plate"
// after every change, and the owned-item list the orders and the build screen count is rebuilt
// with it. Other screens reach the live board through `instance`, null while none is open.
class MergeBoard : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(MergeBoard)

    inline static MergeBoard* instance = nullptr;
    // (type, level, 1) for every board item that is not a bubble copy, then the storage's slots.
    static std::vector<MergeItemCount> ownedItems;

    static engine::Vec2 cellPosition(int column, int row) { return MergeBoardModel::cellPosition(column, row); }
    static bool isUsableCell(int column, int row) { return MergeBoardModel::isUsableCell(column, row); }
    static bool isUsableCell(const engine::Vec2& cell)
    {
        return MergeBoardModel::isUsableCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    // Offers every saved board item that is not a running bubble copy to the build screen's list.
    static void collectBuildItems();
    // The season reset: no saved board, no bubble copies.
    static void clearSaved();
    // Takes an item as removeItemOfKind does: from the live board while one is open, else from
    // the saved board. False when the board holds no such item outside bubble copies.
    static bool takeItemOfKind(int type, int level);
    // Rebuilds ownedItems from the board (the live one, or the saved one) and the storage.
    static void recountOwnedItems();
    // The start point of the items a chest spawns, in board space: the chest button's corner.
    static const engine::Vec2 kSpawnStart;
    // The control point of a spawned item's curved flight.
    static engine::Vec2 curveControlPoint(const engine::Vec2& start, const engine::Vec2& end);

    bool hasFreeCells(int n) const { return _model.hasFreeCells(n); }
    bool canPlaceItems(int n) const { return _model.canPlaceItems(n); }
    // Into the first free cell (rows 0..8, columns 0..6), growing from nothing; saved. False when
    // the board is full.
    bool addItem(int type, int level);
    // Takes the first such item that is not a bubble copy; saved. False when the board has none.
    bool removeItemOfKind(int type, int level);
    void removeItemAt(int column, int row);
    // A chest's items: `count` random items up to `maxLevel` fly from the chest to free cells.
    // Nothing happens, and false comes back, with fewer free cells. Saved before they land.
    bool spawnRandomItems(int count, int maxLevel);
    void saveBoard();
    // Reads the saved board and its bubble copies into the cells; false when no board was saved.
    bool loadBoard();
    // The selection marker and the info bar follow the selected cell.
    void refresh();
    void onItemDragged(const engine::Vec2& from, const engine::Vec2& worldPoint);
    void onItemDropped(const engine::Vec2& from, const engine::Vec2& worldPoint);
    void showFirstGuide();
    // A bubble copy of the item in a random free cell, 60 s long; null when the board is full.
    MergeBoardItem* addBubbleCopy(int type, int level);
    void onTimerTick(float dt);

    MergeBoardModel& model() { return _model; }
    const MergeBoardModel& model() const { return _model; }
    MergeBoardItem* itemAt(int column, int row) const;
    MergeBoardItem* itemAt(const MergeCell& cell) const { return itemAt(cell.column, cell.row); }
    MergeCell selectedCell() const { return {static_cast<int>(selectedColumn), static_cast<int>(selectedRow)}; }
    void select(const MergeCell& cell);
    void clearSelection() { select({}); }
    void hideSelectionMarker();
    engine::Node* marker() const { return selectionMarker; }
    const std::vector<MergeBoardItem*>& hints() const { return mergeHints; }

    void setOwnerLayer(LayerMergeEvent* owner) { ownerLayer = owner; }
    LayerMergeEvent* owner() const { return ownerLayer; }
    void setStorageButton(MergeStorageButton* button) { storageButton = button; }
    // Where the board's popups go: the merge main layer, or the board's parent without one.
    engine::Node* popupHolder() const;

protected:
    MergeBoard() = default;
    ~MergeBoard() override;
    bool init() override;

private:
    void fillNewBoard();
    void refreshMergeHints();
    void swapItems(MergeBoardItem* dragged, MergeBoardItem* target);
    void merge(MergeBoardItem* dragged, MergeBoardItem* target);
    void copy(MergeBoardItem* copier, MergeBoardItem* target);
    void dropIntoStorage(MergeBoardItem* dragged, const engine::Vec2& from);
    void finishDrop(MergeBoardItem* dragged);
    void animateSpawn(MergeBoardItem* item, int remaining);

    std::vector<MergeBoardItem*> mergeHints;
    bool dragSoundPlayed = false;
    float idleSeconds = 0.0f;
    float selectedColumn = -1.0f;
    float selectedRow = -1.0f;
    int hintBudget = 0;
    MergeStorageButton* storageButton = nullptr;
    LayerMergeEvent* ownerLayer = nullptr;
    std::array<std::vector<MergeBoardItem*>, MergeBoardModel::kColumns> cells;
    engine::Node* selectionMarker = nullptr;
    MergeBoardModel _model;
};
