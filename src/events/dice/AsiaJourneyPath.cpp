/*
 * Holds the kind of each board place and works out moves from them without changing any state. The
 * kinds must be set before planning, because places not yet set read as plain and stop nothing.
 */
#include "events/dice/AsiaJourneyPath.h"

#include <algorithm>

namespace {

constexpr int kMostHopsOnly = 4;
constexpr int kHopsBeforeSlides = 2;
constexpr float kShortSlideSeconds = 0.3f;
// Five slides or more share two seconds, so a long roll never drags.
constexpr int kSlidesSharingTime = 5;
constexpr float kAllSlidesSeconds = 2.0f;

constexpr int kBalloonReach = 30;
constexpr int kBalloonLastStart = 314;

} // namespace

AsiaJourneyPath::AsiaJourneyPath()
{
    _kinds[0] = kStartKind;
}

int AsiaJourneyPath::kindAt(int place) const
{
    if (place < 0 || place >= kPlaces) {
        return kPlain;
    }
    return _kinds[static_cast<std::size_t>(place)];
}

void AsiaJourneyPath::setKind(int place, int kind)
{
    if (place >= 0 && place < kPlaces) {
        _kinds[static_cast<std::size_t>(place)] = kind;
    }
}

// Seven free cells from place 10 give 2 hops and 5 slides of 0.4 seconds; six cells give 4 slides
// of 0.3. From 373 a roll of 6 is cut to 2 cells, both hopped. Negative steps give an empty move.
AsiaJourneyPath::MovePlan AsiaJourneyPath::plan(int position, int steps) const
{
    MovePlan move;
    const int from = std::clamp(position, 0, kLastCell);
    const int last = std::min(kLastCell, from + std::max(steps, 0));
    for (int place = from + 1; place <= last; ++place) {
        ++move.cells;
        if (stopsMoves(kindAt(place))) {
            break;
        }
    }
    if (move.cells <= kMostHopsOnly) {
        move.hops = move.cells;
        return move;
    }
    move.hops = kHopsBeforeSlides;
    move.slides = move.cells - kHopsBeforeSlides;
    move.slideSeconds = move.slides < kSlidesSharingTime ? kShortSlideSeconds
                                                          : kAllSlidesSeconds / static_cast<float>(move.slides);
    return move;
}

int AsiaJourneyPath::balloonSteps(int position) const
{
    if (position > kBalloonLastStart) {
        return 0;
    }
    // This scan ends at 29 places ahead, while the search below begins at 30. A building exactly
    // 30 ahead therefore does not block the jump; it is merely skipped as a landing place.
    for (int place = position; place < position + kBalloonReach; ++place) {
        if (stopsMoves(kindAt(place))) {
            return 0;
        }
    }
    for (int ahead = kBalloonReach; ahead >= 0; --ahead) {
        if (kindAt(position + ahead) == kPlain) {
            return ahead;
        }
    }
    return kBalloonReach;
}
