// The colour and state answers the board's rules rely on, as tables of cells.

#include <functional>
#include <set>
#include <string>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind34.h"
#include "board/nodes/NodeBubbleWorm.h"

namespace {

using CellSetup = std::function<void(NodeBubble&)>;

// What a case starts from: a coloured bubble of a colour, or a bare cell of a kind.
struct Start {
    // Kind is a plain int so that the tables can name a cell by its number; make() compares it
    // with the enum values or casts it. The rows and calls below give both numbers, so these
    // defaults matter only for a Start that leaves one out.
    int kind = 1;
    int color = 3;
};

// Each make() call builds a new cell, so a row can't inherit marks or layers that an earlier row
// set.
class CellQueries : public board_test::BoardTest {
protected:
    // Builds the cell in a fixed order: create it, give it kind and colour, run the setup, then
    // place it. The setup can therefore overwrite whatever creation set, and the cell is already
    // in its final state when place() gets it.
    NodeBubble* make(Start start, const CellSetup& setup = {})
    {
        NodeBubble* cell = nullptr;
        // Three kinds are built from their own classes, so their overrides take part in the
        // answers. It also matters for setups that go through asColored(), which are used here on
        // kind 1 only.
        if (start.kind == BubbleColored) {
            cell = NodeBubbleColored::create(start.color);
        } else if (start.kind == BubbleKind34) {
            cell = NodeBubbleKind34::create(start.color);
        } else if (start.kind == BubbleWorm) {
            // The worm's create() takes no colour, so the colour is written afterwards; {20, 4}
            // gives a worm with colour 4.
            cell = NodeBubbleWorm::create();
            cell->color = start.color;
        } else {
            // Other kinds are a base cell with the type stamped on it. For {4, 0} the answer thus
            // comes from the type and fields of a NodeBubble, not from a subclass.
            cell = NodeBubble::create();
            cell->type = static_cast<BubbleTypes>(start.kind);
            cell->color = start.color;
        }
        // Calling an empty std::function throws, and rows without changes pass {}, hence the test.
        if (setup) {
            setup(*cell);
        }
        return place(cell);
    }
};

// Adds one layer and leaves those already set, so two calls in one setup stack their layers.
void layer(NodeBubble& cell, BubbleLayer which) { cell.setLayer(which); }
// Dereferences asColored() without a test, so it needs a cell that is a coloured bubble.
void second(NodeBubble& cell, int color) { cell.asColored()->secondColor = color; }

struct MatchColorCase {
    const char* name;
    Start start;
    CellSetup setup;
    // 0 stands for "has no colour to match", whatever the cell's colour field holds.
    int expected;
};

TEST_F(CellQueries, MatchColorByKindAndMarks)
{
    // Rows come in pairs around a limit: a field value that keeps the colour next to one that
    // hides it. For rope, cover and lock, 1 keeps colour 3 and 2 gives 0. A vine direction of 210
    // keeps it and 211 does not. Chain variants don't follow one threshold: 16, 18, 35 and 40 hide
    // the colour, while 19 and 44 keep it. The obstacle {2, 3} shows that a filled colour field is
    // not enough, as the kind has to offer it.
    const MatchColorCase cases[] = {
        {"plain", {1, 3}, {}, 3},
        {"iron chain 16", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 16; }, 0},
        {"iron chain 18", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 18; }, 0},
        {"iron chain 19 keeps the colour", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 19; }, 3},
        {"iron chain 35", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 35; }, 0},
        {"iron chain 40", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 40; }, 0},
        {"iron chain 44 keeps the colour", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 44; }, 3},
        {"vine centre", {1, 3}, [](NodeBubble& c) { c.vineDirection = 210; }, 3},
        {"vine end", {1, 3}, [](NodeBubble& c) { c.vineDirection = 211; }, 0},
        {"closed helmet", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Helmet); c.helmetState = 0; }, 0},
        {"open helmet", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Helmet); c.helmetState = 1; }, 3},
        {"roped", {1, 3}, [](NodeBubble& c) { c.ropeState = 1; }, 3},
        {"tied", {1, 3}, [](NodeBubble& c) { c.ropeState = 2; }, 0},
        {"closed cover", {1, 3}, [](NodeBubble& c) { c.coverState = 2; }, 0},
        {"open cover", {1, 3}, [](NodeBubble& c) { c.coverState = 1; }, 3},
        {"closed lock", {1, 3}, [](NodeBubble& c) { c.lockState = 2; }, 0},
        {"locked", {1, 3}, [](NodeBubble& c) { c.lockState = 1; }, 3},
        {"fire ball", {4, 0}, {}, ColorMatchKind4},
        {"rainbow ball", {6, 0}, {}, ColorMatchKind6},
        {"covered fire ball", {4, 0}, [](NodeBubble& c) { c.coverState = 2; }, 0},
        {"colour-taking cell", {34, 5}, {}, 5},
        {"locked colour-taking cell", {34, 5}, [](NodeBubble& c) { c.lockState = 2; }, 0},
        {"worm without colour", {20, 0}, {}, 0},
        {"worm: no chain test for the variants", {20, 4}, [](NodeBubble& c) { c.ironChainVariant = 16; }, 4},
        {"plain obstacle with a colour field", {2, 3}, {}, 0},
        {"black hole", {58, 3}, {}, 0},
        {"empty", {0, 0}, {}, 0},
    };
    // EXPECT does not stop the loop, so one run reports all failing rows, each by its name.
    for (const MatchColorCase& c : cases) {
        EXPECT_EQ(make(c.start, c.setup)->matchColor(), c.expected) << c.name;
    }
}

