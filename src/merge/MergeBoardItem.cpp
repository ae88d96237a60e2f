/*
 * Turns one cell of the board's model into a node and turns touches on it into drags and drops.
 * The node keeps only its column, row and child nodes; type, level and bubble flag are looked up
 * in the model through square() each time they are needed. Changes go to the model first and
 * refresh() then brings the picture into line, as does a timer once a second. The bubble end times
 * are a static list shared by all nodes, so refresh() finds its own entry by cell. setup() has to
 * run before the rest is of use, since without a board the cell reads as empty.
 */
#include "merge/MergeBoardItem.h"

#include <algorithm>

#include "common/GameClock.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Sprite.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeBoard.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr float kImageScale = 0.59f;
constexpr float kTouchHalfSide = 40.0f;
constexpr int kDraggedZOrder = 1;

// The entry numbers index the string table, which supplies the layout's file name; for the glow it
// also supplies the name of the child node.
constexpr int kRotatingLightEntry = 3702;
constexpr int kRotatingLightLastFrame = 80;
constexpr const char* kRotatingLightName = "nodeRotateLight";
constexpr int kGlowNameEntry = 3704;
constexpr int kGlowLayoutEntry = 3705;
constexpr int kGlowLastFrame = 100;
constexpr int kBubbleLayoutEntry = 3708;
constexpr int kBubbleLastFrame = 9;
constexpr const char* kBubbleName = "NodeBubble";
constexpr const char* kCheckMarkFrame = "shout/recursion/rain_multi_tasking.png";
constexpr const char* kCheckMarkName = "buildCheck";
const engine::Vec2 kCheckMarkPosition(20.0f, -25.0f);
constexpr const char* kTickKey = "mergeItemTick";

constexpr float kPulseStep = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kHomeMoveTime = 0.3f;
constexpr float kHomeShrinkTime = 0.2f;
constexpr float kHomeShrinkScale = 0.7f;
constexpr float kHomeBounceTime = 0.2f;
constexpr float kHomeBounceScale = 1.2f;
constexpr float kHomeSettleTime = 0.1f;
constexpr float kLevelUpShrinkTime = 0.1f;
constexpr float kLevelUpGrowTime = 0.2f;
constexpr float kBubbleFadeTime = 0.3f;

bool showsRotatingLight(int type)
{
    return type == kMergeVacation || type == kMergeTasty;
}

// A looping layout effect of an entry, added to `parent` under `name`.
engine::Node* addLoopingLayout(engine::Node* parent, int entry, int lastFrame, const std::string& name, int z)
{
    const std::string file = stringTableEntry(entry);
    engine::Node* node = engine::CSLoader::createNode(file);
    parent->addChild(node, z, name);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, lastFrame, true);
    return node;
}

} // namespace

MergeBoardItem::~MergeBoardItem() = default;

bool MergeBoardItem::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    rotatingLight = nullptr;
    buildCheckMark = nullptr;
    bubbleNode = nullptr;
    // This tick is what ends a bubble copy while nobody touches the board: it calls refresh(),
    // which compares the end time with the game clock.
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
    return true;
}

// Null without a board or with a cell outside the grid, so callers test the result. The pointer
// leads into the model, and writing through it changes the board itself.
MergeSquare* MergeBoardItem::square() const
{
    if (board == nullptr || !MergeBoardModel::inGrid(cell())) {
        return nullptr;
    }
    return &board->model().at(cell());
}

// A cell without a square reads as type 0, as it reads as level 0 and as no bubble below.
int MergeBoardItem::type() const
{
    const MergeSquare* held = square();
    return held != nullptr ? held->item.type : 0;
}

int MergeBoardItem::level() const
{
    const MergeSquare* held = square();
    return held != nullptr ? held->item.level : 0;
}

bool MergeBoardItem::isBubble() const
{
    const MergeSquare* held = square();
    return held != nullptr && held->bubble;
}

// Can be const because the flag lives in the model's square and not in this node.
void MergeBoardItem::setBubbleFlag(bool on) const
{
    if (MergeSquare* held = square()) {
        held->bubble = on;
    }
}

engine::Vec2 MergeBoardItem::homePosition() const
{
    return MergeBoardModel::cellPosition(static_cast<int>(column), static_cast<int>(row));
}

