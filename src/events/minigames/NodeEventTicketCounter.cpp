/*
 * Counts the tickets won in a level and animates them into the HUD. flyTickets() raises the count
 * first and then sends a ticket and a particle trail along one curve; the label is rewritten from
 * the count only after the landing. The count lives behind levelCount(), so the subclass owns the
 * storage.
 */
#include "events/minigames/NodeEventTicketCounter.h"

#include <string>

#include "common/EffectUtilities.h"
#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr const char* kTrailFile = "table/sing_queue.plist";
constexpr int kLandingTo = 40;
constexpr float kLabelDelay = 1.0f / 3.0f;

} // namespace

void NodeEventTicketCounter::attachCounter(engine::Node* layoutNode, engine::Node* holder, const Setup& setup)
{
    _setup = setup;
    _layoutNode = layoutNode;
    setVisibleIf(_layoutNode, eventRunning());
    _timeline = playLayoutTimeline(_layoutNode, setup.timelineEntry, 0, 0, false);
    addToHolder(holder, this);
    _label = textLabelOf(_layoutNode);
    // The count outlives the counter object, so a new level has to clear it before the label is
    // first written.
    levelCount() = 0;
    refresh();
}

void NodeEventTicketCounter::refresh()
{
    setLabelText(_label, "x" + std::to_string(levelCount()));
}

void NodeEventTicketCounter::updateVisibility()
{
    setVisibleIf(_layoutNode, eventRunning());
}

void NodeEventTicketCounter::flyTickets(const engine::Vec2& worldPoint, int n)
{
    // Added ahead of the layout check, so tickets count even when there is nothing to animate. The
    // sum is capped instead of overflowing.
    levelCount() = saturatingAdd(levelCount(), n);
    if (_layoutNode == nullptr) {
        return;
    }
    // The ticket and its trail are children of the layout node, so the path is in its coordinates
    // and ends at its origin.
    const engine::Vec2 start = _layoutNode->convertToNodeSpace(worldPoint);
    const engine::Vec2 end(0.0f, 0.0f);
    engine::BezierConfig path;
    path.endPosition = end;
    path.controlPoint_1 = ItemInventory::controlPointRight(start, end);
    path.controlPoint_2 = path.controlPoint_1;

    engine::ParticleSystemQuad* trail = addParticleEffect(_layoutNode, kTrailFile, start, engine::Vec2(0.5f, 0.5f), 1.0f);
    if (trail != nullptr) {
        trail->runAction(engine::Sequence::create(engine::BezierTo::create(_setup.flightSeconds, path),
                                                  engine::RemoveSelf::create(), nullptr));
    }
    engine::Node* ticket = engine::CSLoader::createNode(stringTableEntry(_setup.ticketLayoutEntry));
    _layoutNode->addChild(ticket);
    ticket->setPosition(start);
    // The ticket lives in the HUD's layout, the counter in its holder: the landing holds both.
    engine::RefPtr<NodeEventTicketCounter> self(this);
    // The ticket carries the whole sequence, so it is hidden on arrival but removed only after the
    // label is updated. refresh() reads the count of that moment: from 2, flights of 3 and 4
    // started together show x9 at the first landing.
    ticket->runAction(engine::Sequence::create(
        engine::BezierTo::create(_setup.flightSeconds, path), engine::Hide::create(),
        engine::CallFunc::create([self] { playRange(self->_timeline.get(), 0, kLandingTo, false); }),
        engine::DelayTime::create(kLabelDelay), engine::CallFunc::create([self] { self->refresh(); }),
        engine::RemoveSelf::create(), nullptr));
}