struct MatchesColorCase {
    const char* name;
    Start start;
    CellSetup setup;
    // The colour passed to matchesColor(). It may also be one of the special match values that
    // matchColor() returns for kinds 4 and 6.
    int asked;
    // The answers for (skipCoated, skipBlocked) = (F, F), (F, T), (T, F), (T, T).
    const char* answers;
};

TEST_F(CellQueries, MatchesColorWithTheSkipFlags)
{
    // Read the strings by position: "TTFF" means the cell stops matching once skipCoated is set,
    // "TFTF" once skipBlocked is set. The empty row asks for 0, the very value in its colour
    // field, and must still get no match, so 0 can't be used as a colour.
    const MatchesColorCase cases[] = {
        {"empty", {0, 0}, {}, 0, "FFFF"},
        {"plain, its colour", {1, 3}, {}, 3, "TTTT"},
        {"plain, another colour", {1, 3}, {}, 4, "FFFF"},
        {"second colour", {1, 3}, [](NodeBubble& c) { second(c, 5); }, 5, "TTTT"},
        {"faded: not its colour", {1, 3}, [](NodeBubble& c) { c.fadeState = 2; second(c, 5); }, 3, "FFFF"},
        {"faded: not its second colour", {1, 3}, [](NodeBubble& c) { c.fadeState = 2; second(c, 5); }, 5, "FFFF"},
        {"solid ghost", {1, 3}, [](NodeBubble& c) { c.fadeState = 1; }, 3, "TTTT"},
        {"tied: no colour at all", {1, 3}, [](NodeBubble& c) { c.ropeState = 2; second(c, 5); }, 5, "FFFF"},
        {"closed lock hides the second colour", {1, 3}, [](NodeBubble& c) { c.lockState = 2; second(c, 5); }, 5,
         "FFFF"},
        {"coated", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Coat); }, 3, "TTFF"},
        {"coated and frozen: the coat decides",
         {1, 3},
         [](NodeBubble& c) {
             // Ice alone gives "TFTF" and a coat alone "TTFF". With both, the second answer stays
             // T although skipBlocked is set, which shows that the ice is not consulted once there
             // is a coat.
             layer(c, BubbleLayer::Coat);
             layer(c, BubbleLayer::Ice);
         },
         3,
         "TTFF"},
        {"frozen", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Ice); }, 3, "TFTF"},
        {"dirt", {1, 3}, [](NodeBubble& c) { c.dirt = true; }, 3, "TFTF"},
        {"bee cell", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::BeeCell); }, 3, "TFTF"},
        {"second bee cell", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::BeeCell2); }, 3, "TFTF"},
        {"alien", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Alien); }, 3, "TFTF"},
        {"net does not block", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Net); }, 3, "TTTT"},
        {"fire ball, colour 10", {4, 0}, {}, ColorMatchKind4, "TTTT"},
        {"fire ball, colour 1", {4, 0}, {}, 1, "FFFF"},
        {"rainbow ball, colour 11", {6, 0}, {}, ColorMatchKind6, "TTTT"},
        {"rainbow ball, colour 8", {6, 0}, {}, 8, "FFFF"},
    };
    for (const MatchesColorCase& c : cases) {
        NodeBubble* cell = make(c.start, c.setup);
        std::string got;
        // The loop order fixes the order of the letters: skipCoated changes slowest, giving FF,
        // FT, TF, TT. Swapping the loops would swap the two middle letters and turn "TTFF" into
        // "TFTF".
        for (const bool skipCoated : {false, true}) {
            for (const bool skipBlocked : {false, true}) {
                got += cell->matchesColor(c.asked, skipCoated, skipBlocked) ? 'T' : 'F';
            }
        }
        EXPECT_EQ(got, c.answers) << c.name;
    }
}