// Cell and board are stored first because square() depends on both. Meant to run once per node:
// each call adds another image sprite as a child.
void MergeBoardItem::setup(int type, int level, const engine::Vec2& cell, MergeBoard* owner)
{
    column = cell.x;
    row = cell.y;
    board = owner;
    if (MergeSquare* held = square()) {
        held->item = {type, level};
    }
    image = type == kMergeNoItem ? engine::Sprite::create() : engine::Sprite::createWithSpriteFrameName(imageName(type, level));
    image->setScale(kImageScale);
    addChild(image);
}

void MergeBoardItem::set(int type, int level)
{
    if (MergeSquare* held = square()) {
        held->item = {type, level};
    }
    refresh();
}

// Safe to repeat every second: the light and the check mark are created only while their pointer
// is null, and removed and nulled once the item no longer calls for them.
void MergeBoardItem::refresh()
{
    if (image != nullptr) {
        image->setSpriteFrame(imageName(type(), level()));
    }

    const auto entry = std::find_if(bubblesEndTime.begin(), bubblesEndTime.end(), [this](const BubbleEntry& e) {
        return e.column == static_cast<int>(column) && e.row == static_cast<int>(row);
    });
    // A bubble cell without an entry counts as over too, so the flag alone does not keep a copy
    // alive.
    const bool running = entry != bubblesEndTime.end() && !hasRunOut(*entry, gameClockSeconds());
    if (!running && isBubble()) {
        // The copy's time is over: it goes, and the board keeps what is left.
        popBubble();
        if (MergeSquare* held = square()) {
            held->item = {};
        }
        // popBubble() has cleared the flag, so this inner call cannot come back here. It redraws
        // the emptied cell and takes away light and check mark, which is why the outer call
        // returns at the end of this block.
        refresh();
        hideMergeGlow();
        setPosition(homePosition());
        if (board != nullptr) {
            // A selection elsewhere on the board stays; just the one that pointed at the vanished
            // copy is dropped.
            if (board->selectedCell() == cell()) {
                board->clearSelection();
                board->refresh();
            }
            board->saveBoard();
        }
        return;
    }

    if (showsRotatingLight(type())) {
        if (rotatingLight == nullptr) {
            rotatingLight = addLoopingLayout(this, kRotatingLightEntry, kRotatingLightLastFrame, kRotatingLightName, 0);
        }
    } else if (rotatingLight != nullptr) {
        rotatingLight->removeFromParent();
        rotatingLight = nullptr;
    }

    if (LayerMergeBuild::isDeliverable(type(), level())) {
        if (buildCheckMark == nullptr) {
            engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kCheckMarkFrame);
            mark->setPosition(kCheckMarkPosition);
            addChild(mark, 0, kCheckMarkName);
            buildCheckMark = mark;
        }
    } else if (buildCheckMark != nullptr) {
        buildCheckMark->removeFromParent();
        buildCheckMark = nullptr;
    }
}

// The model is emptied before refresh(), which would otherwise draw the old item again. Resetting
// the position also undoes a drag.
void MergeBoardItem::clear()
{
    if (MergeSquare* held = square()) {
        held->item = {};
    }
    refresh();
    hideMergeGlow();
    setPosition(homePosition());
}

// The model is raised at once, the picture follows. False, without animation, when there is no
// board or the model finds nothing to raise the item to.
bool MergeBoardItem::levelUp()
{
    if (board == nullptr || !board->model().levelUp(cell(), LayerMergeBuild::typesInPlay())) {
        return false;
    }
    // The image is changed in the middle of the sequence, when the node is at scale 0 and the
    // switch cannot be seen.
    runAction(engine::Sequence::create(engine::ScaleTo::create(kLevelUpShrinkTime, 0.0f),
                                       engine::CallFunc::create([this] { refresh(); }),
                                       engine::ScaleTo::create(kLevelUpGrowTime, 1.0f), nullptr));
    return true;
}

// `record` decides whether the saved list is written; `seconds` counts just when a bubble is put
// on with `record`.
void MergeBoardItem::setBubble(bool on, bool record, int seconds)
{
    const int c = static_cast<int>(column);
    const int r = static_cast<int>(row);
    if (on) {
        // A bubble already shown keeps its end time: a second call does not extend it.
        if (bubbleNode != nullptr) {
            return;
        }
        setBubbleFlag(true);
        bubbleNode = addLoopingLayout(this, kBubbleLayoutEntry, kBubbleLastFrame, kBubbleName, 0);
        // Without `record` the cell should already have an entry, as after loadBubbles();
        // otherwise the next refresh() takes the copy for ended and empties the cell.
        if (record) {
            addBubbleEntry(c, r, seconds);
            saveBubbles();
        }
        return;
    }
    setBubbleFlag(false);
    if (bubbleNode == nullptr) {
        return;
    }
    removeBubbleEntry(c, r);
    bubbleNode->removeFromParent();
    bubbleNode = nullptr;
    if (record) {
        saveBubbles();
    }
}

