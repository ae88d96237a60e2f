/*
 * Fills the static level fields of LevelData and reworks cell lists for the level readers. The
 * setters overwrite whole fields, so nothing from the level read before stays behind. The list
 * functions change the caller's vector in place; rows and copies are worked out in 64 bits and
 * brought back to int at the end.
 */
#include "level_data/LevelRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"

#include "level_data/LevelData.h"

namespace level_rules {

namespace {

constexpr std::int32_t kMarkGem = 1;
constexpr std::int32_t kKindPlainBubble = 1;

constexpr int kFirstBarLevel = 5;
constexpr float kFirstBarFill = 20.0f;
constexpr float kSecondBarFill = 10.0f;
constexpr float kThirdBarFill = 7.0f;

// Marking a bubble makes this false for it, so addRescueMarks cannot count the same bubble twice.
bool isRescueCandidate(const BubbleConfigData& cell)
{
    return cell.type == kKindPlainBubble && !cell.hasTop(kMarkGem);
}

} // namespace

void setBoosterFills(int level, bool secondBar, bool thirdBar)
{
    LevelData::boosterFills = {level >= kFirstBarLevel ? kFirstBarFill : 0.0f, secondBar ? kSecondBarFill : 0.0f,
        thirdBar ? kThirdBarFill : 0.0f, 0.0f};
}

void setStarScoresFromThird(long long third)
{
    // Two thirds is multiplied before it is divided, to lose less: 1001 gives 333, 667 and 1001,
    // where doubling the first score would give 666.
    LevelData::starScores = {static_cast<int>(third / 3), static_cast<int>(2 * third / 3), static_cast<int>(third)};
}

void clearRandomGroups()
{
    for (auto& group : LevelData::lumoTapRandomColors) {
        group.clear();
    }
    LevelData::lumoTapRandomIsGlobal.fill(false);
}

int saturated(long long value)
{
    // The type is spelled out because the value is long long and the limits are int; clamp needs a
    // single type.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int heightHolding(long long row, int height)
{
    // Rows count from 0, so a cell in row 9 needs a height of 10.
    return std::max(height, saturated(row + 1));
}

int repeatSection(std::vector<BubbleConfigData>& cells, long long sectionRows, long long copies)
{
    if (cells.empty() || copies < 1) {
        // The list stays untouched here, yet the count is still reported: an empty list with 5
        // copies returns 5, and -2 copies return 0.
        return static_cast<int>(std::clamp<long long>(copies, 0, std::numeric_limits<int>::max()));
    }
    // Memory: the repeated list stays within the bound. Rows: the lowest row of the last copy must
    // still be a row number.
    long long made = std::min<long long>(copies, static_cast<long long>(LevelData::kMaxRepeatedCells / cells.size()));
    // A list already larger than the bound divides to 0; one copy is still made, so the level
    // keeps its own cells.
    made = std::max<long long>(made, 1);
    long long lowestRow = 0;
    for (const BubbleConfigData& cell : cells) {
        lowestRow = std::max<long long>(lowestRow, cell.y);
    }
    if (sectionRows > 0) {
        // Copy c reaches down to lowestRow + c × sectionRows. With 10 rows and lowest row 9 this
        // allows 214748364 copies, the last ending at row 2147483639. The test above also keeps a
        // zero section out of the division.
        made = std::min<long long>(made, (std::numeric_limits<int>::max() - lowestRow) / sectionRows + 1);
    }
    if (made < copies) {
        engine::log("level too large: its rows repeat %lld times, not %lld", made, copies);
    }
    std::vector<BubbleConfigData> repeated;
    repeated.reserve(cells.size() * static_cast<std::size_t>(made));
    for (long long copy = 0; copy < made; ++copy) {
        const bool last = copy == made - 1;
        const long long offset = copy * sectionRows;
        for (const BubbleConfigData& cell : cells) {
            // Rows past the section's end belong to the next copy, so they survive in the last one
            // alone. With 4 rows and 3 copies, a cell in row 1 lands in rows 1, 5 and 9, but a
            // cell in row 5 lands just in row 13.
            if (!last && cell.y >= sectionRows) {
                continue;
            }
            repeated.push_back(cell);
            repeated.back().y = saturated(cell.y + offset);
        }
    }
    cells.swap(repeated);
    return static_cast<int>(made);
}

void addRescueMarks(std::vector<BubbleConfigData>& cells, long long count, long long target)
{
    // The empty test also protects the modulo below from a zero size.
    if (count >= target || cells.empty()) {
        return;
    }
    long long candidates = std::count_if(cells.begin(), cells.end(), isRescueCandidate);
    // Rejection drawing as the formats define it, for as long as it can succeed in reasonable
    // time; a field nearly without candidates would otherwise draw for very long.
    const long long drawLimit = 64LL * static_cast<long long>(cells.size()) + 1024;
    // Misses use up draws too: 100 cells allow 7424 draws. Keeping `candidates` current ends the
    // loop as soon as no bubble is left to mark.
    for (long long draws = 0; count < target && candidates > 0 && draws < drawLimit; ++draws) {
        BubbleConfigData& cell = cells[static_cast<std::size_t>(std::rand()) % cells.size()];
        if (isRescueCandidate(cell)) {
            cell.addTop(kMarkGem);
            ++count;
            --candidates;
        }
    }
    // Does work only when the draw limit ended the loop above; after either other ending the
    // condition is false at once.
    for (std::size_t i = 0; i < cells.size() && count < target && candidates > 0; ++i) {
        if (isRescueCandidate(cells[i])) {
            cells[i].addTop(kMarkGem);
            ++count;
            --candidates;
        }
    }
}

std::string levelFileName(const char* prefix, int level, const char* suffix)
{
    return std::string(prefix) + std::to_string(level) + suffix;
}

} // namespace level_rules
