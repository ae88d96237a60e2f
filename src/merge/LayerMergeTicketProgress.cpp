/*
 * Shows how a win's tickets move the player towards the next chest. During init the row first
 * displays the stored total, then adds the level's tickets to it, and finally animates the bar and
 * its marker from the old share to the new one. The badge and the "n/15" text keep the old total
 * until the bar's action sequence ends and calls showTickets with the new one.
 */
#include "merge/LayerMergeTicketProgress.h"

#include <string>

#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "merge/NodeMergeChest.h"
#include "merge/NodeMergeTicketCounter.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3513;
constexpr int kTimelineLastFrame = 275;
constexpr int kContentEntry = 692;
constexpr int kTitleEntry = 340;
constexpr int kTitleText = 389;
constexpr int kTicketTextEntry = 342;
constexpr int kBarEntry = 344;
constexpr int kBadgeEntry = 346;
constexpr int kMarkerHolderEntry = 349;
constexpr int kMarkerEntry = 350;
constexpr float kBarDelay = 0.78333336f;
constexpr float kBarSeconds = 1.0f;

// Only the remainder towards the next chest counts: 17 tickets leave 2 of 15, about 13.3 percent,
// and exactly 15 give 0 rather than 100.
float percentOf(int tickets)
{
    return static_cast<float>(tickets % NodeMergeChest::kTicketsPerChest) /
           static_cast<float>(NodeMergeChest::kTicketsPerChest) * 100.0f;
}

// Maps a percentage to the marker's x along the bar, so 50 percent of the 222 wide bar is x 111.
float markerX(float percent)
{
    return percent / 100.0f * LayerMergeTicketProgress::kBarWidth;
}

} // namespace

LayerMergeTicketProgress::~LayerMergeTicketProgress() = default;

bool LayerMergeTicketProgress::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const std::string file = stringTableEntry(kLayoutEntry);
    _root = engine::CSLoader::createNode(file);
    addChild(_root);
    _timeline = engine::CSLoader::createTimeline(file);
    _root->runAction(_timeline.get());
    // The last argument turns looping off, so the row's entrance plays once.
    _timeline->gotoFrameAndPlay(0, kTimelineLastFrame, false);

    engine::Node* content = childByEntry(_root, kContentEntry);
    _titleText = childByEntry<engine::ui::Text*>(content, kTitleEntry);
    setLabelTextById(_titleText, kTitleText);
    _ticketText = childByEntry<engine::ui::Text*>(content, kTicketTextEntry);
    _bar = childByEntry<engine::ui::LoadingBar*>(content, kBarEntry);
    _chestBadge = childByEntry(content, kBadgeEntry);
    _chestBadgeText = textLabelOf(_chestBadge);
    _barMarker = childByEntries(content, {kMarkerHolderEntry, kMarkerEntry});

    // The old total must be read and shown before addTickets runs, because it is the starting
    // point of the animation.
    const int before = NodeMergeChest::tickets();
    showTickets(before);
    _startPercent = percentOf(before);
    _displayedPercent = _startPercent;
    if (_bar != nullptr) {
        _bar->setPercent(_startPercent);
    }
    if (_barMarker != nullptr) {
        _barMarker->setPositionX(markerX(_startPercent));
    }

    NodeMergeChest::addTickets(NodeMergeTicketCounter::count);
    // The level's tickets are saved once: a second row built for the same win adds nothing.
    NodeMergeTicketCounter::count = 0;
    // Read back from the store rather than summed here, so the target matches what was really
    // saved.
    _ticketsAfter = NodeMergeChest::tickets();
    _targetPercent = percentOf(_ticketsAfter);
    animateBar();
    return true;
}

void LayerMergeTicketProgress::showTickets(int tickets)
{
    // Full sets of 15 in the total count as chests on top of those of kind 0 already held: 32
    // tickets and 1 held chest give a badge of 3 and the text "2/15".
    const int chests = tickets / NodeMergeChest::kTicketsPerChest + NodeMergeChest::chestCount(0);
    setVisibleIf(_chestBadge, chests > 0);
    setLabelText(_chestBadgeText, std::to_string(chests));
    setLabelText(_ticketText, std::to_string(tickets % NodeMergeChest::kTicketsPerChest) + "/" +
                                  std::to_string(NodeMergeChest::kTicketsPerChest));
}

// Moves the marker and the bar as two separate sequences with equal delays and durations, which
// keeps them side by side. Each is skipped if its node was not found in the layout.
void LayerMergeTicketProgress::animateBar()
{
    const float p0 = _startPercent;
    const float p1 = _targetPercent;
    if (p0 == p1) {
        return;
    }
    const int after = _ticketsAfter;
    // The total is captured by value, and the callback is appended to the bar's sequence only, so
    // the texts change once, after the bar has arrived.
    auto showAfter = engine::CallFunc::create([this, after] { showTickets(after); });
    if (p0 < p1) {
        if (_barMarker != nullptr) {
            _barMarker->runAction(engine::Sequence::create(
                engine::DelayTime::create(kBarDelay),
                engine::MoveTo::create(kBarSeconds, engine::Vec2(markerX(p1), _barMarker->getPositionY())), nullptr));
        }
        if (_bar != nullptr) {
            _bar->runAction(engine::Sequence::create(engine::DelayTime::create(kBarDelay),
                                                     engine::ProgressTo::create(kBarSeconds, p1), showAfter, nullptr));
        }
        return;
    }
    // Past a full bar: to the end, back to the start, on to the new share.
    const float toEnd = (100.0f - p0) / 100.0f;
    // In this branch a full bar width takes one second, so each part lasts as long as its share.
    // Going from 12 to 20 tickets means 80 to 33.3 percent: 0.2 seconds to the end, then about
    // 0.33 seconds from the start.
    const float fromStart = p1 / 100.0f;
    if (_barMarker != nullptr) {
        const float y = _barMarker->getPositionY();
        _barMarker->runAction(engine::Sequence::create(
            engine::DelayTime::create(kBarDelay), engine::MoveTo::create(toEnd, engine::Vec2(kBarWidth, y)),
            engine::Place::create(engine::Vec2(0.0f, y)), engine::MoveTo::create(fromStart, engine::Vec2(markerX(p1), y)),
            nullptr));
    }
    if (_bar != nullptr) {
        _bar->runAction(engine::Sequence::create(
            engine::DelayTime::create(kBarDelay), engine::ProgressTo::create(toEnd, 100.0f),
            engine::CallFunc::create([this] { _bar->setPercent(0.0f); }), engine::ProgressTo::create(fromStart, p1),
            showAfter, nullptr));
    }
}
