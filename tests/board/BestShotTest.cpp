// The shooter's help search: which colours it finds worth shooting, held against the plain search
// that floods and searches the support for every bubble a shot can hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BestShot.h"
#include "board/BoardGrid.h"
#include "board/ColorFlood.h"
#include "board/FieldPicture.h"
#include "board/ShotReach.h"
#include "board/SupportSearch.h"

namespace {

using board_test::fieldFrom;

// Both the plain walk and the search under test start their rays from this point. If the two used
// different origins, they would be compared over different shots.
const engine::Vec2 kOrigin{360.0f, 170.0f};

// The bubbles a ray can hit, as the walk reads step by step: every ray of the fan, every step of
// 20 (halved while it runs right too far), the walls, the crossed empty cells.
std::vector<PlateIdx> plainHittable(BoardGrid& grid)
{
    // Marks do two jobs here: a marked bubble is not recorded twice, and a marked empty cell is
    // one that some ray crossed. Leftover marks would spoil both, so they are cleared first. The
    // walk's own marks are still set on return.
    grid.clearMarks();
    const float top = std::min(grid.cellPosition({0, 0}).y, 1280.0f);
    std::vector<PlateIdx> hit;
    for (int ray = 0; ray < 650; ++ray) {
        // The fan runs from -65 to 64.8 degrees off the vertical, and negative angles lean right.
        // At -65 the slope is tan(-155 degrees), about 0.47, so a step of 20 up goes about 43 to
        // the right.
        const float degrees = -65.0f + 0.2f * static_cast<float>(ray);
        const float slope = std::tan((degrees - 90.0f) / 360.0f * 2.0f * 3.1415925f);
        float side = 1.0f;
        engine::Vec2 offset;
        for (int step = 0; step < 100; ++step) {
            float dx = 20.0f / slope * side;
            float dy = 20.0f;
            // Halving both parts keeps the direction: 43 by 20 becomes 21.5 by 10, then about 10.7
            // by 5. Only a positive dx is cut, so steps to the left stay long. Treating both sides
            // alike could change which cells are sampled.
            while (dx > 20.0f) {
                dx /= 2.0f;
                dy /= 2.0f;
            }
            offset.x += dx;
            offset.y += dy;
            const engine::Vec2 point = kOrigin + offset;
            // A point within 15 of a wall turns the ray and looks up no cell, but it still uses up
            // one of the 100 steps and its offset is kept.
            if (point.x >= 720.0f - 15.0f || point.x <= 15.0f) {
                side = -side;
                continue;
            }
            const PlateIdx cell = grid.cellAtPosition(point);
            if (!grid.isValidCell(cell)) {
                continue;
            }
            if (point.y >= top) {
                break;
            }
            const int index = grid.indexOf(cell);
            const BoardCell& at = grid.at(index);
            if (at.isEmpty()) {
                if (!at.isMarked()) {
                    grid.setMarkDelay(index, 0.0f);
                }
                continue;
            }
            // The first cell that is not empty stops the ray, whether or not it is recorded. The
            // mark set here keeps a later ray from adding the same bubble again.
            if (at.has(BoardCell::RandomTarget) && !at.isMarked() && at.matchColor != 0 && !grid.isShielded(cell)) {
                grid.setMarkDelay(index, 0.0f);
                hit.push_back(cell);
            }
            break;
        }
    }
    // This needs a second pass, because a later ray may be the one that crosses the empty
    // neighbour. Hit bubbles carry delay 0 too, hence the isEmpty test. The order of first hits is
    // kept, and plainBestShot depends on it.
    std::vector<PlateIdx> result;
    for (const PlateIdx& cell : hit) {
        for (const PlateIdx& next : grid.neighbourCells(cell)) {
            if (grid.at(next).isEmpty() && grid.at(next).markDelay == 0.0f) {
                result.push_back(cell);
                break;
            }
        }
    }
    return result;
}

// The search as it reads step by step: for every hittable bubble in turn its group, what falls,
// the burst-trigger rule, the lead, and the net rescue over the whole field.
std::vector<int> plainBestShot(BoardGrid& grid)
{
    ColorFlood flood;
    SupportSearch support;
    const std::vector<PlateIdx> touchable = plainHittable(grid);
    int best = 0;
    int second = 0;
    int bestColour = 0;
    int secondColour = 0;
    int deepestRow = 0;
    for (const PlateIdx& cell : touchable) {
        // The net scan at the end of this loop reads marks over the whole field, so marks from the
        // walk or from the previous bubble must not survive into this turn.
        grid.clearMarks();
        const BoardCell model = grid.at(cell);
        int score = flood.collectSameColorGroup(grid, cell, model, 2, 0, false);
        // Falling bubbles count only from a group of 3. A smaller group keeps its own score and
        // can still lead, as the pair of 1s does in the colourless ball case.
        if (score >= 3) {
            score += support.markConnectedToTop(grid);
        }
        for (const PlateIdx& next : grid.neighbourCells(cell)) {
            // This zeroes the score of this one bubble, not of its group: a member that does not
            // touch the trigger is still rated in full on its own turn.
            if (grid.at(next).kind == BubbleKind26) {
                score = 0;
            }
        }
        if (score > best && model.matchColor != 9) {
            // The runner-up is a leader that was displaced, not the second highest score. Scores
            // 3, 5, 6 in that order end with 6 leading and 5 second; with 6 first, there is no
            // second at all.
            if (best >= 1 && second < best) {
                second = best;
                secondColour = bestColour;
            }
            best = score;
            bestColour = model.matchColor;
        }
        for (int row = grid.usedRows - 1; row >= 0; --row) {
            for (int column = 0; column < grid.columnCount; ++column) {
                const BoardCell& at = grid.at(PlateIdx{column, row});
                // Rows are scanned from the bottom, so the deepest marked net is met first; one in
                // row 0 never counts. A score of 0 still moves deepestRow, which shuts out later
                // nets no deeper than it. The 100 displaces the leader without making it second:
                // in the netted case the thirteen 2s never appear in the result.
                if (at.markDelay >= 0.0f && at.has(BoardCell::Net) && row > deepestRow) {
                    deepestRow = row;
                    if (score >= 1) {
                        best = 100;
                        bestColour = at.matchColor;
                    }
                }
            }
        }
    }
    grid.clearMarks();
    std::vector<int> result;
    if (best > 0) {
        result.push_back(bestColour);
        if (second > 0) {
            result.push_back(secondColour);
        }
    }
    return result;
}

// A field as text, one string per row, with the colours expected from it, leader first. An empty
// list means that nothing is worth shooting.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> colours;
};

