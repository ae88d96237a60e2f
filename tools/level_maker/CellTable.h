#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MadeLevel.h"
#include "level_data/BubbleConfigData.h"

// How each cell kind and layer of a made level is written in each level format, and what the
// game's reader makes of it. One table row a kind or a layer; a format that has no code for a
// kind or layer leaves it out, and the maker puts such a cell only into the formats that have it.
class CellTable {
public:
    // --- what a format can hold -----------------------------------------------------------
    static bool hasKind(LevelFormat format, CellKind kind);
    static bool hasLayer(LevelFormat format, CellLayer layer);
    // Whether the layer can join the cell's kind and the layers it already carries in the format:
    // each format has a fixed number of places for layers on a cell.
    static bool fitsLayer(LevelFormat format, const MadeCell& cell, CellLayer layer);
    // The colours that a plain bubble, a shooter ball and a random cell can have in the format.
    static const std::vector<int>& plainColours(LevelFormat format);
    static bool isOrderColour(LevelFormat format, int colour);
    // Two-colour bubbles exist for some pairs only in the keyword format.
    static bool hasColourPair(LevelFormat format, int colour, int colour2);
    // Variants of a kind (arrow directions, worm sides, ...); 1 for a kind without variants.
    static int variantCount(CellKind kind);

    // --- keyword format ---------------------------------------------------------------------
    // The cell code and the layer code of a cell word.
    static int keywordCode(const MadeCell& cell);
    static int keywordLayer(const MadeCell& cell);

    // --- line format ------------------------------------------------------------------------
    struct LineCodes {
        int typeId = 0;
        int subType = 0;
        int dataValue = -1;
        int overlay = -1;
        int randomGroup = -1;
    };
    static LineCodes lineCodes(const MadeCell& cell);
    // The number a cell code of the line format gives a colour.
    static int lineColourCode(int colour);

    // --- XML format ---------------------------------------------------------------------------
    static std::string xmlCode(const MadeCell& cell);
    // The per-cell layer lists: the property name and the letter of the cell's entry ('0' none).
    struct XmlList {
        const char* name;
        CellLayer layer;
        char letter;
    };
    static const std::vector<XmlList>& xmlLists();
    static char xmlLetter(int colour);
    // The cell record the reader makes of the cell at (column, row).
    static BubbleConfigData xmlRecord(const MadeCell& cell, int column, int row);
};