// Both cells have a start and a setup of their own because the roles differ: self is the cell that
// is asked, other the one passed in. The coat, ice, dirt and bee cell rows mark self only.
struct ShareCase {
    const char* name;
    Start self;
    CellSetup selfSetup;
    Start other;
    CellSetup otherSetup;
    // The answers with skipCoated false, then true.
    const char* answers;
};

// Only the returned bool counts as the answer here; in spite of the method's name no colour may
// move from one cell to the other.
TEST_F(CellQueries, CopyColorFromTellsWhetherTwoCellsShareAColour)
{
    const ShareCase cases[] = {
        {"same colour", {1, 3}, {}, {1, 3}, {}, "TT"},
        {"different colours", {1, 3}, {}, {1, 4}, {}, "FF"},
        {"own second colour", {1, 3}, [](NodeBubble& c) { second(c, 5); }, {1, 5}, {}, "TT"},
        {"the other's second colour", {1, 3}, {}, {1, 4}, [](NodeBubble& c) { second(c, 3); }, "TT"},
        {"both second colours", {1, 3}, [](NodeBubble& c) { second(c, 6); }, {1, 4},
         [](NodeBubble& c) { second(c, 6); }, "TT"},
        {"tied other hides its second colour", {1, 3}, {}, {1, 4},
         [](NodeBubble& c) {
             // The second colour 3 equals self's colour and would give "TT", as in the row "the
             // other's second colour". Tying the cell must be what turns it into "FF".
             second(c, 3);
             c.ropeState = 2;
         },
         "FF"},
        {"closed helmet shares nothing", {1, 3},
         [](NodeBubble& c) {
             // Both cells have second colour 5, so without the closed helmet they would match. The
             // helmet needs both the layer and state 0; state 1 counts as open.
             second(c, 5);
             layer(c, BubbleLayer::Helmet);
             c.helmetState = 0;
         },
         {1, 4}, [](NodeBubble& c) { second(c, 5); }, "FF"},
        {"faded shares nothing", {1, 3}, [](NodeBubble& c) { c.fadeState = 2; }, {1, 3}, {}, "FF"},
        {"coated", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Coat); }, {1, 3}, {}, "TF"},
        {"frozen", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Ice); }, {1, 3}, {}, "FF"},
        {"dirt", {1, 3}, [](NodeBubble& c) { c.dirt = true; }, {1, 3}, {}, "FF"},
        {"a bee cell does not stop the flood fill", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::BeeCell); },
         {1, 3}, {}, "TT"},
        {"empty cell", {0, 0}, {}, {0, 0}, {}, "FF"},
        {"two fire balls", {4, 0}, {}, {4, 0}, {}, "TT"},
        {"colour-taking cell and bubble", {34, 2}, {}, {1, 2}, {}, "TT"},
    };
    for (const ShareCase& c : cases) {
        NodeBubble* self = make(c.self, c.selfSetup);
        NodeBubble* other = make(c.other, c.otherSetup);
        std::string got;
        // Both calls use the same pair of cells, so the second answer also relies on the first
        // call having left them as they were.
        got += self->copyColorFrom(other, false) ? 'T' : 'F';
        got += self->copyColorFrom(other, true) ? 'T' : 'F';
        EXPECT_EQ(got, c.answers) << c.name;
        // A pure query: nothing of either cell changed.
        EXPECT_EQ(self->matchColor(), make(c.self, c.selfSetup)->matchColor()) << c.name;
    }
    // A null other is answered with false, so a caller need not test for a missing cell first.
    EXPECT_FALSE(make({1, 3})->copyColorFrom(nullptr, false));
}

