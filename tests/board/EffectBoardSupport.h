#pragma once

// A play layer on a small started level whose cells the effects' tests replace with the nodes
// they need: rows 0 to 3 hold bubbles of colour 1 and 2 in stripes, rows 4 and 5 are empty.

#include <string>
#include <vector>

#include "board/PlayLayerTestSupport.h"
#include "board/nodes/NodeBubbleColored.h"

namespace board_test {

class EffectsBoard : public PlayLayerTest {
protected:
    void SetUp() override
    {
        PlayLayerTest::SetUp();
        writeLevel("worse/litter_700.data", level());
        startLevel(700);
        ASSERT_GT(stepUntilPlayable(), 0);
        takeSounds();
    }

    // The level's text; a test fixture may give its own.
    virtual std::string level() const
    {
        return "MODE 0\nSIZE 11/6\nLIMIT 0/20\nRANDOMCOLOR 1/1/0/0/0/0\n"
               "1 1 1 1 1 1 1 1 1 1 1\n"
               "2 2 2 2 2 2 2 2 2 2 0\n"
               "1 1 1 1 1 1 1 1 1 1 1\n"
               "2 2 2 2 2 2 2 2 2 2 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n"
               "0 0 0 0 0 0 0 0 0 0 0\n";
    }

    // Puts the node into the cell (the old node goes) and returns it.
    template <typename T>
    T* put(const PlateIdx& cell, T* node)
    {
        board->boardRoot->addChild(node);
        board->placeBubble(cell, node, true);
        return node;
    }
    NodeBubble* plain(const PlateIdx& cell, int colour) { return put(cell, NodeBubbleColored::create(colour)); }
    NodeBubble* empty(const PlateIdx& cell) { return board->putEmptyCell(cell, true); }

    // The model's mark of a cell.
    float delayOf(const PlateIdx& cell) const { return board->field.at(cell).markDelay; }
    int kindAt(const PlateIdx& cell) const { return board->nodeAt(cell)->type; }
};

} // namespace board_test
