#include "level_data/LevelRules.h"

#include <algorithm>
#include <cstdlib>

#include "level_data/LevelData.h"

namespace level_rules {

namespace {

constexpr std::int32_t kMarkGem = 1;
constexpr std::int32_t kKindPlainBubble = 1;

constexpr int kFirstBarLevel = 5;
constexpr float kFirstBarFill = 20.0f;
constexpr float kSecondBarFill = 10.0f;
constexpr float kThirdBarFill = 7.0f;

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
    LevelData::starScores = {static_cast<int>(third / 3), static_cast<int>(2 * third / 3), static_cast<int>(third)};
}

void padStarScores()
{
    while (LevelData::starScores.size() < 3) {
        LevelData::starScores.push_back(0);
    }
}

void clearRandomGroups()
{
    for (auto& group : LevelData::lumoTapRandomColors) {
        group.clear();
    }
    LevelData::lumoTapRandomIsGlobal.fill(false);
}

int clampDimension(long long value, int limit)
{
    return static_cast<int>(std::clamp<long long>(value, 0, limit));
}

bool takeLineRow(int row)
{
    if (row < 0 || row >= LevelData::kMaxFieldRows) {
        return false;
    }
    LevelData::cy = std::max(LevelData::cy, row + 1);
    return true;
}

void keepLineCellsInsideField()
{
    auto& cells = LevelData::bubbleDatas;
    const int columns = LevelData::cx;
    const int rows = LevelData::cy;
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                    [&](const BubbleData& cell) {
                        return cell.gridX < 0 || cell.gridX >= columns || cell.gridY < 0 || cell.gridY >= rows;
                    }),
        cells.end());
}

void keepConfigCellsInsideField(std::vector<BubbleConfigData>& cells, int columns, int rows)
{
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                    [&](const BubbleConfigData& cell) {
                        return cell.x < 0 || cell.x >= columns || cell.y < 0 || cell.y >= rows;
                    }),
        cells.end());
}

void repeatSection(std::vector<BubbleConfigData>& cells, long long sectionRows, int copies)
{
    std::vector<BubbleConfigData> repeated;
    repeated.reserve(cells.size() * static_cast<std::size_t>(std::max(copies, 1)));
    for (int copy = 0; copy < copies; ++copy) {
        const bool last = copy == copies - 1;
        const long long offset = static_cast<long long>(copy) * sectionRows;
        for (const BubbleConfigData& cell : cells) {
            if (!last && cell.y >= sectionRows) {
                continue;
            }
            const long long row = cell.y + offset;
            // A section taller than the field moves copies past any row the field can have.
            if (row < 0 || row >= LevelData::kMaxFieldRows) {
                continue;
            }
            repeated.push_back(cell);
            repeated.back().y = static_cast<std::int32_t>(row);
        }
    }
    cells.swap(repeated);
}

int boundedCopies(long long copies, int rows, std::size_t cellCount)
{
    long long limit = LevelData::kMaxFieldRows / std::max(rows, 1);
    if (cellCount > 0) {
        limit = std::min<long long>(limit, static_cast<long long>(LevelData::kMaxFieldCells / cellCount));
    }
    return static_cast<int>(std::clamp<long long>(copies, 1, std::max<long long>(limit, 1)));
}

void addRescueMarks(std::vector<BubbleConfigData>& cells, long long count, long long target)
{
    if (count >= target || cells.empty()) {
        return;
    }
    long long candidates = std::count_if(cells.begin(), cells.end(), isRescueCandidate);
    // Rejection drawing as the formats define it, for as long as it can succeed in reasonable
    // time; a field nearly without candidates would otherwise draw for very long.
    const long long drawLimit = 64LL * static_cast<long long>(cells.size()) + 1024;
    for (long long draws = 0; count < target && candidates > 0 && draws < drawLimit; ++draws) {
        BubbleConfigData& cell = cells[static_cast<std::size_t>(std::rand()) % cells.size()];
        if (isRescueCandidate(cell)) {
            cell.addTop(kMarkGem);
            ++count;
            --candidates;
        }
    }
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
