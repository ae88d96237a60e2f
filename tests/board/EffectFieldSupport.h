#pragma once

// Fields of special cells drawn as text for the tests of the effects' rules. Besides the tokens of
// FieldPicture.h a cell may be one of these (numbers after the name):
//   bomb fire rainbow water green magic bird      the specials of kinds 3, 4, 6, 7, 8, 5, 9
//   arrow30 arrow-30 arrow90 arrow-90             an arrow pointing so
//   bottle3 (bottle0: no colour yet)              a bottle of that colour
//   glass  crystal3  rocket60  base  fireworks  cauldron  broom  bee
//   beeT3 beeR3                                   a plain bubble of colour 3 the bee seeks, or its trail
//   ice3 ink3 frog3 octo3 lock1:3 rope1:3         a plain bubble with ice, ink, the ice frog, the
//                                                 octopus, a vine lock or a rope of that level
//   net3 (as n3)  hop3 (an alien holds it)  top3 (a top mover)  shield3 (covered by a panda)
//   seg0:1 seg60:0 seg-60:2                       a bamboo segment of that line with its hits
//   chain19:3 link16:3 chainB210:3 linkB215:3     a chained bubble (first or second layer)
//   worm3 wormR3                                  a worm of colour 3 pushing left or right
//   gear gear-1 wheel wheel-1 spin0               gear and wheel rotators, a spinner
//   guard0:3                                      a guarded bubble (axis 0) of colour 3
//   marker0:3                                     a plain bubble carrying a direction marker

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "board/FieldPicture.h"

namespace board_test {

inline bool startsWith(const std::string& token, const std::string& name, std::string& rest)
{
    if (token.compare(0, name.size(), name) != 0) {
        return false;
    }
    rest = token.substr(name.size());
    return rest.empty() || rest[0] == '-' || rest[0] == ':' || (rest[0] >= '0' && rest[0] <= '9');
}

// "a:b" -> a and b; "a" -> a and 0.
inline void twoNumbers(const std::string& rest, int& first, int& second)
{
    const std::size_t colon = rest.find(':');
    first = rest.empty() ? 0 : std::stoi(rest.substr(0, colon));
    second = colon == std::string::npos ? 0 : std::stoi(rest.substr(colon + 1));
}

inline BoardCell effectCell(const std::string& token)
{
    auto special = [](int kind) {
        BoardCell made;
        made.kind = kind;
        made.flags = BoardCell::RandomTarget;
        return made;
    };
    struct Plain {
        const char* name;
        int kind;
    };
    static const Plain kSpecials[] = {
        {"bomb", BubbleKind3},       {"fire", BubbleKind4},        {"rainbow", BubbleKind6},
        {"water", BubbleKind7},      {"green", BubbleGreenProp},   {"magic", BubbleKind5},
        {"bird", BubbleKind9},       {"glass", BubbleKind40},      {"base", BubbleKind45},
        {"fireworks", BubbleFireworks}, {"cauldron", BubbleCauldron}, {"broom", BubbleBroom},
        {"bee", BubbleBee},
    };
    std::string rest;
    for (const Plain& plain : kSpecials) {
        if (token == plain.name) {
            return special(plain.kind);
        }
    }
    int a = 0;
    int b = 0;
    if (startsWith(token, "beeT", rest) || startsWith(token, "beeR", rest)) {
        BoardCell cell = BoardCell::plain(std::stoi(rest));
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget | BoardCell::TicketFree);
        cell.flags |= token[3] == 'T' ? BoardCell::BeeTarget : BoardCell::BeeTrail;
        return cell;
    }
    if (startsWith(token, "arrow", rest)) {
        BoardCell cell = special(BubbleKind12);
        cell.direction = std::stoi(rest);
        return cell;
    }
    if (startsWith(token, "bottle", rest)) {
        BoardCell cell = special(BubbleRegularBottle);
        cell.colorValue = std::stoi(rest);
        return cell;
    }
    if (startsWith(token, "crystal", rest)) {
        BoardCell cell = special(BubbleKind39);
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
        cell.colorValue = std::stoi(rest);
        cell.matchColor = cell.colorValue;
        return cell;
    }
    if (startsWith(token, "rocket", rest)) {
        BoardCell cell = special(BubbleKind43);
        cell.direction = std::stoi(rest);
        return cell;
    }
    if (startsWith(token, "seg", rest)) {
        twoNumbers(rest, a, b);
        BoardCell cell = special(BubbleCrackable);
        cell.crackOrientation = static_cast<std::int8_t>(a);
        cell.crackCount = static_cast<std::int8_t>(b);
        return cell;
    }
    if (startsWith(token, "chainB", rest) || startsWith(token, "linkB", rest)) {
        twoNumbers(rest, a, b);
        BoardCell cell = BoardCell::plain(b);
        cell.chainCodeB = static_cast<std::int16_t>(a);
        return cell;
    }
    if (startsWith(token, "chain", rest) || startsWith(token, "link", rest)) {
        twoNumbers(rest, a, b);
        BoardCell cell = BoardCell::plain(b);
        cell.chainCode = static_cast<std::int16_t>(a);
        return cell;
    }
    if (startsWith(token, "wormR", rest) || startsWith(token, "worm", rest)) {
        BoardCell cell = BoardCell::plain(std::stoi(rest));
        cell.kind = BubbleWorm;
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::PlainColored);
        cell.wormCharges = 3;
        if (token[4] == 'R') {
            cell.flags |= BoardCell::WormRight;
        }
        return cell;
    }
    if (startsWith(token, "gear", rest) || startsWith(token, "wheel", rest)) {
        BoardCell cell = special(token[0] == 'g' ? BubbleRotator : BubbleKind48);
        cell.flags &= ~static_cast<std::uint32_t>(BoardCell::RandomTarget);
        cell.rotatorStep = static_cast<std::int8_t>(rest.empty() ? 1 : std::stoi(rest));
        return cell;
    }
    if (startsWith(token, "spin", rest)) {
        BoardCell cell = special(BubbleKind38);
        cell.direction = std::stoi(rest);
        return cell;
    }
    if (startsWith(token, "guard", rest) || startsWith(token, "marker", rest) || startsWith(token, "lock", rest) ||
        startsWith(token, "rope", rest)) {
        twoNumbers(rest, a, b);
        BoardCell cell = BoardCell::plain(b);
        if (token[0] == 'g') {
            cell.guardAngle = static_cast<std::int16_t>(a);
        } else if (token[0] == 'm') {
            cell.directionMarker = static_cast<std::int8_t>(a);
        } else if (token[0] == 'l') {
            cell.lockState = static_cast<std::int8_t>(a);
        } else {
            cell.ropeLevel = static_cast<std::int8_t>(a);
        }
        return cell;
    }
    struct Marked {
        const char* name;
        BoardCell::Flag flag;
    };
    static const Marked kMarks[] = {{"ice", BoardCell::NeighbourCover}, {"ink", BoardCell::InkCover},
                                    {"frog", BoardCell::IceFrog},        {"octo", BoardCell::Octopus},
                                    {"net", BoardCell::Net},             {"hop", BoardCell::HopMark},
                                    {"top", BoardCell::TopMover},        {"shield", BoardCell::Covered}};
    for (const Marked& mark : kMarks) {
        if (startsWith(token, mark.name, rest) && !rest.empty()) {
            BoardCell cell = BoardCell::plain(std::stoi(rest));
            cell.flags |= mark.flag;
            return cell;
        }
    }
    return cellFromToken(token);
}

