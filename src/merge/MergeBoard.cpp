/*
 * Runs the merge board as a grid of permanent item nodes over a MergeBoardModel that holds the
 * cell contents. Changes go through the nodes or the model, and saveBoard then rebuilds the
 * owned-item list, writes the save, posts the change notice and recomputes the hints. Static calls
 * work on the live board through `instance`, or on the saved text when no board is open. A
 * one-second timer drives the hint pulses, and chest items are placed and saved before their
 * flight is animated.
 */
#include "merge/MergeBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/GameClock.h"
#include "common/StringTable.h"
#include "common/Utilities.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "common/Sound.h"
#include "hub/LayerGuide.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeCollection.h"
#include "merge/LayerMergeEvent.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeBoardItem.h"
#include "merge/MergeBuildButton.h"
#include "merge/MergeInfoBar.h"
#include "stores/SavedIntList.h"

namespace {

constexpr const char* kPlateKey = "merge_plate";
constexpr const char* kBubblesKey = "merge_bubbles";
constexpr const char* kPlateChangedNotice = "merge_plate_data_change";
constexpr const char* kTickKey = "mergeBoardTick";

constexpr int kMarkerLayoutEntry = 3748;
constexpr int kMarkerLastFrame = 60;
constexpr int kMarkerZOrder = 1;
constexpr int kLandingLayoutEntry = 3750;
constexpr float kLandingEffectSeconds = 1.0f;

// The start board's items are known from the first look.
constexpr int kStartTypes[] = {kMergeFood, kMergeChair, kMergeVacation, kMergeTasty};
const MergeCell kFirstGuideCells[] = {{5, 1}, {6, 1}};
constexpr float kGuidedScale = 0.9999f;

// Hints: after five idle seconds a pair pulses at idle counts 1 and 3 of every five-second cycle.
constexpr float kHintCycleSeconds = 5.0f;
constexpr int kHintPulses = 5;

constexpr float kAddGrowSeconds = 0.3f;
constexpr float kSpawnStepSeconds = 0.1f;
constexpr float kSpawnFirstDelay = 0.33333334f;
constexpr float kSpawnStartScale = 0.2f;
constexpr float kSpawnFlightSeconds = 0.5f;
constexpr float kSpawnFlightScale = 1.3f;
constexpr float kSpawnSettleSeconds = 0.3f;
constexpr int kSpawnFlightZOrder = 1;

} // namespace

std::vector<MergeItemCount> MergeBoard::ownedItems;
const engine::Vec2 MergeBoard::kSpawnStart(531.0f, 115.0f);

// Bends the flight to the right of the straight line. The direction is turned by minus 90 degrees,
// a sideways vector half as long as the path is added to the path, and three fifths of the sum is
// taken from the start. From (0, 0) to (0, 100) the sideways vector is (50, 0) and the control
// point (30, 60).
engine::Vec2 MergeBoard::curveControlPoint(const engine::Vec2& start, const engine::Vec2& end)
{
    const engine::Vec2 d = end - start;
    const float theta = std::atan2(d.y, d.x) - static_cast<float>(M_PI) / 2.0f;
    const float side = d.length() / 2.0f;
    return start + (d + engine::Vec2(side * std::cos(theta), side * std::sin(theta))) * 3.0f / 5.0f;
}

MergeBoard::~MergeBoard()
{
    // Another board may have taken over `instance` by now, and clearing it then would hide that
    // live board from the static calls.
    if (instance == this) {
        instance = nullptr;
    }
}