TEST(BestShot, ChoosesAsThePlainSearchOnFixedFields)
{
    const Case cases[] = {
        {"the larger group leads, the one it displaced follows",
         {"1 1 1 1 2 2 2 2 2 3 3", "1 1 . . . . . . . 3", ". . . . . . . . . . ."},
         {1, 2}},
        {"the large group's one open bubble lies beside a burst trigger",
         {"2 2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 2 x 3 3 3", ". . . . . . . . . . ."},
         {3, 3}},
        {"the colourless ball never leads", {"9 9 9 9 9 9 1 1 . . .", ". . . . . . . . . .", ". . . . . . . . . . ."}, {1}},
        {"a netted bubble below the rest takes the lead with its colour",
         {"2 2 2 2 2 2 2 1 1 1 1", "2 2 2 2 2 2 . 1 1 1", ". . . . . . . n1 . . ."},
         {1}},
        {"single bubbles are no group", {"1 2 3 1 2 3 1 2 3 1 2", ". . . . . . . . . .", ". . . . . . . . . . ."}, {}},
        {"a two-colour bubble joins the groups of both its colours",
         {"3 3 y3:5 5 5 5 1 1 . . .", ". . . . . . . . . .", ". . . . . . . . . . ."},
         {3, 5}},
        {"nothing to hit", {". . . . . . . . . . .", ". . . . . . . . . ."}, {}},
    };
    BestShot search;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid fast = fieldFrom(c.rows);
        // Both searches write marks into the grid, so each works on its own copy.
        BoardGrid plain = fast;
        EXPECT_EQ(plainBestShot(plain), c.colours) << "the case reads as intended";
        EXPECT_EQ(search.find(fast, kOrigin, false), c.colours);
        EXPECT_TRUE(fast.touchedCells().empty()) << "the marks are cleared";
    }
}

// Fields of four colours with holes, nets, burst triggers, two-colour bubbles, open space and
// something that already falls, deep enough that most bubbles a ray hits share their group with others.
BoardGrid randomField(std::uint32_t seed)
{
    auto next = [&seed] {
        // Unsigned arithmetic wraps, so a seed gives the same field on any platform and a traced
        // seed can be replayed. Seed 1 first yields 16838, and 16838 % 30 is 8, which makes 18
        // rows.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) & 0x7fff);
    };
    const int rows = 10 + next() % 30;
    std::vector<std::string> picture;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        const int columns = (row & 1) == 0 ? 11 : 10;
        for (int column = 0; column < columns; ++column) {
            // The roll is a percentage: below 12 a hole, 12 to 14 a net, 15 a trigger, 16 and 17
            // two colours, 18 the colourless ball, 19 open space, and the remaining 80 a plain
            // bubble.
            const int roll = next() % 100;
            std::string token = std::to_string(1 + next() % 4);
            if (roll < 12) {
                token = ".";
            } else if (roll < 15) {
                token = "n" + token;
            } else if (roll < 16) {
                token = "x";
            } else if (roll < 18) {
                token = "y" + token + ":" + std::to_string(1 + next() % 4);
            } else if (roll < 19) {
                token = "9";
            } else if (roll < 20) {
                token = "o";
            }
            line += token + " ";
        }
        picture.push_back(line);
    }
    // A lonely bubble below a gap hangs from nothing: the support search counts it. Open space
    // further down stops the rays there.
    picture.push_back(". . . . . . . . . . .");
    picture.push_back(". . . 2 . . . . . .");
    picture.push_back(". . . . . . . . o . .");
    picture.push_back(". . . . . . . . . . .");
    picture.push_back(". . . . . . . . . .");
    return fieldFrom(picture);
}

TEST(BestShot, ChoosesAsThePlainSearchOnRandomFields)
{
    BestShot search;
    int helped = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        BoardGrid fast = randomField(seed);
        BoardGrid plain = fast;
        BoardGrid rays = fast;
        // Comparing the vectors checks the order as well as the members, since the order decides
        // which colour becomes the runner-up.
        EXPECT_EQ(ShotReach::findHittableBubbles(rays, kOrigin, false), plainHittable(plain));
        const std::vector<int> expected = plainBestShot(plain);
        EXPECT_EQ(search.find(fast, kOrigin, false), expected);
        helped += expected.empty() ? 0 : 1;
    }
    // Two empty answers also agree, so at least 51 of the 60 fields must yield a colour for the
    // comparison to mean something.
    EXPECT_GT(helped, 50) << "the fields give the search something to choose";
}

} // namespace
