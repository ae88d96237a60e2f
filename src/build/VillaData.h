#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// What each of the five villas is made of: its map, its pieces and the parts that come with
// them, how a new piece shows, and where the build button, the view and the pet stand while
// each piece is the next to build. Plain data; the villa layer reads it.
struct VillaData {
    static constexpr int kVillaCount = 5;
    // Parts under the buttons of pieces show from this furniture index on.
    static constexpr int kButtonPartsFrom = 8;

    // A further node of the map that belongs to a piece: hidden until the piece is built.
    struct ExtraPart {
        int entry;
        int piece;
    };
    // A part that bounces (and in some villas greys) with its piece when the piece is pressed.
    struct LinkedPart {
        int piece;
        int entry;
    };
    // How a piece's reveal animates beyond the plain pop or fade-in of the piece itself.
    struct RevealStep {
        enum class Kind { PopPieceLater, PopPart, FadeInPart, FadeOutPiece };
        int index;  // the furniture index reached by the build
        Kind kind;
        int target; // the part's string-table entry, or the piece
        float delay;
        bool small;
        // The piece whose button holds the part; -1 for a part of the map.
        int ownerPiece;
    };

    const char* layoutFile;
    int pieces;
    engine::Size mapSize;
    float petMinX;
    float petMaxX;
    engine::Vec2 layoutPosition;
    float panelMaxX;
    // A tap on the open build button confirms the build; in the other villas it opens it again.
    bool buildButtonConfirms;
    std::vector<int> oldPieces;
    // Old pieces that go at once after a second instead of fading out.
    std::vector<int> oldPiecesCut;
    std::vector<ExtraPart> extraParts;
    // Whether extra parts are hidden until their piece is built (else the layout decides).
    bool hidesExtraParts;
    std::vector<int> tintSet;
    std::vector<LinkedPart> linkedParts;
    bool tintsLinkedParts;
    // The new pieces that pop: these furniture indices, every index from popFrom on, but not popExcept.
    std::vector<int> popIndices;
    int popFrom;
    int popExcept;
    std::vector<RevealStep> revealSteps;
    // Furniture indices after which the view waits longer before it moves on.
    std::vector<int> longRevealIndices;
    std::vector<engine::Vec2> hintPoints;
    std::vector<engine::Vec2> viewPositions;
    std::vector<float> tallViewY;
    std::vector<engine::Vec2> petSpots;

    // The villa's data; a villa number outside 0..4 gets the nearest villa.
    static const VillaData& of(int villa);

    bool hasOldVersion(int piece) const;
    bool cutsOldVersion(int piece) const;
    bool tints(int piece) const;
    bool popsAt(int index) const;
    bool revealsLong(int index) const;
    // The tables by furniture index, the index kept within the villa's pieces.
    engine::Vec2 hintPoint(int index) const;
    engine::Vec2 viewPosition(int index, bool tallScreen) const;
    engine::Vec2 petSpot(int index) const;
};