bool MergeBoard::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Minus one lies outside the grid, so itemAt gives null for it; that is how "nothing selected"
    // is expressed.
    selectedColumn = -1.0f;
    selectedRow = -1.0f;

    const std::string markerFile = stringTableEntry(kMarkerLayoutEntry);
    selectionMarker = engine::CSLoader::createNode(markerFile);
    addChild(selectionMarker, kMarkerZOrder);
    selectionMarker->setVisible(false);
    engine::ActionTimeline* markerTimeline = engine::CSLoader::createTimeline(markerFile);
    selectionMarker->runAction(markerTimeline);
    markerTimeline->gotoFrameAndPlay(0, kMarkerLastFrame, true);

    for (auto& column : cells) {
        // The outer index is the column and the inner one the row, the reverse of the row-by-row
        // order in the saved text.
        column.assign(MergeBoardModel::kRows, nullptr);
    }
    for (int row = 0; row < MergeBoardModel::kRows; ++row) {
        for (int column = 0; column < MergeBoardModel::kColumns; ++column) {
            // Every cell gets its node here, including empty ones, which hold type 0. Later code
            // changes what a node shows instead of creating or removing nodes, so loadBoard and
            // fillNewBoard need this grid to be complete. The vectors hold plain pointers;
            // addChild keeps the nodes alive.
            MergeBoardItem* item = MergeBoardItem::create();
            item->setup(0, 0, engine::Vec2(static_cast<float>(column), static_cast<float>(row)), this);
            item->setPosition(cellPosition(column, row));
            addChild(item);
            cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = item;
        }
    }

    if (!loadBoard()) {
        fillNewBoard();
    }
    // Saved in both cases, since loading may have removed bubble copies whose time ran out. It
    // also fills the owned-item list and the hints for the first time.
    saveBoard();
    MergeBuildButton::finishedItems.clear();
    MergeBuildButton::recollectFinishedItems();

    // Published only after the board is filled and saved, so other screens cannot reach a
    // half-built grid through it.
    instance = this;
    idleSeconds = 0.0f;
    hintBudget = 0;
    dragSoundPlayed = false;
    schedule([this](float dt) { onTimerTick(dt); }, 1.0f, kTickKey);
    return true;
}

// Returns null for a cell outside the grid. Callers rely on this both for an empty selection and
// for a model search that found nothing.
MergeBoardItem* MergeBoard::itemAt(int column, int row) const
{
    if (!MergeBoardModel::inGrid(column, row)) {
        return nullptr;
    }
    return cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void MergeBoard::fillNewBoard()
{
    // The model is filled first, as the nodes only redraw from it in refresh.
    _model.fillNewBoard();
    for (const auto& column : cells) {
        for (MergeBoardItem* item : column) {
            item->refresh();
        }
    }
    for (int type : kStartTypes) {
        LayerMergeCollection::setDiscovered(type, 1, true);
    }
}

bool MergeBoard::loadBoard()
{
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kPlateKey, "");
    // The model has to be loaded before the bubble list is filtered, because the filter looks up
    // the cell under each entry.
    const bool loaded = _model.loadText(text);

    MergeBoardItem::loadBubbles();
    // Read once, so that all entries are judged against the same moment.
    const int now = gameClockSeconds();
    auto& entries = MergeBoardItem::bubblesEndTime;
    // A copy over an empty cell is left over from a damaged save: it has nothing to carry.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const MergeBoardItem::BubbleEntry& entry) {
                                     return _model.at(entry.column, entry.row).item.isEmpty();
                                 }),
                  entries.end());
    // The loop walks a copy, so calls on the items may change the shared list without breaking the
    // iteration.
    const std::vector<MergeBoardItem::BubbleEntry> copies = entries;
    for (const MergeBoardItem::BubbleEntry& entry : copies) {
        MergeBoardItem* item = itemAt(entry.column, entry.row);
        if (MergeBoardItem::hasRunOut(entry, now)) {
            item->clear();
        } else {
            item->setBubble(true, false, MergeBoardItem::kBubbleSeconds);
        }
    }
    MergeBoardItem::dropExpiredBubbles();
    for (const auto& column : cells) {
        for (MergeBoardItem* item : column) {
            item->refresh();
        }
    }
    return loaded;
}

