// The rotator's merged looks for each combination of rotator neighbours, its turns and overlay.

#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleRotator.h"

namespace {

class Rotator : public board_test::BoardTest {
protected:
    // The direction is set before refresh(), because the choice of slots and hub depends on it.
    // The tests pass 1 or -1.
    NodeBubbleRotator* rotator(int direction)
    {
        NodeBubbleRotator* cell = place(NodeBubbleRotator::create());
        cell->direction = direction;
        cell->refresh();
        return cell;
    }
    // Bits of the visible pieces: arms, the parts now in ring slots i, hubs.
    static std::uint32_t visibleArms(const NodeBubbleRotator* cell)
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < NodeBubbleRotator::kArmPieces; ++i) {
            bits |= cell->armPieces[i]->isVisible() ? 1u << i : 0u;
        }
        return bits;
    }
    // Bits belong to slots, not to parts: after a turn another part sits in slot i, and its
    // visibility is what counts.
    static std::uint32_t visibleSlots(const NodeBubbleRotator* cell)
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < NodeBubbleRotator::kRingSlots; ++i) {
            bits |= cell->ringParts[i]->isVisible() ? 1u << i : 0u;
        }
        return bits;
    }
    // Returns the index of the visible hub or -1 if none is visible. A second visible hub fails
    // the test but doesn't stop it, and the higher index is returned.
    static int shownHub(const NodeBubbleRotator* cell)
    {
        int shown = -1;
        for (int i = 0; i < NodeBubbleRotator::kHubs; ++i) {
            if (cell->hubs[i]->isVisible()) {
                EXPECT_EQ(shown, -1) << "two hubs shown";
                shown = i;
            }
        }
        return shown;
    }
};

// Turns a list of indices into a mask in the format of visibleArms() and visibleSlots(): {0, 4}
// gives 1 + 16 = 17.
std::uint32_t bitsOf(std::initializer_list<int> indices)
{
    std::uint32_t bits = 0;
    for (int i : indices) {
        bits |= 1u << i;
    }
    return bits;
}

TEST_F(Rotator, LooksUpAllItsPieces)
{
    NodeBubbleRotator* cell = rotator(-1);
    EXPECT_EQ(cell->type, BubbleRotator);
    for (const auto& piece : cell->armPieces) {
        EXPECT_TRUE(piece);
    }
    for (const auto& hub : cell->hubs) {
        EXPECT_TRUE(hub);
    }
    for (int i = 0; i < NodeBubbleRotator::kRingSlots; ++i) {
        // ASSERT, since the next lines dereference the part.
        ASSERT_TRUE(cell->ringParts[i]) << i;
        // Before the first turn part i sits in slot i, so the stored slot values must equal the
        // part's own. Rotations are compared as whole degrees.
        EXPECT_EQ(cell->ringSlotRotations[i], static_cast<int>(cell->ringParts[i]->getRotation())) << i;
        EXPECT_EQ(cell->ringSlotPositions[i], cell->ringParts[i]->getPosition()) << i;
    }
    EXPECT_EQ(cell->getLocalZOrder(), 7);
    // Compares addresses: both names must refer to one variable, not merely hold equal values.
    EXPECT_EQ(&cell->rotatorStep, &cell->direction);
}

TEST_F(Rotator, ShowsThePiecesOfItsNeighbourCombination)
{
    struct Case {
        const char* name;
        // Same order as the arguments of refreshParts(), which is called with these six values.
        bool l, r, pl, pr, nl, nr;
        std::uint32_t arms;
        std::uint32_t slotsBack;    // direction -1
        std::uint32_t slotsForward; // direction +1
        int hub;                    // -1: by direction
    };
    const std::uint32_t all18 = (1u << 18) - 1;
    // The two directions have slot lists of their own. For "L + R" the forward list is the
    // backward one lowered by one, but "R + NR" does not follow that pattern, so one list can't be
    // worked out from the other. A combination without a look hides all arms and ring parts, yet
    // still shows the hub of its direction.
    const Case cases[] = {
        {"alone", false, false, false, false, false, false, (1u << 12) - 1, all18, all18, -1},
        {"L + R", true, true, false, false, false, false, bitsOf({0, 4}), bitsOf({1, 2, 10, 11}),
         bitsOf({0, 1, 9, 10}), 2},
        {"L", true, false, false, false, false, false, bitsOf({0, 1, 2, 3, 4}),
         bitsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), bitsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), -1},
        {"R + NR", false, true, false, false, false, true, bitsOf({0, 6, 7, 10}),
         bitsOf({13, 14, 15, 16, 17, 0, 1, 2}), bitsOf({12, 13, 14, 15, 16, 17, 1, 2}), -1},
        {"PR + NL", false, false, false, true, true, false, bitsOf({9, 11}), bitsOf({7, 8, 16, 17}),
         bitsOf({6, 7, 15, 16}), 2},
        {"L + R + PL: no look of its own", true, true, true, false, false, false, 0, 0, 0, -1},
        {"all six", true, true, true, true, true, true, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        for (const int direction : {-1, 1}) {
            NodeBubbleRotator* cell = rotator(direction);
            // rotator() has already refreshed the cell, so this call must replace that look
            // completely, hiding pieces as well as showing them.
            cell->refreshParts(c.l, c.r, c.pl, c.pr, c.nl, c.nr);
            EXPECT_EQ(visibleArms(cell), c.arms) << c.name << " " << direction;
            EXPECT_EQ(visibleSlots(cell), direction == 1 ? c.slotsForward : c.slotsBack) << c.name << " " << direction;
            // With -1 in the table, hub 1 is expected for direction 1 and hub 0 for direction -1.
            EXPECT_EQ(shownHub(cell), c.hub == -1 ? (direction == 1 ? 1 : 0) : c.hub) << c.name << " " << direction;
        }
    }
}

