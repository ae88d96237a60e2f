/*
 * Sweeps a fan of aims over a private copy of the field, traces each one to its landing cell and
 * draws one shot from the results. Both entry points fill the shared candidate list through
 * traceCandidates, which scores each landing with groupBeside, and then choose from it with the
 * caller's random engine. The field copy, the trace, the candidates and the flood-fill buffers are
 * members overwritten by later calls, so a picker serves one pick at a time.
 */
#include "ShotPicker.h"

#include <algorithm>
#include <cmath>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "level_flow/NodeBottomRingCounter.h"
#include "common/PlatformBridge.h"

namespace {

// Aims are tried a degree apart over the whole range the game takes, short of its limits.
constexpr float kAimRange = AimTrace::kAimLimitDegrees - 1.0f;
constexpr float kAimStep = 1.0f;
constexpr float kAimLength = 300.0f;
constexpr float kPi = 3.14159265358979f;

} // namespace

ShotPicker::Shot ShotPicker::pick(const LayerBubbleBoard& board, bool careless, std::mt19937& random)
{
    Shot shot;
    if (board.shooterQueue.empty() || board.shooterQueue.front() == nullptr) {
        return shot;
    }
    _copy = board.field;
    AimConditions conditions;
    conditions.origin = LayerBubbleBoard::bottomBubblePoses[0];
    conditions.tallScreen = isTallScreen();

    int colour = board.loadedBallColor();
    // A swap is weighed only with exactly two balls queued and a count of at least 2. If the
    // loaded ball is colour 3, the next is 5 and the search's first entry is 5, the shot swaps and
    // aims for 5; a loaded 5 stays.
    if (!careless && board.shooterQueue.size() == 2 && board.shooterQueue[1] != nullptr &&
        board.shotsCounter != nullptr && board.shotsCounter->count >= 2) {
        const std::vector<int> best = _best.find(_copy, conditions.origin, conditions.tallScreen);
        const int next = board.shooterQueue[1]->matchColor();
        if (!best.empty() && colour != best.front() && next == best.front()) {
            shot.swapFirst = true;
            colour = next;
        }
        _copy = board.field;
    }

    traceCandidates(board, colour);
    const std::vector<Candidate>& candidates = _candidates;
    // A swap may already be set here, so callers must test found before they act on the shot.
    if (candidates.empty()) {
        return shot;
    }
    int wanted = 0;
    if (careless) {
        // The smallest group on offer need not be 0: groups 2, 1 and 4 give 1.
        wanted = std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
                     return a.group < b.group;
                 })->group;
    } else {
        wanted = std::max_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
                     return a.group < b.group;
                 })->group;
    }
    std::vector<const Candidate*> equal;
    for (const Candidate& candidate : candidates) {
        if (candidate.group == wanted) {
            equal.push_back(&candidate);
        }
    }
    // The wanted size came from a candidate, so the list holds at least one entry and size() - 1
    // cannot wrap.
    const Candidate& chosen = *equal[std::uniform_int_distribution<std::size_t>(0, equal.size() - 1)(random)];
    shot.found = true;
    shot.aim = chosen.aim;
    shot.group = chosen.group;
    return shot;
}

ShotPicker::Shot ShotPicker::pickRandom(const LayerBubbleBoard& board, std::mt19937& random)
{
    Shot shot;
    if (board.shooterQueue.empty() || board.shooterQueue.front() == nullptr) {
        return shot;
    }
    // Colour 0 makes groupBeside return at once, so no fill is run for groups that are not used
    // here.
    traceCandidates(board, 0);
    if (_candidates.empty()) {
        return shot;
    }
    shot.found = true;
    shot.aim = _candidates[std::uniform_int_distribution<std::size_t>(0, _candidates.size() - 1)(random)].aim;
    return shot;
}

void ShotPicker::traceCandidates(const LayerBubbleBoard& board, int colour)
{
    _copy = board.field;
    AimConditions conditions;
    conditions.origin = LayerBubbleBoard::bottomBubblePoses[0];
    conditions.tallScreen = isTallScreen();
    _candidates.clear();
    for (float degrees = -kAimRange; degrees <= kAimRange; degrees += kAimStep) {
        const float radians = degrees * kPi / 180.0f;
        // The angle is measured from the positive y axis: 0 degrees gives (0, 300), 30 degrees
        // about (150, 260).
        const engine::Vec2 aim(std::sin(radians) * kAimLength, std::cos(radians) * kAimLength);
        AimTrace::trace(_copy, conditions, aim, _trace);
        if (_trace.shotPath.size() < 2 || !_copy.isValidCell(_trace.landingCell)) {
            continue;
        }
        _candidates.push_back({aim, groupBeside(_trace.landingCell, colour)});
    }
}

// Flood fill from the landing cell's neighbours of the colour. The landing ball itself is not
// counted: two matching neighbours, one of them touching a third match, give 3.
int ShotPicker::groupBeside(const PlateIdx& landing, int colour)
{
    if (colour <= 0) {
        return 0;
    }
    _seen.assign(static_cast<std::size_t>(_copy.cellCount()), 0);
    _queue.clear();
    for (const PlateIdx& next : _copy.neighbourCells(landing)) {
        const int index = _copy.indexOf(next);
        if (_copy.at(index).kind != BubbleEmpty && _copy.at(index).matchColor == colour) {
            _seen[static_cast<std::size_t>(index)] = 1;
            _queue.push_back(index);
        }
    }
    // The queue grows while it is walked, hence the index and not an iterator. Nothing is taken
    // out, so its final size is the group's size.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        for (const PlateIdx& next : _copy.neighbourCells(_copy.cellOf(_queue[i]))) {
            const int index = _copy.indexOf(next);
            if (_seen[static_cast<std::size_t>(index)] == 0 && _copy.at(index).kind != BubbleEmpty &&
                _copy.at(index).matchColor == colour) {
                _seen[static_cast<std::size_t>(index)] = 1;
                _queue.push_back(index);
            }
        }
    }
    return static_cast<int>(_queue.size());
}
