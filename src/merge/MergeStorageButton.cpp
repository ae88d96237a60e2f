/*
 * Handles taps on the storage button and items dragged over it or dropped on it. attachToLayout
 * has to come first: it keeps the layout node that defines the drop area and creates the hover
 * timeline. During a drag, onItemHover picks the frames for room or for full by asking
 * LayerMergeStorage. onItemDrop ends the drag by storing the item or showing a tip, then puts the
 * timeline back to frame 0.
 */
#include "merge/MergeStorageButton.h"

#include <cmath>

#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/layout/CSLoader.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeTipsBanner.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kTimelineEntry = 3742;
constexpr int kButtonEntry = 3743;
constexpr const char* kButtonName = "ItemButtonStorage";
constexpr const char* kPopupName = "LayerMergeStorage";
constexpr int kRoomFirstFrame = 1;
constexpr int kRoomLastFrame = 120;
constexpr int kFullFirstFrame = 125;
constexpr int kFullLastFrame = 141;
constexpr int kStorageFullText = 424;

// Both ends count as inside. Frame 0, the resting frame, lies outside both hover ranges, so the
// first hover starts an animation.
bool frameWithin(const engine::ActionTimeline* timeline, int first, int last)
{
    const int frame = timeline->getCurrentFrame();
    return frame >= first && frame <= last;
}

} // namespace

MergeStorageButton::~MergeStorageButton() = default;

void MergeStorageButton::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    _parent = parent;
    if (layoutNode != nullptr) {
        _hoverTimeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
        layoutNode->runAction(_hoverTimeline.get());
        _hoverTimeline->gotoFrameAndPause(0);
    }
    if (parent != nullptr) {
        parent->addChild(this, 0, kButtonName);
    }
    _button = bindLayoutButtonTouch(childByEntry(layoutNode, kButtonEntry), this);
}

void MergeStorageButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (buttonTouchReleased(sender, type) && _parent != nullptr) {
        _parent->addChild(LayerMergeStorage::create(), 0, kPopupName);
    }
}

bool MergeStorageButton::isWithinReach(const engine::Vec2& worldPoint) const
{
    if (_layoutNode == nullptr) {
        return false;
    }
    // The reach is a square around the layout node's origin, measured in that node's own space: a
    // local point (70, -30) is inside, (71, 0) is not.
    const engine::Vec2 local = _layoutNode->convertToNodeSpace(worldPoint);
    return std::fabs(local.x) <= kDropReach && std::fabs(local.y) <= kDropReach;
}

void MergeStorageButton::onItemHover(const engine::Vec2& worldPoint)
{
    if (!_hoverTimeline) {
        return;
    }
    if (!isWithinReach(worldPoint)) {
        // Leaving the area resets to frame 0, so coming back starts the animation from its
        // beginning.
        _hoverTimeline->gotoFrameAndPause(0);
        return;
    }
    if (LayerMergeStorage::hasFreeSlot()) {
        // Hover calls repeat while the item moves; restarting on each one would hold the loop near
        // its first frame.
        if (!frameWithin(_hoverTimeline.get(), kRoomFirstFrame, kRoomLastFrame)) {
            _hoverTimeline->gotoFrameAndPlay(kRoomFirstFrame, kRoomLastFrame, true);
        }
    } else if (!frameWithin(_hoverTimeline.get(), kFullFirstFrame, kFullLastFrame)) {
        // Played once, without a loop. While the current frame is still in 125..141, further hover
        // calls leave it alone.
        _hoverTimeline->gotoFrameAndPlay(kFullFirstFrame, kFullLastFrame, false);
    }
}

bool MergeStorageButton::onItemDrop(const engine::Vec2& worldPoint, int type, int level)
{
    bool stored = false;
    if (isWithinReach(worldPoint)) {
        if (LayerMergeStorage::hasFreeSlot()) {
            // The result comes from addItem, so a refused item counts as not stored even when a
            // slot was free.
            stored = LayerMergeStorage::addItem(type, level);
        } else {
            MergeTipsBanner::showTip(getStringById(kStorageFullText));
        }
    }
    if (_hoverTimeline) {
        // Runs for a miss, a full storage and a success alike, so no hover animation outlasts the
        // drag.
        _hoverTimeline->gotoFrameAndPause(0);
    }
    return stored;
}
