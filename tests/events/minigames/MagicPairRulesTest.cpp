/*
 * Checks the rules of the magic pair board without a scene: moves per level, the deal of the cards
 * and the reveal of a pair. The rules take their random numbers from a function passed in, so
 * scripted draws make each result exact, while the library's generator is used with fixed seeds to
 * check what must hold for a whole deal. A script repeats its last value once it runs out.
 */
#include "events/minigames/MagicPairRules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "MiniGamesTestSupport.h"

namespace {

using minigames_test::ScriptedDraws;
using minigames_test::scripted;

TEST(MagicPairRules, MovesByLevel)
{
    // Levels outside the path, here 0 and 9, get the 5 moves of level 1.
    const int moves[][2] = {{1, 5}, {2, 7}, {3, 8}, {5, 10}, {8, 12}, {0, 5}, {9, 5}};
    for (const auto& m : moves) {
        EXPECT_EQ(magic_pair::movesForLevel(m[0]), m[1]) << "level " << m[0];
    }
}

TEST(MagicPairRules, TheDealDrawsThePairsWithoutPuttingBack)
{
    // Pool 0 0 1 1: draw 3 takes a 1 (pool 0 0 1), 0 takes a 0 (0 1), 1 takes the 1, then the 0.
    ScriptedDraws draws({3, 0, 1, 0});
    EXPECT_EQ(magic_pair::dealKinds(4, scripted(draws)), (std::vector<int>{1, 0, 1, 0}));

    // 20 slots need ten kinds twice each, whatever the draws are; the seed in the message lets a
    // failing deal be repeated.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        const std::vector<int> kinds = magic_pair::dealKinds(20, libraryRandom);
        std::map<int, int> counts;
        for (int kind : kinds) {
            ++counts[kind];
        }
        ASSERT_EQ(counts.size(), 10u) << "seed " << seed;
        for (const auto& [kind, count] : counts) {
            EXPECT_EQ(count, 2) << "kind " << kind << ", seed " << seed;
        }
    }
}

// Five slots hold two pairs, and the fifth gets kNoCard; a single slot has room for no pair at
// all. The marker is at the back, not drawn into the middle.
TEST(MagicPairRules, AnOddSlotCountLeavesTheLastSlotWithoutACard)
{
    ScriptedDraws draws({0});
    const std::vector<int> kinds = magic_pair::dealKinds(5, scripted(draws));
    ASSERT_EQ(kinds.size(), 5u);
    EXPECT_EQ(kinds.back(), magic_pair::kNoCard);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), magic_pair::kNoCard), 1);
    EXPECT_EQ(magic_pair::dealKinds(1, scripted(draws)), (std::vector<int>{magic_pair::kNoCard}));
}

TEST(MagicPairRules, TheRevealTurnsUpAFaceDownPairOrNothing)
{
    const std::vector<int> kinds = {0, 1, 0, 1};
    // Card 0 fails, card 1 passes (kind 1), card 2 is of another kind, card 3 completes.
    ScriptedDraws draws({50, 10, 10, 29});
    EXPECT_EQ(magic_pair::revealPair(kinds, {true, true, true, true}, scripted(draws)), std::make_pair(1, 3));

    // The partner only passes on a later pass.
    ScriptedDraws later({0, 99, 99, 99, 99, 99, 0});
    EXPECT_EQ(magic_pair::revealPair(kinds, {true, true, true, true}, scripted(later)), std::make_pair(0, 2));

    // A card whose partner is face up cannot start the pair.
    ScriptedDraws any({0});
    EXPECT_EQ(magic_pair::revealPair(kinds, {true, true, false, true}, scripted(any)), std::make_pair(1, 3));

    // Without a face-down pair both halves are kNoPick, never just one: all cards face up, two
    // single kinds, or no cards.
    const std::pair<int, int> none{magic_pair::kNoPick, magic_pair::kNoPick};
    EXPECT_EQ(magic_pair::revealPair(kinds, {false, false, false, false}, scripted(any)), none);
    EXPECT_EQ(magic_pair::revealPair({0, 1}, {true, true}, scripted(any)), none);
    EXPECT_EQ(magic_pair::revealPair({}, {}, scripted(any)), none);
}

// Draws of 99 would keep the passes going for ever, so the search has to give up and take a pair
// itself. The result holds positions, not kinds: the two cards of kind 2 lie at 0 and 2.
TEST(MagicPairRules, TheRevealEndsEvenWhenNoDrawEverPasses)
{
    ScriptedDraws never({99});
    EXPECT_EQ(magic_pair::revealPair({2, 0, 2, 0}, {true, true, true, true}, scripted(never)), std::make_pair(0, 2));
    EXPECT_LT(never.taken(), 1000u);
}

} // namespace