// Call this after every change to the model. The owned-item list is rebuilt from scratch, board
// first and storage second, before listeners are told, so they find both the list and the save up
// to date.
void MergeBoard::saveBoard()
{
    ownedItems.clear();
    _model.appendOwnedItems(ownedItems);
    LayerMergeStorage::appendOwnedItems();
    // Written before the notice, so that whoever answers it reads the board as it now stands.
    engine::UserDefault::getInstance()->setStringForKey(kPlateKey, _model.savedText());
    engine::NotificationCenter::getInstance()->postNotification(kPlateChangedNotice);
    refreshMergeHints();
}

void MergeBoard::clearSaved()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kPlateKey, "");
    store->setStringForKey(kBubblesKey, "");
    MergeBoardItem::bubblesEndTime.clear();
}

namespace {

// The saved board with the flags of its running bubble copies, for when no board is open.
MergeBoardModel savedModel()
{
    MergeBoardModel model;
    model.loadText(engine::UserDefault::getInstance()->getStringForKey(kPlateKey, ""));
    MergeBoardItem::loadBubbles();
    const int now = gameClockSeconds();
    // The flags matter to both callers: findItem passes over bubble copies, and appendOwnedItems
    // does not count them.
    for (const MergeBoardItem::BubbleEntry& entry : MergeBoardItem::bubblesEndTime) {
        if (!MergeBoardItem::hasRunOut(entry, now)) {
            model.at(entry.column, entry.row).bubble = true;
        }
    }
    return model;
}

} // namespace

bool MergeBoard::takeItemOfKind(int type, int level)
{
    // An open board must be changed directly: a change to the saved text alone would be
    // overwritten by that board's next saveBoard.
    if (instance != nullptr) {
        return instance->removeItemOfKind(type, level);
    }
    MergeBoardModel model = savedModel();
    const MergeCell cell = model.findItem(type, level);
    if (!MergeBoardModel::inGrid(cell)) {
        return false;
    }
    model.at(cell).item = {};
    // The text must be written before the recount, because with no open board recountOwnedItems
    // loads the model from that text again.
    engine::UserDefault::getInstance()->setStringForKey(kPlateKey, model.savedText());
    recountOwnedItems();
    return true;
}

void MergeBoard::recountOwnedItems()
{
    ownedItems.clear();
    if (instance != nullptr) {
        instance->_model.appendOwnedItems(ownedItems);
    } else {
        savedModel().appendOwnedItems(ownedItems);
    }
    // The storage contents are loaded first so that its slots can be appended even if the storage
    // screen has not been opened.
    LayerMergeStorage::loadContents();
    LayerMergeStorage::appendOwnedItems();
}

// Reads the saved text rather than the live model, so changes on an open board count here only
// after saveBoard. The text holds type and level pairs row by row: pair 9 is column 2, row 1, and
// its numbers are pieces 18 and 19.
void MergeBoard::collectBuildItems()
{
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kPlateKey, "");
    // A text too short to be a board counts as no save at all.
    if (text.size() < MergeBoardModel::kSavedTextMinLength) {
        return;
    }
    const std::vector<int> pieces = parseIntList(text);
    // A trailing number without a partner is dropped, and pairs beyond the last cell are ignored.
    const std::size_t pairs = std::min<std::size_t>(pieces.size() / 2, MergeBoardModel::kCells);
    for (std::size_t i = 0; i < pairs; ++i) {
        const int column = static_cast<int>(i % MergeBoardModel::kColumns);
        const int row = static_cast<int>(i / MergeBoardModel::kColumns);
        if (MergeBoardItem::bubbleSecondsLeft(column, row) < 1) {
            MergeBuildButton::offerFinishedItem(pieces[2 * i], pieces[2 * i + 1]);
        }
    }
}

// The list is flat: each even index holds an item and the next index its partner. The timer
// depends on that layout, so entries must be added in twos.
void MergeBoard::refreshMergeHints()
{
    mergeHints.clear();
    for (const auto& [item, partner] : _model.mergeHints()) {
        mergeHints.push_back(itemAt(item));
        mergeHints.push_back(itemAt(partner));
    }
}

