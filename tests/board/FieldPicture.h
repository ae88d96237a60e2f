#pragma once

// A model field drawn as text, for the tests of the board's rules: one string per row, top row
// first, cells separated by spaces. Odd rows may leave out their last slot.
//   .     empty cell            1..8   plain bubble of that colour
//   n3    netted bubble, colour 3       c3     clinging bubble, colour 3
//   #     obstacle: a bubble of no colour (kind 2)
//   o     open space (kind 41)          v      volcano (kind 44), V strong volcano
//   l     leaf bubble (kind 16)         p      pass-through (kind 15), P a blocked one
//   b0 b60 b-60    bounce bubble (kind 24) with its body turned so; b23/b41... set the variant
//   s0 s60 ...     spinner (kind 38) pointing that way
//   w0 w180 w240 w300   empty cell with the fan's wind through it
//   h3    object head of colour 3 (kind 46)   t3   object part of colour 3 (kind 47)
//   g     gear rotator (kind 36)                 k    cloud (kind 27)
//   z     the centre bubble (kind 57)          f    fan bubble (kind 42)
//   x     burst-trigger bubble (kind 26)        e3   mode-5 goal bubble of colour 3 (kind 10)
//   m3    countdown bubble of colour 3 (kind 33) q3   colour-swap bubble of colour 3 (kind 25)
//   y3:5  two-colour plain bubble, colours 3 and 5   j    gem in a plain bubble of colour 1
//   u     volcano base (kind 45)

#include <sstream>
#include <string>
#include <vector>

#include "board/BoardGrid.h"

namespace board_test {

inline BoardCell cellFromToken(const std::string& token)
{
    const char head = token.empty() ? '.' : token[0];
    const std::string rest = token.size() > 1 ? token.substr(1) : std::string();
    const int number = rest.empty() ? 0 : std::stoi(rest);
    BoardCell cell = BoardCell::empty();
    auto special = [](int kind) {
        BoardCell made;
        made.kind = kind;
        made.flags = BoardCell::RandomTarget;
        return made;
    };
    switch (head) {
    case '.':
        break;
    case 'n':
        cell = BoardCell::plain(number);
        cell.flags |= BoardCell::Net;
        break;
    case 'c':
        cell = BoardCell::plain(number);
        cell.flags |= BoardCell::Cling;
        break;
    case '#':
        cell = special(BubbleKind2);
        break;
    case 'o':
        cell = special(BubbleThankFairy);
        cell.flags |= BoardCell::Landing | BoardCell::HoldsBooster;
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
        break;
    case 'v':
    case 'V':
        cell = special(BubbleKind44);
        cell.colorValue = head == 'V' ? 3 : 1;
        break;
    case 'l':
        cell = special(BubbleLeaf);
        cell.flags |= BoardCell::Landing;
        break;
    case 'p':
        cell = special(BubbleKind15);
        break;
    case 'P':
        cell = special(BubbleKind15);
        cell.flags |= BoardCell::Blocked;
        break;
    case 'b': {
        cell = special(BubbleKind24);
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
        // b0, b60, b-60; a variant after a colon: b0:23.
        const std::size_t colon = rest.find(':');
        cell.bodyRotation = static_cast<float>(std::stoi(rest.substr(0, colon)));
        cell.variant = colon == std::string::npos ? 0 : std::stoi(rest.substr(colon + 1));
        break;
    }
    case 's':
        cell = special(BubbleKind38);
        cell.direction = number;
        break;
    case 'w':
        cell.fanDirection = static_cast<std::int16_t>(number);
        break;
    case 'h':
        cell = BoardCell::plain(number);
        cell.kind = BubbleSalesgirlRpcKill;
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::PlainColored);
        break;
    case 't':
        cell = BoardCell::plain(number);
        cell.kind = BubbleCoreSurround;
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::PlainColored);
        break;
    case 'g':
        cell = special(BubbleRotator);
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
        break;
    case 'k':
        cell = special(BubbleKind27);
        break;
    case 'f':
        cell = special(BubbleKind42);
        break;
    case 'x':
        cell = special(BubbleKind26);
        break;
    case 'e':
    case 'm':
    case 'q':
        cell = BoardCell::plain(number);
        cell.kind = head == 'e' ? BubbleKind10 : head == 'm' ? BubbleKind33 : BubbleKind25;
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::PlainColored);
        break;
    case 'y': {
        const std::size_t colon = rest.find(':');
        cell = BoardCell::plain(std::stoi(rest.substr(0, colon)));
        const int second = std::stoi(rest.substr(colon + 1));
        cell.colorValue = second;
        cell.offerSecond = second;
        cell.shareSecond = second;
        cell.modelSecond = second;
        break;
    }
    case 'u':
        cell = special(BubbleKind45);
        break;
    case 'j':
        cell = BoardCell::plain(1);
        cell.flags |= BoardCell::Gem;
        break;
    case 'z':
        cell = special(BubbleRotationCenter);
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
        break;
    default:
        cell = BoardCell::plain(head - '0');
        break;
    }
    return cell;
}

struct FieldShape {
    int columns = 11;
    int startLine = 0;
    int mode = 0;
    bool tall = false;
    // Rows of empty cells below the drawing.
    int emptyRowsBelow = 0;
};

// The field of the picture at 720 x 1280 (1440 when tall); usedRows and the kinds on the field
// are counted as the board counts them.
inline BoardGrid fieldFrom(const std::vector<std::string>& rows, const FieldShape& shape = {})
{
    BoardGrid grid;
    BoardGrid::Shape gridShape;
    gridShape.columns = shape.columns;
    gridShape.rows = static_cast<int>(rows.size()) + shape.emptyRowsBelow;
    gridShape.startLine = shape.startLine;
    gridShape.mode = shape.mode;
    gridShape.visibleSize = {720.0f, shape.tall ? 1440.0f : 1280.0f};
    gridShape.tallScreen = shape.tall;
    grid.setUp(gridShape);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::istringstream words(rows[row]);
        std::string token;
        for (int column = 0; words >> token && column < shape.columns; ++column) {
            const int index = grid.indexOf({column, static_cast<int>(row)});
            const BoardCell facts = cellFromToken(token);
            grid.setFacts(index, facts);
            grid.at(index).fanDirection = facts.fanDirection;
            if (facts.kind == BubbleRotationCenter) {
                grid.centreCell = {column, static_cast<int>(row)};
            }
        }
    }
    grid.usedRows = grid.countUsedRows();
    grid.scanKinds();
    return grid;
}

} // namespace board_test
