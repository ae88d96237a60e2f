#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "merge/MergeBoardModel.h"

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

class MergeBoard;

// The node of one cell of the merge board: it shows the cell's item, follows the finger while it
// is dragged and hands the drag and the drop to the board, and carries the bubble of a bubble
// copy. What the cell holds lives in the board's model; the node reads it from there.
//
// Bubble copies run on saved end times ("merge_bubbles", column*row*end per copy): a copy is
// gone once its end has passed, or when the end lies more than 60 s ahead (the clock was set back).
class MergeBoardItem : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MergeBoardItem)

    struct BubbleEntry {
        int column = 0;
        int row = 0;
        int end = 0; // game-clock second the copy goes at
    };
    // At most one entry per cell.
    static std::vector<BubbleEntry> bubblesEndTime;
    static constexpr int kBubbleSeconds = 60;

    static std::string imageName(int type, int level) { return MergeItemModel::imageName(type, level); }
    static bool hasBubbleCopy(int type, int level) { return MergeItemModel::hasBubbleCopy(type, level); }
    // end - now of the cell's entry while that lies in 0..60; else 0, also without an entry.
    static int bubbleSecondsLeft(int column, int row);
    static bool hasBubbleEntry(int column, int row);
    // Appends (column, row, now + seconds) unless the cell has an entry.
    static void addBubbleEntry(int column, int row, int seconds);
    static void removeBubbleEntry(int column, int row);
    // Reads "merge_bubbles": one entry per whole triple of pieces. Entries outside the grid, and
    // a second entry of one cell, read as none.
    static void loadBubbles();
    // Writes the entries that have not ended.
    static void saveBubbles();
    static void dropExpiredBubbles();
    static bool hasRunOut(const BubbleEntry& entry, int now);

    void setup(int type, int level, const engine::Vec2& cell, MergeBoard* board);
    void set(int type, int level);
    // The image, the end of a bubble copy whose time is over, the light of types 7 and 8 and the
    // check mark of an item the build still needs.
    void refresh();
    // Empties the cell and puts the node back on its cell.
    void clear();
    // The merge result on the item dropped on: see MergeBoardModel::levelUp.
    bool levelUp();
    void setBubble(bool on, bool record, int seconds);
    // A bubble copy bought free: the bubble goes, the item stays.
    void popBubble();
    // The merge hint.
    void pulse();
    void returnHome();
    void showMergeGlow();
    void hideMergeGlow();
    bool containsTouch(engine::Touch* touch) const;
    engine::Rect rect() const;
    void onTimerTick(float dt);

    int type() const;
    int level() const;
    MergeItem item() const { return {type(), level()}; }
    bool isBubble() const;
    MergeCell cell() const { return {static_cast<int>(column), static_cast<int>(row)}; }
    engine::Vec2 homePosition() const;
    engine::Sprite* imageSprite() const { return image; }
    engine::Node* bubbleLook() const { return bubbleNode; }
    engine::Node* checkMark() const { return buildCheckMark; }
    engine::Node* light() const { return rotatingLight; }

    // The drag: the finger's touch is claimed inside the 80 x 80 box around the node; the node
    // follows it and reports moves and the drop to the board. Touches are not swallowed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    MergeBoardItem() = default;
    ~MergeBoardItem() override;
    bool init() override;

private:
    MergeSquare* square() const;
    void setBubbleFlag(bool on) const;

    engine::Node* buildCheckMark = nullptr;
    engine::Node* bubbleNode = nullptr;
    engine::Sprite* image = nullptr;
    engine::Node* rotatingLight = nullptr;
    float column = 0.0f;
    float row = 0.0f;
    MergeBoard* board = nullptr;
    engine::Vec2 touchStart;
};