// The field of the picture, as fieldFrom draws it, with the tokens above.
inline BoardGrid effectField(const std::vector<std::string>& rows, const FieldShape& shape = {})
{
    return fieldFromTokens(rows, shape, effectCell);
}

// A pool of draws that hands out `values` in order, then repeats the last (0 when empty); it
// counts the draws made.
class Draws {
public:
    explicit Draws(std::vector<int> values = {}) : _values(std::move(values)) {}
    int operator()()
    {
        ++count;
        if (_values.empty()) {
            return 0;
        }
        const int value = _values[std::min(_next, _values.size() - 1)];
        ++_next;
        return value;
    }
    int count = 0;

private:
    std::vector<int> _values;
    std::size_t _next = 0;
};

// A mark on the field: cell, delay, type.
struct Mark {
    int column;
    int row;
    float delay;
    int type;
};

// Every marked cell (delay 0 or more), rows from the top, columns from the left.
inline std::vector<Mark> marksOf(const BoardGrid& grid)
{
    std::vector<Mark> marks;
    for (int row = 0; row < grid.rowCount; ++row) {
        for (int column = 0; column < grid.columnCount; ++column) {
            const BoardCell& cell = grid.at(PlateIdx{column, row});
            if (cell.markDelay >= 0.0f) {
                marks.push_back({column, row, cell.markDelay, cell.markType});
            }
        }
    }
    return marks;
}

inline std::vector<Mark> sortedMarks(std::vector<Mark> marks)
{
    std::sort(marks.begin(), marks.end(),
              [](const Mark& a, const Mark& b) { return std::tie(a.row, a.column) < std::tie(b.row, b.column); });
    return marks;
}

inline std::string describe(const std::vector<Mark>& marks)
{
    std::ostringstream out;
    for (const Mark& mark : marks) {
        out << "(" << mark.column << "," << mark.row << " " << mark.delay << " t" << mark.type << ") ";
    }
    return out.str();
}

// Whether the field's marks are exactly `expected` (delays to a thousandth of a second).
inline bool sameMarks(const BoardGrid& grid, const std::vector<Mark>& expected, std::string& why)
{
    const std::vector<Mark> got = marksOf(grid);
    const std::vector<Mark> want = sortedMarks(expected);
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i) {
        same = got[i].column == want[i].column && got[i].row == want[i].row && got[i].type == want[i].type &&
               std::abs(got[i].delay - want[i].delay) < 1e-3f;
    }
    why = "got " + describe(got) + "\nwant " + describe(want);
    return same;
}

} // namespace board_test
