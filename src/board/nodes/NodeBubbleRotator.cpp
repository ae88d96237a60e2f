/*
 * Shows a rotator cell and turns its pieces, with a table deciding which of them are in view. init
 * finds the arms, ring parts and hubs in the loaded look and records where the ring slots lie.
 * refreshParts packs the neighbour flags into bits and applies the row piecesFor finds for them.
 * rotate shifts ringParts by one slot, so that array tells which part stands where now, while the
 * recorded slot places stay fixed. The overlay lives apart from this: checkNeighbour makes it,
 * update moves it, and cleanup or the destructor takes it away.
 */
#include "board/nodes/NodeBubbleRotator.h"

#include "board/nodes/CellStrings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"

namespace {

// String-table entries.
constexpr int kRotatorLook = 2952;
// The arm, ring and hub entries are used with an index, one lookup for each numbered child of the
// look.
constexpr int kArmName = 88;
constexpr int kRingName = 2955;
constexpr int kHubName = 2956;
constexpr int kOverlayLook = 2957;

// Shared by the hub's turn and the ring's turn and move, so they end together.
constexpr float kTurnSeconds = 0.33f;
constexpr int kTurnDegrees = 60;

// Sets the bits first..last, both ends included: slotRange(1, 2) is binary 110, so 6. With last
// below first the result is 0. A slot must stay below 32 to fit the word.
constexpr std::uint32_t slotRange(int first, int last)
{
    std::uint32_t bits = 0;
    for (int slot = first; slot <= last; ++slot) {
        bits |= 1u << slot;
    }
    return bits;
}

// arms({0, 4}) gives 1 + 16 = 17. The shift works in unsigned int, hence the cast back to 16 bits.
constexpr std::uint16_t arms(std::initializer_list<int> pieces)
{
    std::uint16_t bits = 0;
    for (int piece : pieces) {
        bits = static_cast<std::uint16_t>(bits | (1u << piece));
    }
    return bits;
}

using N = NodeBubbleRotator::Neighbour;
// Lies outside the hub indices 0..2, so piecesFor can tell it from a fixed hub.
constexpr int kHubByDirection = -1;

struct PiecesRow {
    // Compared as a whole, not bit by bit: Left together with Right needs a row of its own and
    // does not fall back to the row of Left.
    std::uint8_t neighbours;
    std::uint16_t arms;
    std::uint32_t slotsAnticlockwise; // direction -1
    std::uint32_t slotsClockwise;     // direction +1
    int hub;                          // 2, or by direction
};

constexpr std::uint32_t kAllSlots = slotRange(0, 17);

// Where rotators stand side by side their looks merge: each shows the pieces of this table.
constexpr PiecesRow kPieces[] = {
    {0, arms({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), kAllSlots, kAllSlots, kHubByDirection},
    {N::Left, arms({0, 1, 2, 3, 4}), slotRange(1, 11), slotRange(0, 10), kHubByDirection},
    {N::Right, arms({0, 4, 5, 6, 7}), slotRange(10, 17) | slotRange(0, 2), slotRange(9, 17) | slotRange(0, 1),
     kHubByDirection},
    {N::Left | N::Right, arms({0, 4}), slotRange(1, 2) | slotRange(10, 11), slotRange(0, 1) | slotRange(9, 10), 2},
    {N::PrevLeft, arms({2, 3, 4, 5, 8, 10}), slotRange(4, 14), slotRange(3, 13), kHubByDirection},
    {N::Left | N::PrevLeft, arms({2, 3, 4, 8}), slotRange(4, 11), slotRange(3, 10), kHubByDirection},
    {N::Right | N::PrevLeft, arms({4, 5, 10}), slotRange(10, 14), slotRange(9, 13), kHubByDirection},
    {N::PrevRight, arms({3, 4, 5, 6, 9, 11}), slotRange(7, 17), slotRange(6, 16), kHubByDirection},
    {N::Left | N::PrevRight, arms({3, 4, 9}), slotRange(7, 11), slotRange(6, 10), kHubByDirection},
    {N::Right | N::PrevRight, arms({4, 5, 6, 11}), slotRange(10, 17), slotRange(9, 16), kHubByDirection},
    {N::PrevLeft | N::PrevRight, arms({3, 4, 5, 9, 10}), slotRange(7, 14), slotRange(6, 13), kHubByDirection},
    {N::Left | N::PrevLeft | N::PrevRight, arms({3, 4, 9}), slotRange(7, 11), slotRange(6, 10), kHubByDirection},
    {N::Right | N::PrevLeft | N::PrevRight, arms({4, 5, 10}), slotRange(10, 14), slotRange(9, 13), kHubByDirection},
    {N::NextLeft, arms({0, 1, 2, 7, 9, 11}), slotRange(16, 17) | slotRange(0, 8), slotRange(15, 17) | slotRange(0, 7),
     kHubByDirection},
    {N::Left | N::NextLeft, arms({0, 1, 2, 9}), slotRange(1, 8), slotRange(0, 7), kHubByDirection},
    {N::Right | N::NextLeft, arms({0, 7, 11}), slotRange(16, 17) | slotRange(0, 2), slotRange(15, 17) | slotRange(0, 1),
     kHubByDirection},
    {N::PrevLeft | N::NextLeft, arms({2, 8, 9}), slotRange(4, 8), slotRange(3, 7), kHubByDirection},
    {N::Left | N::PrevLeft | N::NextLeft, arms({2, 8, 9}), slotRange(4, 8), slotRange(3, 7), kHubByDirection},
    {N::PrevRight | N::NextLeft, arms({9, 11}), slotRange(7, 8) | slotRange(16, 17), slotRange(6, 7) | slotRange(15, 16),
     2},
    {N::NextRight, arms({0, 1, 6, 7, 8, 10}), slotRange(13, 17) | slotRange(0, 5), slotRange(12, 17) | slotRange(0, 4),
     kHubByDirection},
    {N::Left | N::NextRight, arms({0, 1, 8}), slotRange(1, 5), slotRange(0, 4), kHubByDirection},
    // The one row whose clockwise slots are not the others' moved back by one: slot 0 hidden,
    // slot 2 shown. Kept as the looks were drawn.
    {N::Right | N::NextRight, arms({0, 6, 7, 10}), slotRange(13, 17) | slotRange(0, 2),
     slotRange(12, 17) | slotRange(1, 2), kHubByDirection},
    {N::PrevLeft | N::NextRight, arms({8, 10}), slotRange(4, 5) | slotRange(13, 14), slotRange(3, 4) | slotRange(12, 13),
     2},
    {N::PrevRight | N::NextRight, arms({6, 10, 11}), slotRange(13, 17), slotRange(12, 16), kHubByDirection},
    {N::Right | N::PrevRight | N::NextRight, arms({6, 10, 11}), slotRange(13, 17), slotRange(12, 16), kHubByDirection},
    {N::NextLeft | N::NextRight, arms({0, 1, 7, 8, 11}), slotRange(16, 17) | slotRange(0, 5),
     slotRange(15, 17) | slotRange(0, 4), kHubByDirection},
    {N::Left | N::NextLeft | N::NextRight, arms({0, 1, 8}), slotRange(1, 5), slotRange(0, 4), kHubByDirection},
    {N::Right | N::NextLeft | N::NextRight, arms({0, 7, 11}), slotRange(16, 17) | slotRange(0, 2),
     slotRange(15, 17) | slotRange(0, 1), kHubByDirection},
};

} // namespace

// Left and NextRight give 1 + 32 = 33, whose row shows arms 0, 1 and 8. With direction 1 it adds
// slots 0..4 and hub 1, with -1 slots 1..5 and hub 0.
NodeBubbleRotator::Pieces NodeBubbleRotator::piecesFor(std::uint8_t neighbours, int direction)
{
    const int hubOfDirection = direction == 1 ? 1 : 0;
    for (const PiecesRow& row : kPieces) {
        if (row.neighbours == neighbours) {
            return {row.arms, direction == 1 ? row.slotsClockwise : row.slotsAnticlockwise,
                    row.hub == kHubByDirection ? hubOfDirection : row.hub};
        }
    }
    // Six rotator neighbours give 63, which has no row: the zero bits make refreshParts hide the
    // arms and the ring.
    return {0, 0, hubOfDirection};
}

NodeBubbleRotator::~NodeBubbleRotator()
{
    // The overlay is a child of a board layer, not of this node, so it does not leave the layer
    // along with the rotator. Under a parent that is not running it is left in place.
    if (overlay && overlay->getParent() != nullptr && overlay->getParent()->isRunning()) {
        overlay->removeFromParent();
    }
}

bool NodeBubbleRotator::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleRotator;
    // The lookups below go through content without a check, so the look has to be bound first.
    setContentLayout(CellStrings::entry(kRotatorLook), true, 0);
    for (int i = 0; i < kArmPieces; ++i) {
        armPieces[i] = content->getChildByName(CellStrings::indexed(kArmName, i));
    }
    for (int i = 0; i < kRingSlots; ++i) {
        engine::Node* part = content->getChildByName(CellStrings::indexed(kRingName, i));
        ringParts[i] = part;
        // A child the look lacks leaves a null entry, which the later loops step over.
        if (part != nullptr) {
            // Measured once, before a turn has moved a part. rotate aims at these values and not
            // at where a part happens to stand, so repeated turns add up no error. The cast drops
            // fractions of a degree.
            ringSlotRotations[i] = static_cast<int>(part->getRotationSkewX());
            ringSlotPositions[i] = part->getPosition();
        }
    }
    for (int i = 0; i < kHubs; ++i) {
        hubs[i] = content->getChildByName(CellStrings::indexed(kHubName, i));
    }
    overlay.reset();
    angle = 0;
    return true;
}

