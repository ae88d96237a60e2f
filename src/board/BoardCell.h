#pragma once

#include <cstdint>

#include "board/nodes/BubbleTypes.h"

// What the board's rules know of one cell of the field: the facts of the node that stands in it
// (read again whenever the board puts a node into the cell or the node changes) and the board's
// own state of the cell (marks, reach, wind). The rules read only this, never the node. The facts
// are written only through BoardGrid::setFacts, which keeps the grid's row summaries in step; the
// support state of a cell lives in the grid (BoardGrid::visitState).
struct BoardCell {
    enum Flag : std::uint32_t {
        // A shot may stop in it: an empty cell, a leaf, open space or a faded cell, not tied.
        Landing = 1u << 0,
        Blocked = 1u << 1,
        HardBlocked = 1u << 2,
        Net = 1u << 3,
        Cling = 1u << 4,
        Hopper = 1u << 5,
        TopMover = 1u << 6,
        RandomTarget = 1u << 7,
        Faded = 1u << 8,
        PlainColored = 1u << 9,
        HoldsBooster = 1u << 10,
        Gem = 1u << 11,
        // A closed helmet keeps the second colour out of a same-colour flood both ways.
        ClosedHelmet = 1u << 12,
    };

    // ---- facts of the node
    std::int32_t kind = BubbleEmpty;
    // The node's own match colour (what a same-colour flood compares others with).
    std::int32_t matchColor = 0;
    // The colours the cell offers to a colour match (0 none).
    std::int32_t offerMain = 0;
    std::int32_t offerSecond = 0;
    // The second colour it offers to a same-colour flood, and the second colour it shows others
    // when it is the flood's model.
    std::int32_t shareSecond = 0;
    std::int32_t modelSecond = 0;
    std::int32_t colorValue = 0;
    // A spinner's (kind 38) direction in degrees.
    std::int32_t direction = 0;
    // A bounce bubble's (kind 24) variant code and the rotation of its body.
    std::int32_t variant = 0;
    float bodyRotation = 0.0f;
    std::uint32_t flags = 0;
    // Whether the cell joins a colour it offers: bit (strict + 2 x third) for the two flags of
    // the match test.
    std::uint8_t matchRules = 0;
    // Whether it joins a same-colour flood once a colour is shared: bit `strict`.
    std::uint8_t shareRules = 0;

    // ---- the board's state of the cell
    // -1 not marked, -2 reserved by a random pick, else a wave number or a delay in seconds.
    float markDelay = -1.0f;
    std::int32_t markType = 0;
    // The colour a match gave the cell (the node's tag).
    std::int32_t tag = 0;
    // -1 not reached, 1 a shot reaches it.
    std::int8_t reachMark = -1;
    // The wind through an empty cell: -1 none, else 0, 180, 240 or 300 degrees.
    std::int16_t fanDirection = -1;

    // The facts of an empty cell: a shot may stop in it and random effects may pick it.
    static BoardCell empty()
    {
        BoardCell cell;
        cell.flags = Landing | RandomTarget | HoldsBooster;
        return cell;
    }
    // The facts of a plain bubble of one colour.
    static BoardCell plain(int colour)
    {
        BoardCell cell;
        cell.kind = BubbleColored;
        cell.matchColor = colour;
        cell.offerMain = colour;
        cell.flags = RandomTarget | PlainColored;
        cell.matchRules = 0xF;
        cell.shareRules = 0x3;
        return cell;
    }

    bool has(Flag flag) const { return (flags & flag) != 0; }
    bool isEmpty() const { return kind == BubbleEmpty; }
    bool isMarked() const { return markDelay != -1.0f; }
    bool offers(int colour) const { return offerMain == colour || (offerSecond != 0 && offerSecond == colour); }
    bool matchesColor(int colour, bool strict, bool third) const
    {
        const int bit = (strict ? 1 : 0) + (third ? 2 : 0);
        return kind != BubbleEmpty && offers(colour) && ((matchRules >> bit) & 1u) != 0;
    }
    // Whether this cell shares a colour with `model` (the test of a same-colour flood).
    bool sharesColorWith(const BoardCell& model, bool strict) const
    {
        if (kind == BubbleEmpty) {
            return false;
        }
        const int other = model.matchColor;
        bool shared = offerMain == other || (shareSecond != 0 && shareSecond == other);
        if (!shared && model.kind == BubbleColored && model.modelSecond != 0 && (flags & ClosedHelmet) == 0) {
            shared = model.modelSecond == offerMain || (shareSecond != 0 && model.modelSecond == shareSecond);
        }
        return shared && ((shareRules >> (strict ? 1 : 0)) & 1u) != 0;
    }
};