TEST_F(Rotator, EveryCombinationOfTheTableIsKnown)
{
    int withLook = 0;
    // Six neighbour flags give 2^6 = 64 combinations. One counts as having a look if it shows at
    // least one arm, so adding or dropping a look changes the 28 below.
    for (int bits = 0; bits < 64; ++bits) {
        const NodeBubbleRotator::Pieces pieces = NodeBubbleRotator::piecesFor(static_cast<std::uint8_t>(bits), -1);
        withLook += pieces.arms != 0 ? 1 : 0;
    }
    EXPECT_EQ(withLook, 28);
}

TEST_F(Rotator, TurnsItsHubAndShiftsItsRing)
{
    NodeBubbleRotator* back = rotator(-1);
    // Remembers the parts by address, because the slots they sit in change with each turn.
    std::vector<engine::Node*> firstParts;
    for (const auto& part : back->ringParts) {
        firstParts.push_back(part.get());
    }
    back->rotate();
    EXPECT_EQ(back->angle, -60);
    // For direction -1 each part moves one slot down, and the part from slot 0 wraps round to slot
    // 17. The angle and the slots change at once, before any frame has run.
    EXPECT_EQ(back->ringParts[0].get(), firstParts[1]);
    EXPECT_EQ(back->ringParts[17].get(), firstParts[0]);
    // Lets enough frames pass for the movement to end; only then does the part stand on the
    // position of its new slot.
    step(21);
    EXPECT_EQ(back->ringParts[0]->getPosition(), back->ringSlotPositions[0]);
    EXPECT_NEAR(back->hubs[2]->getRotation(), -60.0f, 0.01f); // hidden hubs turn too

    std::vector<int> angles;
    for (int i = 0; i < 5; ++i) {
        back->rotate();
        angles.push_back(back->angle);
    }
    // Starting from -60, five more turns lead past -300; the angle then wraps to 0 instead of
    // reaching -360.
    EXPECT_EQ(angles, (std::vector<int>{-120, -180, -240, -300, 0}));
    // 1 + 5 + 12 = 18 turns, one for each ring slot, so each part must be back in its first slot.
    for (int i = 0; i < 12; ++i) {
        back->rotate();
    }
    for (int i = 0; i < NodeBubbleRotator::kRingSlots; ++i) {
        EXPECT_EQ(back->ringParts[i].get(), firstParts[i]) << i;
    }

    NodeBubbleRotator* forward = rotator(1);
    std::vector<engine::Node*> forwardParts;
    for (const auto& part : forward->ringParts) {
        forwardParts.push_back(part.get());
    }
    forward->rotate();
    // Direction 1 mirrors this: the angle grows, and the part from slot 0 goes to slot 1.
    EXPECT_EQ(forward->angle, 60);
    EXPECT_EQ(forward->ringParts[1].get(), forwardParts[0]);
}

TEST_F(Rotator, APartKeepsItsVisibilityThroughATurn)
{
    NodeBubbleRotator* cell = rotator(-1);
    cell->refreshParts(true, false, false, false, false, false); // slots 1..11 shown
    // Slot 0 is hidden and slot 1 visible in this look, so the two parts differ in what they must
    // keep.
    engine::Node* wasInSlot0 = cell->ringParts[0].get();
    engine::Node* wasInSlot1 = cell->ringParts[1].get();
    cell->rotate();
    // A refresh between the turn and the next frame is undone by the turn's own call.
    cell->refreshParts(false, false, false, false, false, false);
    step(1);
    // The "alone" look set after the turn shows all 18 slots, so this part is hidden again only
    // because the turn restores what it had before.
    EXPECT_FALSE(wasInSlot0->isVisible());
    EXPECT_TRUE(wasInSlot1->isVisible());
    cell->refreshParts(true, false, false, false, false, false);
    // A later refresh goes by slot again: the part that came from slot 1 now sits in slot 0 and is
    // hidden.
    EXPECT_TRUE(cell->ringParts[1]->isVisible());
    EXPECT_FALSE(cell->ringParts[0]->isVisible());
}

TEST_F(Rotator, OverlayOnceOnTheBoardLayerFollowingTheRotator)
{
    engine::Node* layer = addNode();
    NodeBubbleRotator* cell = rotator(1);
    // Position and scale are set before the overlay exists, so the 0.7 must be taken over when
    // checkNeighbour() creates it.
    cell->setPosition(40, 80);
    cell->setScale(0.7f);
    cell->checkNeighbour(layer);
    ASSERT_TRUE(cell->overlay);
    EXPECT_EQ(cell->overlay->getParent(), layer);
    EXPECT_FLOAT_EQ(cell->overlay->getScaleX(), 0.7f);
    engine::Node* overlay = cell->overlay.get();
    cell->setPosition(90, 10);
    // A second call must keep the existing overlay. Otherwise the layer would have two children.
    cell->checkNeighbour(layer);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(cell->overlay.get(), overlay);
    // The overlay's new position is checked after a frame has run.
    step(1);
    EXPECT_EQ(overlay->getPosition(), engine::Vec2(90, 10));

    // The overlay goes with its rotator; a board that clears its layer first leaves nothing dangling.
    cell->removeFromParent();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    NodeBubbleRotator* second = rotator(1);
    second->checkNeighbour(layer);
    // Here the layer goes first and the rotator after it, with a frame after each removal. There
    // is no EXPECT: the test passes if the rotator gets through its own removal with its overlay's
    // parent already gone.
    layer->removeFromParent();
    step(1);
    second->removeFromParent();
    step(1);
}

} // namespace