void NodeBubbleRotator::update(float dt)
{
    // Position alone is followed here; checkNeighbour copies the scale once, when it makes the
    // overlay.
    if (overlay) {
        overlay->setPosition(getPosition());
    }
}

void NodeBubbleRotator::cleanup()
{
    // The overlay is the rotator's look on the board: it goes with the rotator.
    dropLook(overlay);
    NodeBubble::cleanup();
}

void NodeBubbleRotator::refreshParts(bool left, bool right, bool prevLeft, bool prevRight, bool nextLeft,
                                     bool nextRight)
{
    NodeBubble::refresh();
    const auto neighbours = static_cast<std::uint8_t>((left ? Left : 0) | (right ? Right : 0) |
                                                      (prevLeft ? PrevLeft : 0) | (prevRight ? PrevRight : 0) |
                                                      (nextLeft ? NextLeft : 0) | (nextRight ? NextRight : 0));
    const Pieces pieces = piecesFor(neighbours, direction);
    for (int i = 0; i < kArmPieces; ++i) {
        if (armPieces[i]) {
            armPieces[i]->setVisible((pieces.arms >> i) & 1u);
        }
    }
    // The bits speak of slots, not of parts: after a turn ringParts[i] is the part that moved into
    // slot i.
    for (int i = 0; i < kRingSlots; ++i) {
        if (ringParts[i]) {
            ringParts[i]->setVisible((pieces.slots >> i) & 1u);
        }
    }
    for (int i = 0; i < kHubs; ++i) {
        if (hubs[i]) {
            hubs[i]->setVisible(i == pieces.hub);
        }
    }
}

