/*
 * Counts the tickets collected in a level and animates them to the HUD. Both forms of flyTickets
 * add to the shared static count at once, while the label catches up when a ticket lands.
 * attachToLayout sets the count to 0, so it must run before the level's first tickets are added.
 */
#include "merge/NodeMergeTicketCounter.h"

#include <string>

#include "common/NodeUtilities.h"
#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/ParticleSystem.h"
#include "merge/LayerMergeEvent.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kCounterTimelineEntry = 3512;
constexpr int kTicketLayoutEntry = 3511;
constexpr const char* kTrailParticles = "table/sing_queue.plist";
constexpr float kFlightSeconds = 1.0f;
constexpr int kBumpLastFrame = 40;
constexpr float kRefreshDelay = 0.33333334f;

// Both control points are the same, so the curve bends towards a single point on its way to the
// end.
engine::BezierConfig pathTo(const engine::Vec2& start, const engine::Vec2& end)
{
    engine::BezierConfig path;
    path.controlPoint_1 = ItemInventory::controlPointRight(start, end);
    path.controlPoint_2 = ItemInventory::controlPointRight(start, end);
    path.endPosition = end;
    return path;
}

} // namespace

NodeMergeTicketCounter::~NodeMergeTicketCounter() = default;

void NodeMergeTicketCounter::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    _layoutNode = layoutNode;
    _holder = holder;
    if (layoutNode != nullptr) {
        layoutNode->setVisible(LayerMergeEvent::seasonSecondsLeft() > 0);
        _timeline = engine::CSLoader::createTimeline(stringTableEntry(kCounterTimelineEntry));
        layoutNode->runAction(_timeline.get());
        _timeline->gotoFrameAndPause(0);
        _countText = textLabelOf(layoutNode);
    }
    if (holder != nullptr) {
        holder->addChild(this);
    }
    // The count is static and outlives the counter of the level before, so it is cleared here.
    count = 0;
    refresh();
}

void NodeMergeTicketCounter::refresh()
{
    setLabelText(_countText, "x" + std::to_string(count));
}

void NodeMergeTicketCounter::updateVisibility()
{
    setVisibleIf(_layoutNode, LayerMergeEvent::seasonSecondsLeft() >= 1);
}

void NodeMergeTicketCounter::flyTickets(NodeMergeTicketCounter* counter, int n, float x, float y)
{
    // This branch adds n itself and the other leaves it to the member function, so tickets count
    // once either way.
    if (counter == nullptr) {
        count = saturatingAdd(count, n);
        return;
    }
    counter->flyTickets(engine::Vec2(x, y), n);
}

void NodeMergeTicketCounter::flyTickets(const engine::Vec2& worldPoint, int n)
{
    // Added before the layout check, so tickets still count when there is nothing to fly to.
    count = saturatingAdd(count, n);
    if (_layoutNode == nullptr) {
        return;
    }
    // The flight runs in the layout node's own space, and its target is that node's origin.
    const engine::Vec2 start = _layoutNode->convertToNodeSpace(worldPoint);
    const engine::Vec2 origin = engine::Vec2::ZERO;

    // The trail takes the same path in the same time as the ticket; if it cannot be created, the
    // ticket flies alone.
    if (engine::ParticleSystemQuad* trail =
            addParticleEffect(_layoutNode, kTrailParticles, start, engine::Vec2::ANCHOR_MIDDLE, 1.0f)) {
        trail->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, pathTo(start, origin)),
                                                  engine::RemoveSelf::create(), nullptr));
    }
    engine::Node* ticket = engine::CSLoader::createNode(stringTableEntry(kTicketLayoutEntry));
    ticket->setPosition(start);
    _layoutNode->addChild(ticket);
    // The callback holds its own reference to the timeline, so the bump does not depend on this
    // counter still being there.
    engine::RefPtr<engine::ActionTimeline> bump = _timeline;
    // The ticket hides after 1 s, the bump starts, and the label changes a third of a second
    // later. refresh prints the running total: with flights of 1 and 2 under way from 4, the first
    // landing already shows x7.
    ticket->runAction(engine::Sequence::create(
        engine::BezierTo::create(kFlightSeconds, pathTo(start, origin)), engine::Hide::create(),
        engine::CallFunc::create([bump] {
            if (bump) {
                bump->gotoFrameAndPlay(0, kBumpLastFrame, false);
            }
        }),
        engine::DelayTime::create(kRefreshDelay),
        engine::CallFunc::create(holding(this, [](NodeMergeTicketCounter* self) { self->refresh(); })),
        engine::RemoveSelf::create(), nullptr));
}