void MergeBoard::onTimerTick(float /*dt*/)
{
    idleSeconds += 1.0f;
    // The fifth tick only restarts the count and refills the budget. The following ticks bring the
    // count to 1, 2, 3 and 4, and the odd ones pulse a pair.
    if (idleSeconds >= kHintCycleSeconds) {
        idleSeconds = 0.0f;
        hintBudget = kHintPulses;
        return;
    }
    if (hintBudget < 1) {
        return;
    }
    if (static_cast<int>(idleSeconds) % 2 == 1) {
        --hintBudget;
        if (!mergeHints.empty()) {
            const std::size_t k = static_cast<std::size_t>(std::rand()) % mergeHints.size();
            // Rounds the random index down to the start of its pair: 5 becomes 4, so the items at
            // 4 and 5 pulse together.
            const std::size_t first = k - k % 2;
            mergeHints[first]->pulse();
            mergeHints[first + 1]->pulse();
        }
    }
}

void MergeBoard::select(const MergeCell& cell)
{
    selectedColumn = static_cast<float>(cell.column);
    selectedRow = static_cast<float>(cell.row);
}

void MergeBoard::hideSelectionMarker()
{
    selectionMarker->setVisible(false);
}

engine::Node* MergeBoard::popupHolder() const
{
    if (ownerLayer != nullptr) {
        return ownerLayer;
    }
    return getParent();
}

// Brings the marker and info bar in line with the selection. Without a selected cell the marker is
// hidden and the info bar emptied; a selected cell that has lost its item drops the selection. The
// info bar is reached through the owner layer, so a board without an owner updates just the
// marker.
void MergeBoard::refresh()
{
    MergeInfoBar* infoBar = ownerLayer != nullptr ? ownerLayer->infoBar() : nullptr;
    const MergeCell selected = selectedCell();
    MergeBoardItem* item = itemAt(selected);
    if (item == nullptr) {
        selectionMarker->setVisible(false);
        if (infoBar != nullptr) {
            infoBar->setItem(nullptr, -1, -1);
        }
        return;
    }
    if (item->type() == kMergeNoItem) {
        clearSelection();
        selectionMarker->setVisible(false);
        return;
    }
    selectionMarker->setPosition(cellPosition(selected.column, selected.row));
    selectionMarker->setVisible(true);
    if (infoBar != nullptr) {
        infoBar->setItem(item, selected.column, selected.row);
    }
}

bool MergeBoard::addItem(int type, int level)
{
    const MergeCell cell = _model.firstFreeCell();
    MergeBoardItem* item = itemAt(cell);
    // A full board and an invalid type or level are both rejected before anything is touched, so a
    // false result means no change and no save.
    if (item == nullptr || !MergeItemModel::isValid(type, level)) {
        return false;
    }
    item->set(type, level);
    item->setScale(0.0f);
    item->runAction(engine::ScaleTo::create(kAddGrowSeconds, 1.0f));
    saveBoard();
    return true;
}

// The selection is dropped if it pointed at the emptied cell, and the save follows last, so the
// list and hints no longer contain the item.
bool MergeBoard::removeItemOfKind(int type, int level)
{
    const MergeCell cell = _model.findItem(type, level);
    MergeBoardItem* item = itemAt(cell);
    if (item == nullptr) {
        return false;
    }
    item->clear();
    if (selectedCell() == cell) {
        clearSelection();
    }
    saveBoard();
    return true;
}

void MergeBoard::removeItemAt(int column, int row)
{
    // An unusable or already empty cell is ignored without a save or a notice.
    if (!isUsableCell(column, row) || _model.at(column, row).item.isEmpty()) {
        return;
    }
    itemAt(column, row)->clear();
    if (selectedCell() == MergeCell{column, row}) {
        clearSelection();
    }
    saveBoard();
}

