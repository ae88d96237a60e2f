// The colour of the shooter's next ball: the help chance by level and attempt, the random colour
// of the field, and the order in which the level's order, the help and the chance decide, with the
// pool draws each of them takes.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "board/ShooterColors.h"

namespace {

ColorSet colours(std::initializer_list<int> members)
{
    ColorSet set;
    for (int colour : members) {
        set.insert(colour);
    }
    return set;
}

// Draws from the back, as the board's pool does.
struct Pool {
    std::vector<int> numbers;
    int draws = 0;
    // The returned callable keeps a pointer to this Pool, so the Pool must outlive it and stay
    // where it is.
    ShooterColors::Draw draw()
    {
        return [this] {
            ++draws;
            // A dry pool fails the test without stopping it. The early return keeps back() from
            // being called on an empty vector, which would be undefined, and the draw is still
            // counted.
            if (numbers.empty()) {
                ADD_FAILURE() << "the pool ran dry";
                return 0;
            }
            const int number = numbers.back();
            numbers.pop_back();
            return number;
        };
    }
};

TEST(ShooterColors, HelpChanceFallsWithTheLevelAndRisesWithEachAttempt)
{
    struct Case {
        int level;
        int attempt;
        int chance;
    };
    // The rows sit on both sides of the level steps: 999 gives 30 and 1000 gives 20. Level 120
    // goes from 56 at attempt 1 to 80 at attempt 4, a gain of 24 over three attempts.
    const Case cases[] = {
        {50, 1, 80},  {150, 3, 66}, {1500, 1, 20}, {120, 1, 56}, {120, 4, 80}, {3000, 1, 0},
        {3000, 2, 3}, {99, 2, 70},  {100, 1, 60},  {199, 1, 40}, {250, 2, 41}, {299, 1, 30},
        {300, 4, 39}, {999, 1, 30}, {1000, 1, 20}, {1, 0, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShooterColors::helpChance(c.level, c.attempt), c.chance) << c.level << " attempt " << c.attempt;
    }
}

TEST(ShooterColors, ARandomColourIsTheDrawnOneOfTheFieldsColoursInOrder)
{
    Pool pool{{3, 7}};
    EXPECT_EQ(ShooterColors::randomColor(colours({2, 5}), pool.draw()), 5) << "7 mod 2 is the second colour";
    EXPECT_EQ(pool.numbers.size(), 1u);
    EXPECT_EQ(ShooterColors::randomColor(colours({6}), pool.draw()), 6) << "one colour still takes a draw";
    EXPECT_EQ(pool.draws, 2);
    EXPECT_EQ(ShooterColors::randomColor(ColorSet{}, pool.draw()), ColorRed) << "no colour left: red";
    EXPECT_EQ(pool.draws, 2) << "without a draw";
    // -3 wraps to index 1 of four, which is colour 2. A bare % in C++ would leave -3 as the index.
    Pool negative{{-3}};
    EXPECT_EQ(ShooterColors::randomColor(colours({1, 2, 3, 4}), negative.draw()), 2) << "never a negative index";
}

TEST(ShooterColors, TheOrderDecidesFirstTheHelpNextTheChanceLast)
{
    struct Case {
        const char* name;
        std::deque<BubbleColors> order;
        // A draw must be strictly below this to ask for help: at 80, a 79 asks and an 80 does not,
        // so 0 rules help out.
        int chance;
        std::vector<int> help;
        // The first draw picks the random colour by index: 0 is colour 1, 1 is 4, 2 is 6. The
        // second is held against the chance. The third chooses between the best help and either
        // one, and in the "50" case a fourth, 1 mod 2, picks 5.
        std::vector<int> pool;
        int colour;
        int draws;
        bool helpAsked;
    };
    // Field colours {1, 4, 6}; the pool is listed front to back and drawn from the back.
    const Case cases[] = {
        {"the order's colour, after the draw of the random colour", {ColorGreen, ColorRed}, 100, {5}, {2}, ColorGreen,
         1, false},
        {"help: 49 takes the best", {}, 80, {3, 5}, {49, 79, 0}, 3, 3, true},
        {"help: 50 takes either by one more draw", {}, 80, {3, 5}, {1, 50, 10, 0}, 5, 4, true},
        {"no help at the chance itself", {}, 80, {3, 5}, {80, 1}, 4, 2, false},
        {"help that finds nothing: the random colour", {}, 80, {}, {10, 2}, 6, 2, true},
        {"no help at all at chance 0", {}, 0, {3}, {0, 0}, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the pick removes the colour it uses from the order and the case is
        // const.
        std::deque<BubbleColors> order = c.order;
        Pool pool{c.pool};
        // Set inside the callback, so help that was asked but found nothing differs from help
        // never asked.
        bool asked = false;
        const int colour = ShooterColors::pickBallColor(order, colours({1, 4, 6}), c.chance, pool.draw(), [&] {
            asked = true;
            return c.help;
        });
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(pool.draws, c.draws);
        EXPECT_EQ(asked, c.helpAsked);
    }
}

TEST(ShooterColors, EveryBallOfTheOrderStillDrawsItsRandomColour)
{
    std::deque<BubbleColors> order{ColorGreen, ColorRed};
    // One number more than the two draws expected, so a surplus draw shows in the count.
    Pool pool{{0, 0, 0}};
    auto noHelp = [] { return std::vector<int>{}; };
    EXPECT_EQ(ShooterColors::pickBallColor(order, colours({2}), 100, pool.draw(), noHelp), ColorGreen);
    EXPECT_EQ(ShooterColors::pickBallColor(order, colours({2}), 100, pool.draw(), noHelp), ColorRed);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(pool.draws, 2);
}

} // namespace
