#include "LevelMaker.h"

#include <algorithm>
#include <cmath>

#include "CellTable.h"
#include "FieldShape.h"
#include "MakerRandom.h"

namespace {

// Without a measure, shots are estimated from the bubbles on the field: enough for a first play,
// and what `scripts/calibrate-levels` replaces.
constexpr double kEstimatedShotsABubble = 0.45;
constexpr int kEstimatedShotsBase = 8;

// A star bar that a won level fills to one star at the least: a bubble scores 20 to 30 points
// popped or dropped, and every shot left at the win 500.
constexpr int kStarPointsABubble = 30;
constexpr int kStarPointsASpareShot = 500;
constexpr int kStarRounding = 100;

// Path levels stay short, so that a way to the top can be opened in time.
constexpr int kMaxPathRows = 9;
// A villain climbs: its field is taller than the stretch's.
constexpr int kVillainExtraRowsLow = 6;
constexpr int kVillainExtraRowsHigh = 10;
// The rotating board: a ball of bubbles round the centre cell of an 11 x 11 grid.
constexpr int kWheelColumns = 11;
constexpr int kWheelRows = 11;
constexpr int kWheelCentreColumn = 5;
constexpr int kWheelCentreRow = 4;
constexpr int kWheelRadiusLow = 2;
constexpr int kWheelRadiusHigh = 3;

// Gems: one for about every dozen bubbles, lying in the lower two thirds.
constexpr int kBubblesAGem = 12;
constexpr int kMinGems = 3;
constexpr int kMaxGems = 10;
constexpr int kGoalBubblesLow = 4;
constexpr int kGoalBubblesHigh = 8;

// Tries to find a cell for a special before it is left out.
constexpr int kPlacingTries = 60;

bool formatHasFeature(LevelFormat format, const DesignFeature& feature)
{
    return feature.isLayer ? CellTable::hasLayer(format, feature.layer) : CellTable::hasKind(format, feature.kind);
}

class FieldMaker {
public:
    FieldMaker(MadeLevel& level, MakerRandom& random, const LevelDesign& design)
        : _level(level), _random(random), _design(design), _stretch(design.stretchOf(level.number))
    {
    }

    void make(const DesignGoal* goal)
    {
        chooseColours();
        if (_level.goal == LevelGoal::Wheel) {
            makeWheel();
        } else {
            makeField();
        }
        switch (_level.goal) {
        case LevelGoal::Gems:
            placeGems();
            break;
        case LevelGoal::GoalBubbles:
            placeKind(CellKind::GoalBubble, _random.between(kGoalBubblesLow, kGoalBubblesHigh), 1);
            break;
        case LevelGoal::Captive:
            placeHeads(goal != nullptr && goal->heads.high > 0 ? _random.between(goal->heads.low, goal->heads.high) : 2);
            break;
        case LevelGoal::Villain:
            _level.villainHitPoints = goal != nullptr && goal->hits.high > 0 ? _random.between(goal->hits.low, goal->hits.high) : 4;
            _level.villainJumpRows = goal != nullptr ? goal->jumpRows : 2;
            _level.villainBadBubbles = goal != nullptr ? goal->badBubbles : 1;
            break;
        default:
            break;
        }
        placeFeatures();
        _level.secondBar = _level.format != LevelFormat::Keyword && _random.chance(0.5);
        _level.thirdBar = _level.format == LevelFormat::Xml && _random.chance(0.4);
    }

private:
    void chooseColours()
    {
        const std::vector<int>& allowed = CellTable::plainColours(_level.format);
        const int count = std::min(_random.between(_stretch.colours.low, _stretch.colours.high),
                                   static_cast<int>(allowed.size()));
        _level.colours.assign(allowed.begin(), allowed.begin() + count);
        // Now and then the last colour of the set gives way to one beyond it, so that the same
        // colours do not always come together.
        if (count < static_cast<int>(allowed.size()) && _random.chance(0.3)) {
            _level.colours.back() = allowed[static_cast<std::size_t>(_random.between(count, static_cast<int>(allowed.size()) - 1))];
            std::sort(_level.colours.begin(), _level.colours.end());
        }
    }

    int randomColour() { return _random.pick(_level.colours); }

