/*
 * Keeps the chest and ticket totals in UserDefault and drives a button per chest kind over them. A
 * change to a count goes through addChests or reset, which post a notice, and the attached buttons
 * answer it with refresh. A tap opens a chest onto the board, raises a tip when there is no room,
 * or adds the store layer when the count is 0. The kind 0 button also turns saved tickets into
 * chests shortly after it is attached. setBoard must have supplied a board before a tap can open a
 * chest.
 */
#include "merge/NodeMergeChest.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/NodeUtilities.h"
#include "common/Language.h"
#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeBoard.h"
#include "merge/MergeStorageButton.h"
#include "merge/MergeTipsBanner.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr const char* kCountKeyPrefix = "merge_chest_count";
constexpr const char* kTicketKey = "merge_ticket";
constexpr const char* kChangedNotice = "merge_chest_changed";
constexpr const char* kButtonName = "ItemBlueChest";
constexpr const char* kShopName = "LayerMergeStore";

// One row per kind, indexed by the kind itself. newSeasonCount serves twice: reset writes it, and
// chestCount falls back on it when nothing is saved yet.
struct ChestKind {
    int items;
    int maxLevel;
    int timelineEntry;
    int newSeasonCount;
};
constexpr std::array<ChestKind, NodeMergeChest::kKinds> kChestKinds = {{
    {6, 3, 3590, 2},
    {7, 7, 3715, 0},
    {6, 9, 3716, 0},
}};

constexpr int kHolderEntry = 111;
constexpr int kInnerEntry = 2;
constexpr int kButtonEntry = 50;
constexpr int kRestFrame = 1;
constexpr int kOpenLastFrame = 109;
constexpr int kBoardFullText = 446;

constexpr float kConvertDelay = 0.5833333f;
constexpr float kConvertShowDelay = 0.16666667f;
constexpr float kConvertFlightSeconds = 1.0f;
constexpr float kConvertStartScale = 1.6f;
constexpr float kConvertEndScale = 0.5f;
const engine::Vec2 kConvertStart(360.0f, 640.0f);
const engine::Vec2 kConvertStartTall(440.0f, 640.0f);
const engine::Vec2 kConvertEnd(10.0f, 0.0f);

bool validKind(int kind)
{
    return kind >= 0 && kind < NodeMergeChest::kKinds;
}

std::string countKey(int kind)
{
    return kCountKeyPrefix + std::to_string(kind);
}

std::string chestCountText(int count)
{
    return "x" + std::to_string(count);
}

} // namespace

int NodeMergeChest::itemsOf(int kind)
{
    return validKind(kind) ? kChestKinds[static_cast<std::size_t>(kind)].items : 0;
}

// An unknown kind gives level 1 here, while itemsOf gives 0 items for it.
int NodeMergeChest::maxLevelOf(int kind)
{
    return validKind(kind) ? kChestKinds[static_cast<std::size_t>(kind)].maxLevel : 1;
}

int NodeMergeChest::chestCount(int kind)
{
    if (!validKind(kind)) {
        return 0;
    }
    // With no saved entry, kind 0 reads as 2 chests and kinds 1 and 2 as 0.
    const int saved = engine::UserDefault::getInstance()->getIntegerForKey(
        countKey(kind).c_str(), kChestKinds[static_cast<std::size_t>(kind)].newSeasonCount);
    return std::max(saved, 0);
}

// A negative n takes chests away. The sum saturates instead of overflowing and is then held at 0:
// with 2 chests, n = -5 gives -3, which is saved as 0. The notice goes out after the write, so a
// refreshing button reads the new count. An unknown kind changes nothing and posts nothing.
void NodeMergeChest::addChests(int n, int kind)
{
    if (!validKind(kind)) {
        return;
    }
    engine::UserDefault::getInstance()->setIntegerForKey(countKey(kind).c_str(),
                                                         std::max(saturatingAdd(chestCount(kind), n), 0));
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
}

int NodeMergeChest::tickets()
{
    return std::max(engine::UserDefault::getInstance()->getIntegerForKey(kTicketKey, 0), 0);
}

// The sum itself is not held at 0, but a shortfall is not carried on either: with 5 tickets, n =
// -8 saves -3, which reads as 0, and a later 4 saves 4. No notice is posted.
void NodeMergeChest::addTickets(int n)
{
    engine::UserDefault::getInstance()->setIntegerForKey(kTicketKey, saturatingAdd(tickets(), n));
}

void NodeMergeChest::reset()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int kind = 0; kind < kKinds; ++kind) {
        store->setIntegerForKey(countKey(kind).c_str(), kChestKinds[static_cast<std::size_t>(kind)].newSeasonCount);
    }
    engine::NotificationCenter::getInstance()->postNotification(kChangedNotice);
}

// Kind 0 shows even when it has no chests of its own, which leaves a visible button that leads to
// the store.
bool NodeMergeChest::showsButton(int kind)
{
    switch (kind) {
    case 0:
        return chestCount(1) == 0 && chestCount(2) == 0;
    case 1:
        return chestCount(2) == 0 && chestCount(1) >= 1;
    case 2:
        return chestCount(2) >= 1;
    default:
        return false;
    }
}

