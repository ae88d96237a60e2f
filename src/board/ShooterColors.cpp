/*
 * Turns numbers from the caller's draw function into ball colours, and a level and attempt into a
 * help percentage. One pick spends up to four draws: the random colour, the help roll, the choice
 * between best and any, and the place in the help's list.
 */
#include "board/ShooterColors.h"

namespace {

constexpr int kPercent = 100;
// Above this second roll the help takes any of its colours, else its best.
constexpr int kBestOnlyUpTo = 49;

// The remainder of a draw, never negative whatever the pool holds.
int drawModulo(int draw, int modulus)
{
    const int remainder = draw % modulus;
    // The remainder takes the sign of the draw: -7 modulo 5 is -2, which becomes 3.
    return remainder < 0 ? remainder + modulus : remainder;
}

} // namespace

int ShooterColors::helpChance(int level, int playTimes)
{
    // Each decimal expression in double precision, truncated.
    int chance = 0;
    int perAttempt = 0;
    if (level <= 99) {
        chance = static_cast<int>(100.0 - 40.0 * level / 100.0);
        perAttempt = 10;
    } else if (level <= 199) {
        chance = static_cast<int>(60.0 - 20.0 * (level - 100) / 100.0);
        perAttempt = 8;
    } else if (level <= 299) {
        chance = static_cast<int>(40.0 - 10.0 * (level - 200) / 100.0);
        perAttempt = 6;
    } else {
        // Only whole thousands count: level 999 still gives 30, level 1000 gives 20, and from 4000
        // on the base is negative.
        chance = 30 - 10 * (level / 1000);
        perAttempt = 3;
    }
    if (playTimes >= 2) {
        // Level 50 starts at 80, so its third attempt gives 80 + 2 * 10 = 100, and no roll of 0 to
        // 99 fails.
        chance += perAttempt * (playTimes - 1);
    }
    return chance;
}

int ShooterColors::randomColor(const ColorSet& colors, const Draw& draw)
{
    const int count = colors.size();
    if (count <= 0) {
        return ColorRed;
    }
    return colors.nth(drawModulo(draw(), count));
}

int ShooterColors::pickBallColor(std::deque<BubbleColors>& order, const ColorSet& colors, int helpChance,
                                 const Draw& draw, const Help& help)
{
    // Must stay ahead of the order check, or the later draws of the pool would shift.
    const int fallback = randomColor(colors, draw);
    if (!order.empty()) {
        const int front = order.front();
        order.pop_front();
        return front;
    }
    if (drawModulo(draw(), kPercent) < helpChance) {
        const std::vector<int> useful = help();
        if (!useful.empty()) {
            // The help has to list its best colour first, since a roll of 49 or less takes the
            // front.
            if (drawModulo(draw(), kPercent) > kBestOnlyUpTo) {
                return useful[static_cast<std::size_t>(drawModulo(draw(), static_cast<int>(useful.size())))];
            }
            return useful.front();
        }
    }
    return fallback;
}