    void makeField()
    {
        _level.columns = _random.pick(_stretch.columns);
        int rows = _random.between(_stretch.rows.low, _stretch.rows.high);
        std::string shape = _random.pick(_stretch.shapes);
        if (_level.goal == LevelGoal::Path) {
            // The walker climbs through empty cells: an outline with gaps would be a way up already.
            rows = std::min(rows, kMaxPathRows);
            shape = "full";
        } else if (_level.goal == LevelGoal::Villain) {
            rows += _random.between(kVillainExtraRowsLow, kVillainExtraRowsHigh);
            shape = "full";
        }
        const FieldShape::Mask mask = FieldShape::make(shape, _level.columns, rows, _random);
        _level.cells.assign(static_cast<std::size_t>(rows), std::vector<MadeCell>(static_cast<std::size_t>(_level.columns)));
        paintGroups([&mask](int column, int row) {
            return mask[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        });
    }

    // Paints the cells of the outline in groups of one colour: each group starts at the first cell
    // not yet painted, takes a colour that no painted neighbour has (where one is left), and grows
    // into unpainted cells beside it up to its drawn size, never touching another group of its
    // colour. The stretch's clustering is the mean size of a group: the bigger the groups, the
    // more a shot pops and the easier the field.
    template <typename InShape>
    void paintGroups(InShape inShape)
    {
        const int rows = _level.rows();
        std::vector<std::vector<int>> group(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(_level.columns), -1));
        int groups = 0;
        const auto touchesColour = [&](int column, int row, int colour, int own) {
            for (const auto& [c, r] : FieldShape::neighbours(column, row, _level.columns, rows)) {
                const int other = group[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (other >= 0 && other != own && at(c, r).colour == colour) {
                    return true;
                }
            }
            return false;
        };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < _level.columns; ++column) {
                if (!inShape(column, row) || group[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] >= 0) {
                    continue;
                }
                std::vector<int> free;
                for (int colour : _level.colours) {
                    if (!touchesColour(column, row, colour, -1)) {
                        free.push_back(colour);
                    }
                }
                const int colour = free.empty() ? randomColour() : _random.pick(free);
                const int size = groupSize();
                const int own = groups++;
                std::vector<std::pair<int, int>> members{{column, row}};
                for (std::size_t next = 0; next < members.size() && static_cast<int>(members.size()) <= size; ++next) {
                    const auto [c0, r0] = members[next];
                    MadeCell& cell = at(c0, r0);
                    cell.kind = CellKind::Plain;
                    cell.colour = colour;
                    group[static_cast<std::size_t>(r0)][static_cast<std::size_t>(c0)] = own;
                    std::vector<std::pair<int, int>> around = FieldShape::neighbours(c0, r0, _level.columns, rows);
                    _random.shuffle(around);
                    for (const auto& [c, r] : around) {
                        if (static_cast<int>(members.size()) < size && inShape(c, r) &&
                            group[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] < 0 &&
                            std::find(members.begin(), members.end(), std::make_pair(c, r)) == members.end() &&
                            !touchesColour(c, r, colour, own)) {
                            members.emplace_back(c, r);
                        }
                    }
                }
                for (const auto& [c, r] : members) {
                    at(c, r).kind = CellKind::Plain;
                    at(c, r).colour = colour;
                    group[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = own;
                }
            }
        }
    }

    // A group's size, 1 to 6, around the stretch's mean.
    int groupSize()
    {
        const double mean = std::clamp(_stretch.cluster, 1.0, 6.0);
        const double spread = _random.real() * 2.0 - 1.0;
        return std::clamp(static_cast<int>(std::lround(mean + spread * (mean - 0.5))), 1, 6);
    }