NodeMergeChest::~NodeMergeChest()
{
    // The observer's callback captures this node, so it has to be gone before the node is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// An unknown kind falls back to 0. A null layout node ends the binding early: this node is then
// not added to the parent and does not listen for changes.
void NodeMergeChest::attachToLayout(engine::Node* layoutNode, engine::Node* parent, int kind)
{
    _kind = validKind(kind) ? kind : 0;
    _layoutNode = layoutNode;
    _parent = parent;
    if (layoutNode == nullptr) {
        return;
    }
    _timeline = engine::CSLoader::createTimeline(
        stringTableEntry(kChestKinds[static_cast<std::size_t>(_kind)].timelineEntry));
    layoutNode->runAction(_timeline.get());
    _timeline->gotoFrameAndPause(kRestFrame);
    if (parent != nullptr) {
        parent->addChild(this, 0, kButtonName);
    }
    engine::Node* inner = childByEntries(layoutNode, {kHolderEntry, kInnerEntry});
    _button = bindLayoutButtonTouch(childByEntry(inner, kButtonEntry), this);
    _countText = textLabelOf(inner);
    refresh();
    // Tickets become chests of kind 0, so the buttons of the other kinds leave the conversion
    // alone. It is delayed, so the observer added below is in place by the time its notice goes
    // out.
    if (_kind == 0) {
        convertTicketsToChests();
    }
    engine::NotificationCenter::getInstance()->addObserver(this, kChangedNotice, [this](engine::Ref*) { refresh(); });
}

void NodeMergeChest::refresh()
{
    setLabelText(_countText, chestCountText(chestCount(_kind)));
    setVisibleIf(_layoutNode, showsButton(_kind));
    if (_timeline) {
        _timeline->gotoFrameAndPause(kRestFrame);
    }
}

void NodeMergeChest::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    if (chestCount(_kind) < 1) {
        if (_parent != nullptr) {
            _parent->addChild(LayerMergeStore::create(), 0, kShopName);
        }
        return;
    }
    const int items = itemsOf(_kind);
    // Room is checked before anything is spent, so a full board leaves the chest unopened. A
    // missing board counts as full. Kind 1, for example, needs 7 free cells.
    if (_board == nullptr || !_board->hasFreeCells(items)) {
        MergeTipsBanner::showTip(getStringById(kBoardFullText));
        LayerMergeEvent* owner = _board != nullptr ? _board->owner() : nullptr;
        MergeStorageButton* storage = owner != nullptr ? owner->storageButton() : nullptr;
        if (LayerGuide::instance != nullptr) {
            LayerGuide::instance->tryShowDbmsStorageCarGuide(storage != nullptr ? storage->layoutNode() : nullptr);
        }
        return;
    }
    playSound("tf_cal_dime");
    {
        // The chest is used up in the same saved step that puts its items on the board: a second
        // tap, a close or a kill can never open it twice.
        engine::UserDefault::Batch batch;
        addChests(-1, _kind);
        _board->spawnRandomItems(items, maxLevelOf(_kind));
    }
    // This must follow addChests: its notice runs refresh, which pauses the timeline on the rest
    // frame and would cut the opening short.
    if (_timeline) {
        _timeline->gotoFrameAndPlay(kRestFrame, kOpenLastFrame, false);
    }
}

void NodeMergeChest::convertTicketsToChests()
{
    if (tickets() < kTicketsPerChest) {
        return;
    }
    // The total is read again when the delay ends, since it may have changed meanwhile. The
    // division rounds down: 37 tickets give 2 chests and leave 7.
    runAction(engine::Sequence::create(engine::DelayTime::create(kConvertDelay), engine::CallFunc::create([this] {
        const int total = tickets();
        const int chests = total / kTicketsPerChest;
        if (chests < 1) {
            return;
        }
        {
            // The tickets become chests in one saved step, before anything flies.
            engine::UserDefault::Batch batch;
            engine::UserDefault::getInstance()->setIntegerForKey(kTicketKey, total - kTicketsPerChest * chests);
            addChests(chests, 0);
        }
        flyConvertedChests(chests);
    }),
                                       nullptr));
}

// Purely a show of the gain, since the chests are saved before it starts. A second copy of the
// kind 0 chest layout, labelled with the number gained, flies to the button.
void NodeMergeChest::flyConvertedChests(int chests)
{
    if (_layoutNode == nullptr) {
        return;
    }
    const std::string file = stringTableEntry(kChestKinds[0].timelineEntry);
    engine::Node* picture = engine::CSLoader::createNode(file);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    picture->runAction(timeline);
    timeline->gotoFrameAndPause(kRestFrame);
    setLabelText(textLabelOf(childByEntries(picture, {kHolderEntry, kInnerEntry})), chestCountText(chests));
    picture->setScale(kConvertStartScale);
    picture->setVisible(false);
    // The start is a point in world space and has to be converted, while kConvertEnd is already in
    // the layout node's own space.
    const engine::Vec2 start = _layoutNode->convertToNodeSpace(isTallScreen() ? kConvertStartTall : kConvertStart);
    picture->setPosition(start);
    _layoutNode->addChild(picture);
    engine::BezierConfig path;
    path.controlPoint_1 = ItemInventory::controlPointLeft(start, kConvertEnd);
    path.controlPoint_2 = ItemInventory::controlPointLeft(start, kConvertEnd);
    path.endPosition = kConvertEnd;
    // After about 0.17 s the hidden picture appears, then moves and shrinks from 1.6 to 0.5 over 1
    // s. The sequence runs on the picture, a child of the layout node, so the closing refresh
    // reaches this node through holding.
    picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(kConvertShowDelay), engine::CallFunc::create([] { playSound("tf_sel_room"); }),
        engine::Show::create(),
        engine::Spawn::create(engine::BezierTo::create(kConvertFlightSeconds, path),
                              engine::ScaleTo::create(kConvertFlightSeconds, kConvertEndScale), nullptr),
        engine::CallFunc::create(holding(this, [](NodeMergeChest* self) { self->refresh(); })),
        engine::RemoveSelf::create(), nullptr));
}