struct FlagsCase {
    const char* name;
    Start start;
    CellSetup setup;
    // randomTarget, blocked, hardBlocked, holdsBooster, validBoosterPos
    const char* answers;
};

TEST_F(CellQueries, StateQueries)
{
    // The second and third letters separate two strengths of blocking: ice and bee cells give
    // "TT", while dirt and alien give "TF". The last two letters can differ as well: a leaf can't
    // hold a booster, yet is a valid position for one. Tying an empty cell takes away both booster
    // answers, and fading a bubble grants both.
    const FlagsCase cases[] = {
        {"empty", {0, 0}, {}, "TFFTT"},
        {"plain", {1, 3}, {}, "TFFFF"},
        {"leaf", {16, 0}, {}, "TFFFT"},
        {"colour fairy", {41, 0}, {}, "FFFTT"},
        {"faded bubble", {1, 3}, [](NodeBubble& c) { c.fadeState = 2; }, "FFFTT"},
        {"tied empty cell", {0, 0}, [](NodeBubble& c) { c.ropeState = 2; }, "TTTFF"},
        {"iron chain 17", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 17; }, "FFFFF"},
        {"iron chain 20", {1, 3}, [](NodeBubble& c) { c.ironChainVariant = 20; }, "TFFFF"},
        {"vine end", {1, 3}, [](NodeBubble& c) { c.vineDirection = 222; }, "FFFFF"},
        {"vine centre", {1, 3}, [](NodeBubble& c) { c.vineDirection = 210; }, "TFFFF"},
        {"frozen", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Ice); }, "TTTFF"},
        {"dirt", {1, 3}, [](NodeBubble& c) { c.dirt = true; }, "TTFFF"},
        {"alien", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Alien); }, "TTFFF"},
        {"bee cell", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::BeeCell); }, "FTTFF"},
        {"second bee cell on an obstacle", {2, 0}, [](NodeBubble& c) { layer(c, BubbleLayer::BeeCell2); }, "FTTFF"},
        {"roped", {1, 3}, [](NodeBubble& c) { c.ropeState = 1; }, "TFFFF"},
        {"coated", {1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Coat); }, "TFFFF"},
        {"faded obstacle: the fade tests are for bubbles", {2, 0}, [](NodeBubble& c) { c.fadeState = 2; }, "TFFTT"},
    };
    for (const FlagsCase& c : cases) {
        const NodeBubble* cell = make(c.start, c.setup);
        std::string got;
        // A braced list is evaluated from left to right, so the calls must stay in the order of
        // the letters in FlagsCase::answers.
        for (const bool answer : {cell->canBeRandomTarget(), cell->isBlocked(), cell->isHardBlocked(),
                                  cell->canHoldBooster(), cell->isValidBoosterPos()}) {
            got += answer ? 'T' : 'F';
        }
        EXPECT_EQ(got, c.answers) << c.name;
    }
}

TEST_F(CellQueries, KindSetsOfTheRandomTargetsAndTheNeighbourReactions)
{
    // Both sets hold for cells with colour 0 and no marks. Marks can still rule out a kind that is
    // missing from neverTargets, as the iron chain 17 row of StateQueries shows for kind 1.
    const std::set<int> neverTargets{23, 24, 36, 39, 41, 48, 52, 53, 54, 57};
    const std::set<int> reacting{3, 4, 6, 7, 8, 12, 14, 43, 44, 45, 55, 66, 67};
    // Runs over the whole enum range, so a kind added below kBubbleTypeCount is checked too.
    // Unless it is entered in the sets, it is expected to be a random target and not to affect its
    // neighbours.
    for (int kind = 0; kind < kBubbleTypeCount; ++kind) {
        const NodeBubble* cell = make({kind, 0});
        EXPECT_EQ(cell->canBeRandomTarget(), neverTargets.count(kind) == 0) << "kind " << kind;
        EXPECT_EQ(cell->affectsNeighbours(), reacting.count(kind) == 1) << "kind " << kind;
        EXPECT_EQ(cell->isEmpty(), kind == 0) << "kind " << kind;
    }
}