    void makeWheel()
    {
        _level.columns = kWheelColumns;
        _level.cells.assign(kWheelRows, std::vector<MadeCell>(kWheelColumns));
        const int radius = _random.between(kWheelRadiusLow, kWheelRadiusHigh);
        // The cells within the radius of the centre, ring by ring.
        std::vector<std::vector<int>> distance(kWheelRows, std::vector<int>(kWheelColumns, -1));
        std::vector<std::pair<int, int>> ring{{kWheelCentreColumn, kWheelCentreRow}};
        distance[kWheelCentreRow][kWheelCentreColumn] = 0;
        for (int step = 1; step <= radius; ++step) {
            std::vector<std::pair<int, int>> next;
            for (const auto& [column, row] : ring) {
                for (const auto& [c, r] : FieldShape::neighbours(column, row, kWheelColumns, kWheelRows)) {
                    if (distance[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] < 0) {
                        distance[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = step;
                        next.emplace_back(c, r);
                    }
                }
            }
            ring = std::move(next);
        }
        paintGroups([&distance](int column, int row) {
            return distance[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] > 0;
        });
        at(kWheelCentreColumn, kWheelCentreRow).kind = CellKind::Centre;
        _taken.emplace_back(kWheelCentreColumn, kWheelCentreRow);
    }

    MadeCell& at(int column, int row) { return _level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }

    bool isTaken(int column, int row) const
    {
        return std::find(_taken.begin(), _taken.end(), std::make_pair(column, row)) != _taken.end();
    }

    // A plain bubble's cell, not yet given to the goal, from `fromRow` down; false when there is none.
    bool pickPlain(int fromRow, int* column, int* row)
    {
        for (int tries = 0; tries < kPlacingTries; ++tries) {
            const int r = _random.between(std::min(fromRow, _level.rows() - 1), _level.rows() - 1);
            const int c = _random.below(_level.columns - (r % 2));
            if (at(c, r).kind == CellKind::Plain && at(c, r).layers == 0 && !isTaken(c, r)) {
                *column = c;
                *row = r;
                return true;
            }
        }
        return false;
    }

    int bubbleCount() const
    {
        int count = 0;
        for (const auto& row : _level.cells) {
            count += static_cast<int>(std::count_if(row.begin(), row.end(), [](const MadeCell& cell) { return !cell.isEmpty(); }));
        }
        return count;
    }

    void placeGems()
    {
        const int gems = std::clamp(bubbleCount() / kBubblesAGem, kMinGems, kMaxGems);
        for (int i = 0; i < gems; ++i) {
            int column = 0;
            int row = 0;
            if (pickPlain(_level.rows() / 3, &column, &row)) {
                at(column, row).add(CellLayer::Gem);
                _taken.emplace_back(column, row);
            }
        }
    }

    void placeHeads(int heads)
    {
        // Heads spread over the width, a third to a half down the field, so that the way to them
        // has to be cleared; two of each head's neighbours are its parts.
        for (int i = 0; i < heads; ++i) {
            const int row = _random.between(std::max(1, _level.rows() / 3), std::max(1, _level.rows() / 2));
            const int cells = _level.columns - (row % 2);
            const int column = std::clamp((2 * i + 1) * cells / (2 * heads), 0, cells - 1);
            const int colour = randomColour();
            MadeCell& head = at(column, row);
            head = MadeCell{};
            head.kind = CellKind::ObjectHead;
            head.colour = colour;
            _taken.emplace_back(column, row);
            std::vector<std::pair<int, int>> around = FieldShape::neighbours(column, row, _level.columns, _level.rows());
            _random.shuffle(around);
            int parts = 0;
            for (const auto& [c, r] : around) {
                if (parts < 2 && at(c, r).kind == CellKind::Plain && !isTaken(c, r)) {
                    at(c, r) = MadeCell{CellKind::ObjectPart, colour};
                    _taken.emplace_back(c, r);
                    ++parts;
                }
            }
        }
    }

    void placeKind(CellKind kind, int count, int fromRow)
    {
        for (int i = 0; i < count; ++i) {
            int column = 0;
            int row = 0;
            if (!pickPlain(fromRow, &column, &row)) {
                return;
            }
            MadeCell& cell = at(column, row);
            cell.kind = kind;
            cell.variant = _random.below(CellTable::variantCount(kind));
            if (kind == CellKind::TwoColour) {
                setPair(cell);
            } else if (kind != CellKind::Plain) {
                cell.colour = 0;
            }
            _taken.emplace_back(column, row);
        }
    }

    void setPair(MadeCell& cell)
    {
        for (int tries = 0; tries < kPlacingTries; ++tries) {
            const int first = randomColour();
            const int second = randomColour();
            if (CellTable::hasColourPair(_level.format, first, second)) {
                cell.colour = first;
                cell.colour2 = second;
                return;
            }
        }
        cell.kind = CellKind::Plain; // no pair of the level's colours has a code
    }

    void placeLayer(CellLayer layer, int count)
    {
        for (int i = 0; i < count; ++i) {
            for (int tries = 0; tries < kPlacingTries; ++tries) {
                const int row = _random.below(_level.rows());
                const int column = _random.below(_level.columns - (row % 2));
                MadeCell& cell = at(column, row);
                // Layers go on free bubbles, and over the goal's gems.
                if (CellTable::fitsLayer(_level.format, cell, layer) && (!isTaken(column, row) || cell.has(CellLayer::Gem))) {
                    cell.add(layer);
                    break;
                }
            }
        }
    }

    void placeFeatures()
    {
        std::vector<const DesignFeature*> intros;
        std::vector<const DesignFeature*> known;
        for (const DesignFeature& feature : _design.features) {
            if (!formatHasFeature(_level.format, feature) || feature.first > _level.number) {
                continue;
            }
            (feature.first == _level.number ? intros : known).push_back(&feature);
        }
        _random.shuffle(known);
        const int wanted = _random.between(_stretch.specials.low, _stretch.specials.high);
        std::vector<std::pair<const DesignFeature*, int>> chosen;
        for (const DesignFeature* feature : intros) {
            chosen.emplace_back(feature, feature->count.high);
        }
        int mixed = 0;
        for (const DesignFeature* feature : known) {
            if (mixed < wanted && _random.chance(feature->share)) {
                chosen.emplace_back(feature, _random.between(feature->count.low, feature->count.high));
                ++mixed;
            }
        }
        for (const auto& [feature, count] : chosen) {
            if (feature->isLayer) {
                placeLayer(feature->layer, count);
            } else {
                placeKind(feature->kind, count, 1);
            }
        }
    }

    MadeLevel& _level;
    MakerRandom& _random;
    const LevelDesign& _design;
    const DesignStretch& _stretch;
    // Cells that the goal or a special took: nothing more goes on them.
    std::vector<std::pair<int, int>> _taken;
};

int roundTo(int value, int step)
{
    return (value + step / 2) / step * step;
}

} // namespace

bool LevelMaker::formatHasGoal(LevelFormat format, LevelGoal goal)
{
    switch (goal) {
    case LevelGoal::Clear:
    case LevelGoal::Path:
    case LevelGoal::Gems:
        return true;
    case LevelGoal::Captive:
        return format == LevelFormat::Line; // object heads have a code in the line format only
    case LevelGoal::GoalBubbles:
        return format == LevelFormat::Keyword;
    case LevelGoal::Wheel:
    case LevelGoal::Villain:
        return format == LevelFormat::Xml; // their targets are XML's
    }
    return false;
}

LevelGoal LevelMaker::goalOf(int number, LevelFormat format) const
{
    for (const DesignGoal& goal : _design.goals) {
        if (number >= goal.first && (number - goal.first) % goal.every == 0 && formatHasGoal(format, goal.goal)) {
            return goal.goal;
        }
    }
    return LevelGoal::Clear;
}

std::string LevelMaker::fileName(LevelFormat format, int number)
{
    switch (format) {
    case LevelFormat::Keyword:
        return "worse/litter_" + std::to_string(number) + ".data";
    case LevelFormat::Line:
        return "airport/import" + std::to_string(number);
    case LevelFormat::Xml:
        return "candle/topic" + std::to_string(number);
    }
    return {};
}

MadeLevel LevelMaker::make(int number, LevelFormat format, bool uncapped) const
{
    const std::string file = fileName(format, number);
    MakerRandom random(static_cast<std::uint64_t>(_design.seed), number, static_cast<int>(format),
                       _calibration.variantOf(file));
    MadeLevel level;
    level.number = number;
    level.format = format;
    level.goal = goalOf(number, format);
    const DesignGoal* goal = nullptr;
    for (const DesignGoal& candidate : _design.goals) {
        if (candidate.goal == level.goal) {
            goal = &candidate;
            break;
        }
    }
    FieldMaker(level, random, _design).make(goal);

    int bubbles = 0;
    for (const auto& row : level.cells) {
        bubbles += static_cast<int>(std::count_if(row.begin(), row.end(), [](const MadeCell& cell) { return !cell.isEmpty(); }));
    }
    const LevelMeasure* measure = _calibration.find(file);
    if (uncapped) {
        level.shots = kUncappedShots;
    } else if (measure != nullptr && measure->bestShots > 0) {
        level.shots = shotsFor(level, *measure);
    } else {
        level.shots = static_cast<int>(std::lround(bubbles * kEstimatedShotsABubble)) + kEstimatedShotsBase;
    }
    const int spare = measure != nullptr && measure->bestShots > 0 ? std::max(0, level.shots - measure->bestShots)
                                                                   : level.shots / 5;
    level.threeStars = roundTo(bubbles * kStarPointsABubble + spare * kStarPointsASpareShot, kStarRounding);
    return level;
}

int LevelMaker::shotsFor(const MadeLevel& level, const LevelMeasure& measure) const
{
    const DesignStretch& stretch = _design.stretchOf(level.number);
    const int need = measure.bestShots;
    const int spare = std::max(1, static_cast<int>(std::ceil(need * stretch.slack * _design.waveOf(level.number))));
    int shots = need + spare;
    // A player aiming at random must not win in two of its three tries.
    if (measure.randomShots > 0) {
        shots = std::min(shots, measure.randomShots - 1);
    }
    return std::max(shots, need);
}