bool MergeBoard::spawnRandomItems(int count, int maxLevel)
{
    // All or nothing: the room is checked before the model places anything, so a chest is not
    // partly emptied onto the board.
    if (!_model.hasFreeCells(count)) {
        return false;
    }
    const std::vector<MergeCell> placed =
        _model.spawnRandomItems(count, std::max(maxLevel, 1), LayerMergeBuild::typesInPlay());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        MergeBoardItem* item = itemAt(placed[i]);
        item->refresh();
        item->setScale(kSpawnStartScale);
        // Hidden until its own turn in the animation. The raised z order keeps it above the
        // resting items while it flies.
        item->setVisible(false);
        item->setLocalZOrder(kSpawnFlightZOrder);
        LayerMergeCollection::setDiscovered(item->type(), item->level(), true);
        // One save covers the whole batch. It comes at the last item, when all nodes are
        // refreshed, and before that item's flight starts.
        if (i + 1 == placed.size()) {
            saveBoard();
        }
        animateSpawn(item, static_cast<int>(placed.size() - i));
    }
    MergeBuildButton::recollectFinishedItems();
    return !placed.empty();
}

// Only the node is animated; the model already has the item in its cell. The delay shrinks with
// the placing order, so the last one placed leaves first: for three items the waits are about
// 0.53, 0.43 and 0.33 seconds.
void MergeBoard::animateSpawn(MergeBoardItem* item, int remaining)
{
    const engine::Vec2 target = item->homePosition();
    // A node is reused for whatever its cell holds, so actions left from earlier would compete
    // with the flight for its position and scale.
    item->stopAllActions();
    item->setPosition(kSpawnStart);
    engine::BezierConfig path;
    path.controlPoint_1 = curveControlPoint(kSpawnStart, target);
    // Using one point for both controls makes the cubic curve bulge to a single side.
    path.controlPoint_2 = path.controlPoint_1;
    path.endPosition = target;
    const float delay = static_cast<float>(remaining - 1) * kSpawnStepSeconds + kSpawnFirstDelay;
    item->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::CallFunc::create([] { playSound("tf_bus_bake"); }),
        engine::Spawn::create(engine::BezierTo::create(kSpawnFlightSeconds, path),
                              engine::EaseSineInOut::create(engine::ScaleTo::create(kSpawnFlightSeconds, kSpawnFlightScale)),
                              nullptr),
        engine::ScaleTo::create(kSpawnSettleSeconds, 1.0f),
        engine::CallFunc::create([item] {
            // Back to the resting layer once landed. The landing effect is a child of the item and
            // removes itself after one second.
            item->setLocalZOrder(0);
            engine::Node* landing = engine::CSLoader::createNode(stringTableEntry(kLandingLayoutEntry));
            item->addChild(landing);
            landing->runAction(engine::Sequence::create(engine::DelayTime::create(kLandingEffectSeconds),
                                                        engine::RemoveSelf::create(), nullptr));
        }),
        nullptr));
}

// The copy starts with a fresh 60 seconds. Unlike addItem, this method has no saveBoard call of
// its own.
MergeBoardItem* MergeBoard::addBubbleCopy(int type, int level)
{
    const MergeCell cell = _model.bubbleCopyCell();
    MergeBoardItem* item = itemAt(cell);
    if (item == nullptr) {
        return nullptr;
    }
    item->set(type, level);
    item->setBubble(true, true, MergeBoardItem::kBubbleSeconds);
    return item;
}

// Points the guide at two neighbours, columns 5 and 6 of row 1. Both are inside the grid, so the
// nodes exist once init has run. The scale is changed only if the guide accepted the pair.
void MergeBoard::showFirstGuide()
{
    MergeBoardItem* first = itemAt(kFirstGuideCells[0]);
    MergeBoardItem* second = itemAt(kFirstGuideCells[1]);
    if (LayerGuide::instance != nullptr && LayerGuide::instance->tryShowInformationGuide(first, second)) {
        first->setScale(kGuidedScale);
        second->setScale(kGuidedScale);
    }
}
