// The shot road's rules on full fields of 10, 11 and 12 columns (1,000 to 1,224 slots), logic
// only, each beside the same rules done the plain way (a stepped trace that maps every step, a
// breadth-first flood over a neighbour table, a depth-first support walk) in the same run: the
// aim trace, the colour flood from the landed ball, the support search with the drop, and whole
// shots of a player's game.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/AimTrace.h"
#include "board/BoardGrid.h"
#include "board/ColorFlood.h"
#include "board/SupportSearch.h"

#include "../tests/board/PlainAimTrace.h"
#include "../tests/board/PlainBoard.h"
#include "../tests/board/ShotFields.h"

namespace {

using shot_fields::kOrigin;

constexpr int kRows = 100;
// The shots of one game: the field is set back to its start after them.
constexpr int kShotsPerGame = 40;
constexpr std::uint32_t kFieldSeed = 850;
constexpr std::uint32_t kShotSeed = 7;
// The shots at the full field as it stands whose landings the flood and the support search take.
constexpr int kLandings = 64;

int columnsOf(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

// ---- the aim trace

// The shooter below a field whose rows in use lift it far above the screen: the ray crosses
// empty rows and bounces off the walls for the trace's whole length.
BoardGrid longTraceField()
{
    BoardGrid grid;
    grid.setUp({11, kRows, 0, 0, {720.0f, 1280.0f}, false});
    grid.usedRows = kRows;
    return grid;
}

// The longest trace, 64.8 degrees from straight up, by the given way of tracing.
template <typename Trace>
void traceLongest(benchmark::State& state, Trace trace)
{
    const BoardGrid grid = longTraceField();
    AimConditions conditions;
    conditions.origin = kOrigin;
    AimResult result;
    const engine::Vec2 aim{213.0f, 100.0f};
    for (auto _ : state) {
        trace(grid, conditions, aim, result);
        benchmark::DoNotOptimize(result.landingCell);
    }
    state.counters["ranOut"] = result.ranOut ? 1 : 0;
    state.counters["points"] = static_cast<double>(result.shotPath.size());
}

void BM_AimTraceLongest(benchmark::State& state)
{
    traceLongest(state, AimTrace::trace);
}
BENCHMARK(BM_AimTraceLongest);

// The same trace done the plain way, every step mapped to its cell: the baseline of the one above.
void BM_AimTraceLongestPlainBaseline(benchmark::State& state)
{
    traceLongest(state, plain_trace::trace);
}
BENCHMARK(BM_AimTraceLongestPlainBaseline);

// The game's aims at a full field, each traced until it touches the lowest bubbles: about a
// hundred steps. "steps" is the mean number of steps of a trace.
void BM_AimTraceToTheField(benchmark::State& state)
{
    const BoardGrid grid = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<shot_fields::Shot> shots = shot_fields::shotsAt(grid, kLandings, kShotSeed);
    AimConditions conditions;
    conditions.origin = kOrigin;
    AimResult result;
    std::size_t next = 0;
    for (auto _ : state) {
        AimTrace::trace(grid, conditions, shots[next].aim, result);
        benchmark::DoNotOptimize(result.landingCell);
        next = next + 1 == shots.size() ? 0 : next + 1;
    }
    const plain_board::Field plain = plain_board::Field::of(grid);
    double steps = 0.0;
    for (const shot_fields::Shot& shot : shots) {
        int made = 0;
        plain_board::trace(plain, kOrigin, shot.aim, &made);
        steps += made;
    }
    state.counters["steps"] = steps / static_cast<double>(shots.size());
}
BENCHMARK(BM_AimTraceToTheField)->Arg(10)->Arg(11)->Arg(12);

void BM_AimTraceToTheFieldPlainBaseline(benchmark::State& state)
{
    const BoardGrid grid = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<shot_fields::Shot> shots = shot_fields::shotsAt(grid, kLandings, kShotSeed);
    const plain_board::Field plain = plain_board::Field::of(grid);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plain_board::trace(plain, kOrigin, shots[next].aim));
        next = next + 1 == shots.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_AimTraceToTheFieldPlainBaseline)->Arg(10)->Arg(11)->Arg(12);

// ---- the flood, the support search and the drop

// Where the game's shots land on the full field, and with what colour.
struct Landing {
    PlateIdx cell;
    int colour = 0;
};

std::vector<Landing> landings(const BoardGrid& grid, bool matchingOnly)
{
    const plain_board::Field plain = plain_board::Field::of(grid);
    plain_board::Scratch scratch;
    std::vector<Landing> out;
    for (const shot_fields::Shot& shot : shot_fields::shotsAt(grid, kLandings, kShotSeed)) {
        const PlateIdx cell = plain_board::trace(plain, kOrigin, shot.aim);
        if (cell.column < 0) {
            continue;
        }
        const int index = grid.indexOf(cell);
        if (!matchingOnly || plain_board::flood(plain, index, shot.colour, scratch).size() >= 3) {
            out.push_back({cell, shot.colour});
        }
    }
    return out;
}

// The group of the landed ball marked, wave by wave, and the marks undone: each landing of the
// game in turn.
void BM_ColourFlood(benchmark::State& state)
{
    BoardGrid grid = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<Landing> balls = landings(grid, false);
    ColorFlood flood;
    std::size_t next = 0;
    int cells = 0;
    for (auto _ : state) {
        cells += flood.collectColorGroup(grid, balls[next].cell, balls[next].colour, 3, 0, false);
        grid.clearMarks();
        next = next + 1 == balls.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(cells);
    state.counters["landings"] = static_cast<double>(balls.size());
}
BENCHMARK(BM_ColourFlood)->Arg(10)->Arg(11)->Arg(12);

// The same rule done the plain way: the group marked with its waves breadth first over the
// neighbour table, the marks undone under the minimum, and then every cell unmarked.
void BM_ColourFloodPlainBaseline(benchmark::State& state)
{
    const BoardGrid grid = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<Landing> balls = landings(grid, false);
    plain_board::Field plain = plain_board::Field::of(grid);
    plain_board::Scratch scratch;
    std::size_t next = 0;
    int cells = 0;
    for (auto _ : state) {
        cells += plain_board::markGroup(plain, grid.indexOf(balls[next].cell), balls[next].colour, 3, scratch);
        plain_board::clearMarks(plain);
        next = next + 1 == balls.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(cells);
}
BENCHMARK(BM_ColourFloodPlainBaseline)->Arg(10)->Arg(11)->Arg(12);

// The floor under both: the group only listed, breadth first with a visited flag a cell cleared
// for each flood, nothing marked and so nothing to clear. Less work than the rule asks for.
void BM_ColourFloodGroupListFloor(benchmark::State& state)
{
    const BoardGrid grid = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<Landing> balls = landings(grid, false);
    const plain_board::Field plain = plain_board::Field::of(grid);
    plain_board::Scratch scratch;
    std::size_t next = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        cells += plain_board::flood(plain, grid.indexOf(balls[next].cell), balls[next].colour, scratch).size();
        next = next + 1 == balls.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(cells);
}
BENCHMARK(BM_ColourFloodGroupListFloor)->Arg(10)->Arg(11)->Arg(12);

// The fields after each matching shot of the game, its group popped.
struct Popped {
    BoardGrid grid;
    plain_board::Field plain;
};

std::vector<Popped> poppedFields(int columns)
{
    const BoardGrid start = shot_fields::fullField(columns, kFieldSeed);
    std::vector<Popped> out;
    ColorFlood flood;
    for (const Landing& ball : landings(start, true)) {
        BoardGrid grid = start;
        grid.setFacts(grid.indexOf(ball.cell), BoardCell::plain(ball.colour));
        flood.collectColorGroup(grid, ball.cell, ball.colour, 3, 0, false);
        for (int index : flood.collected()) {
            grid.setEmpty(index);
        }
        grid.clearMarks();
        grid.usedRows = grid.countUsedRows();
        out.push_back({grid, plain_board::Field::of(grid)});
    }
    return out;
}

// What no longer hangs after a match found and dropped, on each field in turn; the dropped cells
// are put back (counted in the time: a few cells).
void BM_SupportSearchAndDrop(benchmark::State& state)
{
    std::vector<Popped> fields = poppedFields(columnsOf(state));
    SupportSearch support;
    std::vector<int> dropped;
    std::size_t next = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        Popped& field = fields[next];
        support.markConnectedToTop(field.grid);
        dropped = support.fallingCells(field.grid);
        for (int index : dropped) {
            field.grid.setEmpty(index);
        }
        cells += dropped.size();
        for (int index : dropped) {
            field.grid.setFacts(index, BoardCell::plain(field.plain.colour[static_cast<std::size_t>(index)]));
        }
        next = next + 1 == fields.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(cells);
    state.counters["fields"] = static_cast<double>(fields.size());
}
BENCHMARK(BM_SupportSearchAndDrop)->Arg(10)->Arg(11)->Arg(12);

void BM_SupportSearchAndDropPlainBaseline(benchmark::State& state)
{
    std::vector<Popped> fields = poppedFields(columnsOf(state));
    plain_board::Scratch scratch;
    std::vector<int> dropped;
    std::size_t next = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        plain_board::Field& field = fields[next].plain;
        dropped = plain_board::fallingCells(field, scratch);
        for (int index : dropped) {
            field.empty(index);
        }
        cells += dropped.size();
        for (int index : dropped) {
            field.colour[static_cast<std::size_t>(index)] = fields[next].grid.at(index).matchColor;
        }
        next = next + 1 == fields.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(cells);
}
BENCHMARK(BM_SupportSearchAndDropPlainBaseline)->Arg(10)->Arg(11)->Arg(12);

// A ball that matches snapped into the full field: its group marked and popped, what hung from it
// found and dropped, and the field put back cell by cell (counted in the time), for each matching
// landing of the game in turn.
void BM_FloodSupportAndDrop(benchmark::State& state)
{
    const BoardGrid start = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<Landing> balls = landings(start, true);
    BoardGrid grid = start;
    ColorFlood flood;
    SupportSearch support;
    std::vector<int> changed;
    changed.reserve(static_cast<std::size_t>(start.cellCount()));
    std::size_t next = 0;
    std::size_t dropped = 0;
    for (auto _ : state) {
        const Landing& ball = balls[next];
        const int landed = grid.indexOf(ball.cell);
        grid.setFacts(landed, BoardCell::plain(ball.colour));
        flood.collectColorGroup(grid, ball.cell, ball.colour, 3, 0, false);
        changed.assign(flood.collected().begin(), flood.collected().end());
        for (int index : flood.collected()) {
            grid.setEmpty(index);
        }
        grid.clearMarks();
        support.markConnectedToTop(grid);
        for (int index : support.fallingCells(grid)) {
            grid.setEmpty(index);
            changed.push_back(index);
        }
        dropped += changed.size();
        for (int index : changed) {
            grid.setFacts(index, start.at(index));
        }
        next = next + 1 == balls.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(dropped);
    state.counters["landings"] = static_cast<double>(balls.size());
}
BENCHMARK(BM_FloodSupportAndDrop)->Arg(10)->Arg(11)->Arg(12);

void BM_FloodSupportAndDropPlainBaseline(benchmark::State& state)
{
    const BoardGrid start = shot_fields::fullField(columnsOf(state), kFieldSeed);
    const std::vector<Landing> balls = landings(start, true);
    const plain_board::Field original = plain_board::Field::of(start);
    plain_board::Field field = original;
    plain_board::Scratch scratch;
    std::vector<int> changed;
    std::size_t next = 0;
    std::size_t dropped = 0;
    for (auto _ : state) {
        const Landing& ball = balls[next];
        const int landed = start.indexOf(ball.cell);
        field.colour[static_cast<std::size_t>(landed)] = ball.colour;
        plain_board::markGroup(field, landed, ball.colour, 3, scratch);
        changed.assign(scratch.group.begin(), scratch.group.end());
        for (int index : scratch.group) {
            field.empty(index);
        }
        plain_board::clearMarks(field);
        for (int index : plain_board::fallingCells(field, scratch)) {
            field.empty(index);
            changed.push_back(index);
        }
        dropped += changed.size();
        for (int index : changed) {
            field.colour[static_cast<std::size_t>(index)] = original.colour[static_cast<std::size_t>(index)];
        }
        next = next + 1 == balls.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(dropped);
}
BENCHMARK(BM_FloodSupportAndDropPlainBaseline)->Arg(10)->Arg(11)->Arg(12);

// ---- whole shots

// The shots of a player's game, one an iteration, on the field as the shots before left it: the
// trace at the release, the ball into its cell, its group of three or more marked and popped,
// the support search and the drop, the rows in use counted again. After each game the field is
// set back to its start outside the timing (once in kShotsPerGame shots). "matched" and "dropped"
// are the shares of shots that popped a group and that dropped something.
template <typename Game>
void playGames(benchmark::State& state, Game& game)
{
    const std::vector<shot_fields::Shot> shots = game.shots();
    std::size_t next = 0;
    int matched = 0;
    int dropped = 0;
    int played = 0;
    for (auto _ : state) {
        if (next == shots.size()) {
            state.PauseTiming();
            game.restart();
            next = 0;
            state.ResumeTiming();
        }
        const plain_board::ShotOutcome outcome = game.shoot(shots[next++]);
        matched += outcome.popped > 0 ? 1 : 0;
        dropped += outcome.dropped > 0 ? 1 : 0;
        ++played;
    }
    state.counters["matched"] = static_cast<double>(matched) / played;
    state.counters["dropped"] = static_cast<double>(dropped) / played;
}

class BoardGame {
public:
    explicit BoardGame(int columns) : _start(shot_fields::fullField(columns, kFieldSeed)), _grid(_start) {}
    std::vector<shot_fields::Shot> shots() const { return shot_fields::playerShots(_start, kShotsPerGame, kShotSeed); }
    void restart() { _grid = _start; }
    plain_board::ShotOutcome shoot(const shot_fields::Shot& shot) { return _board.shoot(_grid, shot); }

private:
    const BoardGrid _start;
    BoardGrid _grid;
    shot_fields::BoardShot _board;
};

class PlainGame {
public:
    explicit PlainGame(int columns)
        : _start(shot_fields::fullField(columns, kFieldSeed)), _original(plain_board::Field::of(_start)),
          _field(_original)
    {
    }
    std::vector<shot_fields::Shot> shots() const { return shot_fields::playerShots(_start, kShotsPerGame, kShotSeed); }
    void restart() { _field = _original; }
    plain_board::ShotOutcome shoot(const shot_fields::Shot& shot)
    {
        return plain_board::shoot(_field, kOrigin, shot.aim, shot.colour, _scratch);
    }

private:
    const BoardGrid _start;
    const plain_board::Field _original;
    plain_board::Field _field;
    plain_board::Scratch _scratch;
};

void BM_WholePlainShot(benchmark::State& state)
{
    BoardGame game(columnsOf(state));
    playGames(state, game);
}
BENCHMARK(BM_WholePlainShot)->Arg(10)->Arg(11)->Arg(12);

void BM_WholePlainShotPlainBaseline(benchmark::State& state)
{
    PlainGame game(columnsOf(state));
    playGames(state, game);
}
BENCHMARK(BM_WholePlainShotPlainBaseline)->Arg(10)->Arg(11)->Arg(12);

} // namespace