TEST_F(CellQueries, KindQueries)
{
    EXPECT_TRUE(make({1, 3})->isPlainColored());
    // A fade state of 1 still counts as plain and 2 does not, the same limit that matchesColor()
    // uses.
    EXPECT_TRUE(make({1, 3}, [](NodeBubble& c) { c.fadeState = 1; })->isPlainColored());
    EXPECT_FALSE(make({1, 3}, [](NodeBubble& c) { c.fadeState = 2; })->isPlainColored());
    EXPECT_FALSE(make({20, 3})->isPlainColored());

    EXPECT_TRUE(make({1, 3}, [](NodeBubble& c) { layer(c, BubbleLayer::Gem); })->hasGem());
    // The gem query depends on the kind as well as the layer: the same layer is ignored on kind 2.
    // The overlay query below accepts kind 2.
    EXPECT_FALSE(make({2, 0}, [](NodeBubble& c) { layer(c, BubbleLayer::Gem); })->hasGem());
    EXPECT_TRUE(make({2, 0}, [](NodeBubble& c) { layer(c, BubbleLayer::Elves); })->hasOverlayB());
    EXPECT_FALSE(make({1, 3})->hasOverlayB());
}

TEST_F(CellQueries, AWormThatTurnedAnswersAsABubble)
{
    // The cast is valid only because make() builds a real NodeBubbleWorm for kind 20.
    auto* worm = static_cast<NodeBubbleWorm*>(make({20, 0}));
    worm->ironChainVariant = 16;
    worm->color = 4;
    EXPECT_EQ(worm->matchColor(), 4);
    // Only the type field changes, the object stays a NodeBubbleWorm. The answer must follow the
    // current type: with the same chain variant 16 and colour 4, it drops from 4 to 0.
    worm->type = BubbleColored;
    EXPECT_EQ(worm->matchColor(), 0); // now the chain counts
    // With the chain variant at -1 the cell has no chain, so colour 4 matches again even with both
    // skip flags set.
    worm->ironChainVariant = -1;
    EXPECT_TRUE(worm->matchesColor(4, true, true));
    EXPECT_TRUE(worm->isPlainColored());
}

TEST_F(CellQueries, TheBoardsNamesReachTheSameFields)
{
    NodeBubble* cell = make({1, 3});
    // Values are written through one set of names and read back through the other. The integers
    // differ from each other, so two fields wired to the wrong names would show up.
    cell->markDelay = 0.5f;
    cell->markType = 7;
    cell->visitState = -1;
    cell->ropeLevel = 2;
    cell->chainCode = 16;
    cell->chainCodeB = 211;
    cell->directionMarker = 4;
    cell->hasNet = true;
    cell->looseMatch = true;
    cell->beeTargetMark = true;
    cell->beeTrailMark = true;
    cell->hopMark = true;
    cell->colorWasRandom = true;
    // Needs a coloured bubble, which is why the cell is made as {1, 3}.
    cell->asColored()->colorValue = 6;
    EXPECT_FLOAT_EQ(cell->removeDelay, 0.5f);
    EXPECT_EQ(cell->removeCause, 7);
    EXPECT_EQ(cell->connectState, -1);
    EXPECT_EQ(cell->ropeState, 2);
    EXPECT_EQ(cell->ironChainVariant, 16);
    EXPECT_EQ(cell->vineDirection, 211);
    EXPECT_EQ(cell->boosterIndex, 4);
    EXPECT_EQ(cell->contentNode, cell->content);
    EXPECT_EQ(cell->asColored()->secondColor, 6);
    // The six flags set above must show up as these six layers. The loop checks that all are
    // present, not which flag belongs to which layer.
    for (const BubbleLayer which : {BubbleLayer::Net, BubbleLayer::Coat, BubbleLayer::BeeCell, BubbleLayer::BeeCell2,
                                    BubbleLayer::Alien, BubbleLayer::RandomColor}) {
        EXPECT_TRUE(cell->hasLayer(which)) << static_cast<int>(which);
    }
    EXPECT_EQ(make({2, 0})->pandaOverlay(), nullptr);
}

} // namespace