void NodeBubbleRotator::checkNeighbour(engine::Node* layer)
{
    // A null layer leaves the overlay unset, so a later call can still make it. Once it exists,
    // further calls change nothing, even with another layer.
    if (overlay || layer == nullptr) {
        return;
    }
    overlay = engine::CSLoader::createNode(CellStrings::entry(kOverlayLook));
    layer->addChild(overlay.get());
    overlay->setScale(getScaleX(), getScaleY());
    overlay->setPosition(getPosition());
}

void NodeBubbleRotator::rotate()
{
    // The remainder keeps the dividend's sign: a rotator turning back runs 0, -60, ..., -300, 0.
    angle = (angle + kTurnDegrees * direction) % 360;
    // Hidden hubs turn too, so whichever one refreshParts shows next stands at the current angle.
    for (engine::RefPtr<engine::Node>& hub : hubs) {
        if (hub) {
            hub->runAction(engine::RotateTo::create(kTurnSeconds, static_cast<float>(angle)));
        }
    }
    std::array<bool, kRingSlots> wasVisible{};
    for (int i = 0; i < kRingSlots; ++i) {
        wasVisible[i] = ringParts[i] && ringParts[i]->isVisible();
    }
    // The shift reads from a copy. Done in place with direction 1, slot 0 would already hold the
    // part of slot 17 when slot 1 came to take its old one.
    const std::array<engine::RefPtr<engine::Node>, kRingSlots> before = ringParts;
    std::array<bool, kRingSlots> visibleOfPart{};
    for (int i = 0; i < kRingSlots; ++i) {
        // The part comes from the slot one step against the direction. With direction 1, slot 0
        // gives -1, then -1 + 18 = 17; with -1, slot 17 gives 18, which wraps to 0.
        const int from = ((i - direction) % kRingSlots + kRingSlots) % kRingSlots;
        ringParts[i] = before[from];
        visibleOfPart[i] = wasVisible[from];
    }
    for (int i = 0; i < kRingSlots; ++i) {
        engine::Node* part = ringParts[i].get();
        if (part == nullptr) {
            continue;
        }
        // Visibility travels with the part: slots 0..4 shown before a turn with direction 1 are
        // slots 1..5 after it, until refreshParts applies the table again.
        const bool visible = visibleOfPart[i];
        // The part keeps the visibility it had before the turn, even over a refreshParts that
        // ran in between: the visibility call runs when the spawn starts.
        part->runAction(engine::Spawn::create(
            engine::RotateTo::create(kTurnSeconds, static_cast<float>(ringSlotRotations[i])),
            engine::MoveTo::create(kTurnSeconds, ringSlotPositions[i]),
            engine::CallFunc::create([part, visible] { part->setVisible(visible); }), nullptr));
    }
}
