// The model reads a node into plain facts; its colour tests must answer as the node's own do, for
// every layer and state that changes them.

#include <functional>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleEmpty.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind5.h"
#include "board/nodes/NodeBubbleKind6.h"

namespace {

// Builds one real node for each state that bears on colour matching, reads it into a BoardCell
// with readCellFacts, and asks node and cell the same questions. cells() makes the nodes from the
// variants() table plus a few kinds of their own, and the first test compares the answers for
// single nodes and for pairs. The second test holds the cells made by BoardCell::empty() and
// BoardCell::plain() against ones read from nodes. The node's answer is the expected value
// throughout, so a rule changed on one side only fails here.
class CellFacts : public board_test::BoardTest {
protected:
    std::vector<NodeBubble*> cells();
};

// The name becomes the node's name and so labels a failed check; apply changes the node in place.
struct Variant {
    const char* name;
    std::function<void(NodeBubble&)> apply;
};

const std::vector<Variant>& variants()
{
    // An entry added here is picked up by cells() and tested against every other node: going from
    // 20 nodes to 21 adds 41 ordered pairs.
    static const std::vector<Variant> all = {
        {"plain", [](NodeBubble&) {}},
        {"second colour", [](NodeBubble& n) { n.colorValue = ColorGreen; }},
        {"faded", [](NodeBubble& n) { n.fadeState = 2; }},
        {"faded two-colour", [](NodeBubble& n) { n.fadeState = 2; n.colorValue = ColorGreen; }},
        {"locked", [](NodeBubble& n) { n.lockState = 2; }},
        {"covered", [](NodeBubble& n) { n.coverState = 2; n.colorValue = ColorGreen; }},
        {"tied", [](NodeBubble& n) { n.ropeState = 2; }},
        {"coat", [](NodeBubble& n) { n.setLayer(BubbleLayer::Coat); }},
        {"ice", [](NodeBubble& n) { n.setLayer(BubbleLayer::Ice); }},
        {"dirt", [](NodeBubble& n) { n.dirt = true; }},
        {"closed helmet", [](NodeBubble& n) { n.setLayer(BubbleLayer::Helmet); n.helmetState = 0; n.colorValue = ColorBlue; }},
        {"iron chain", [](NodeBubble& n) { n.ironChainVariant = 17; }},
        {"vine end", [](NodeBubble& n) { n.vineDirection = 213; }},
        {"bee cell", [](NodeBubble& n) { n.setLayer(BubbleLayer::BeeCell); }},
        {"alien", [](NodeBubble& n) { n.setLayer(BubbleLayer::Alien); }},
        {"net", [](NodeBubble& n) { n.hasNet = true; }},
    };
    return all;
}

std::vector<NodeBubble*> CellFacts::cells()
{
    std::vector<NodeBubble*> made;
    for (const Variant& variant : variants()) {
        // Each variant starts from a fresh red bubble, so no change carries over into the next
        // one.
        NodeBubble* cell = place(NodeBubbleColored::create(ColorRed));
        variant.apply(*cell);
        cell->setName(variant.name);
        made.push_back(cell);
    }
    made.push_back(place(NodeBubbleEmpty::create()));
    made.back()->setName("empty");
    made.push_back(place(NodeBubbleKind4::create()));
    made.back()->setName("fire ball");
    made.push_back(place(NodeBubbleKind6::create()));
    made.back()->setName("rainbow ball");
    NodeBubbleKind5* magic = place(NodeBubbleKind5::create());
    magic->color = ColorPurple;
    magic->setName("magic ball");
    made.push_back(magic);
    return made;
}

TEST_F(CellFacts, ColourTestsAnswerAsTheNodeDoes)
{
    const std::vector<NodeBubble*> all = cells();
    for (const NodeBubble* node : all) {
        // Read once, after the variant was applied: the facts are a copy, and a later change to
        // the node would not show in them.
        const BoardCell facts = LayerBubbleBoard::readCellFacts(*node);
        for (int colour = 0; colour <= 12; ++colour) {
            // The two low bits run through the four flag pairs: 0 is neither, 1 strict, 2 third, 3
            // both.
            for (int bits = 0; bits < 4; ++bits) {
                const bool strict = (bits & 1) != 0;
                const bool third = (bits & 2) != 0;
                EXPECT_EQ(facts.matchesColor(colour, strict, third), node->matchesColor(colour, strict, third))
                    << node->getName() << " colour " << colour << " strict " << strict << " third " << third;
            }
        }
        // Ordered pairs, a node with itself included, so a rule that differs by which side asks is
        // checked from both sides.
        for (const NodeBubble* model : all) {
            const BoardCell modelFacts = LayerBubbleBoard::readCellFacts(*model);
            for (bool strict : {false, true}) {
                // The node is reached through a pointer to const, so copyColorFrom serves here as
                // a question.
                EXPECT_EQ(facts.sharesColorWith(modelFacts, strict), node->copyColorFrom(model, strict))
                    << node->getName() << " with " << model->getName() << " strict " << strict;
            }
        }
        EXPECT_EQ(facts.has(BoardCell::Landing), node->isValidBoosterPos()) << node->getName();
        EXPECT_EQ(facts.has(BoardCell::Blocked), node->isBlocked()) << node->getName();
        EXPECT_EQ(facts.has(BoardCell::RandomTarget), node->canBeRandomTarget()) << node->getName();
        EXPECT_EQ(facts.has(BoardCell::Net), node->hasNet) << node->getName();
    }
}

TEST_F(CellFacts, TheModelsEmptyCellIsTheEmptyNode)
{
    const BoardCell facts = LayerBubbleBoard::readCellFacts(*place(NodeBubbleEmpty::create()));
    const BoardCell model = BoardCell::empty();
    EXPECT_EQ(facts.kind, model.kind);
    EXPECT_EQ(facts.flags, model.flags);
    EXPECT_EQ(facts.matchRules, model.matchRules);
    // Field tests build their cells from BoardCell::plain() without a node; equal flags and rules
    // keep those cells true to a real coloured bubble.
    const BoardCell plain = LayerBubbleBoard::readCellFacts(*place(NodeBubbleColored::create(ColorBlue)));
    EXPECT_EQ(plain.flags, BoardCell::plain(ColorBlue).flags);
    EXPECT_EQ(plain.matchRules, BoardCell::plain(ColorBlue).matchRules);
    EXPECT_EQ(plain.shareRules, BoardCell::plain(ColorBlue).shareRules);
}

} // namespace