// Does nothing on a cell without a bubble. Flag, entry and saved list are updated together, so the
// item left behind is an ordinary one that no longer ends.
void MergeBoardItem::popBubble()
{
    if (!isBubble()) {
        return;
    }
    if (bubbleNode != nullptr) {
        bubbleNode->runAction(engine::Sequence::create(engine::FadeOut::create(kBubbleFadeTime),
                                                       engine::RemoveSelf::create(), nullptr));
        // The pointer is given up at once while the old node fades for 0.3 s and removes itself,
        // so a new bubble can be set during the fade.
        bubbleNode = nullptr;
    }
    setBubbleFlag(false);
    removeBubbleEntry(static_cast<int>(column), static_cast<int>(row));
    saveBubbles();
}

void MergeBoardItem::pulse()
{
    runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseStep, kPulseScale),
                                       engine::ScaleTo::create(kPulseStep, 1.0f),
                                       engine::ScaleTo::create(kPulseStep, kPulseScale),
                                       engine::ScaleTo::create(kPulseStep, 1.0f), nullptr));
}

// Running actions are stopped first so that they do not compete for position and scale. The spawn
// lasts as long as its longer part, 0.3 s; with 0.2 s bounce and 0.1 s settling the way home takes
// 0.6 s.
void MergeBoardItem::returnHome()
{
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kHomeMoveTime, homePosition()),
                              engine::ScaleTo::create(kHomeShrinkTime, kHomeShrinkScale), nullptr),
        engine::ScaleTo::create(kHomeBounceTime, kHomeBounceScale), engine::ScaleTo::create(kHomeSettleTime, 1.0f),
        engine::CallFunc::create([this] { setLocalZOrder(0); }), nullptr));
}

// The glow is found by its name and not through a member. Hiding leaves it in place, so a later
// call merely makes it visible again.
void MergeBoardItem::showMergeGlow()
{
    const std::string name = stringTableEntry(kGlowNameEntry);
    if (engine::Node* glow = getChildByName(name)) {
        glow->setVisible(true);
        return;
    }
    addLoopingLayout(this, kGlowLayoutEntry, kGlowLastFrame, name, 0);
}

void MergeBoardItem::hideMergeGlow()
{
    setVisibleIf(childByEntry(this, kGlowNameEntry), false);
}

// A square centred on the node's origin, from -40 to 40 on both axes, whatever the size of the
// image.
engine::Rect MergeBoardItem::rect() const
{
    return {-kTouchHalfSide, -kTouchHalfSide, 2 * kTouchHalfSide, 2 * kTouchHalfSide};
}

// The touch is converted to node space, so the box moves and scales with the node.
bool MergeBoardItem::containsTouch(engine::Touch* touch) const
{
    return touch != nullptr && rect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void MergeBoardItem::onTimerTick(float /*dt*/)
{
    refresh();
}

// Returning false declines the touch, and the moves and the end that follow do not come to this
// node.
bool MergeBoardItem::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    touchStart = touch->getLocation();
    if (!containsTouch(touch)) {
        return false;
    }
    if (board != nullptr) {
        board->hideSelectionMarker();
    }
    return true;
}

void MergeBoardItem::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    // Measured from the start of the touch, not added up move by move: a finger gone from (100,
    // 100) to (130, 90) puts the node at home + (30, -10).
    setPosition(homePosition() + (touch->getLocation() - touchStart));
    setLocalZOrder(kDraggedZOrder);
    if (type() != kMergeNoItem && board != nullptr) {
        // The board is told the home cell, not the cell under the node, together with the finger's
        // location.
        board->onItemDragged(engine::Vec2(column, row), touch->getLocation());
    }
}

void MergeBoardItem::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    if (type() != kMergeNoItem && board != nullptr) {
        // With an item the node is left where it was dropped and still raised; its next place is
        // up to the board.
        board->onItemDropped(engine::Vec2(column, row), touch->getLocation());
        return;
    }
    // An empty cell dragged about goes back where it belongs.
    setPosition(homePosition());
    setLocalZOrder(0);
}

// No drop is reported: the item stays in its cell and the node moves back to it.
void MergeBoardItem::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    hideMergeGlow();
    returnHome();
    if (board != nullptr) {
        board->refresh();
    }
}
