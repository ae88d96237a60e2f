// The board's field: set-up of the largest shipped level, as the model alone and with its nodes,
// and the two queries every rule asks most.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cmath>
#include <string>
#include <vector>

#include "board/BoardGrid.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scene.h"
#include "level_data/LevelData.h"

namespace {

// The largest level that ships: 12 columns, 100 rows.
constexpr int kLargestLevel = 850;

// A play layer that builds only its field: what buildGrid costs without the rest of the screen.
class FieldOnlyBoard : public LayerBubbleBoard {
public:
    static FieldOnlyBoard* create()
    {
        auto* board = new FieldOnlyBoard();
        board->Layer::init();
        board->autorelease();
        return board;
    }
    bool init() override { return Layer::init(); }

protected:
    FieldOnlyBoard() = default;
};

void readLargestLevel()
{
    bench::useShippedResources();
    LevelData::setCurrentLevel(kLargestLevel);
    LevelData::chooseLevelSource();
    LevelData::readKeywordFormatLevel(kLargestLevel);
}

// The facts of every cell of the largest level, read once from its nodes.
const std::vector<BoardCell>& largestLevelFacts(BoardGrid::Shape& shape)
{
    static BoardGrid::Shape builtShape;
    static const std::vector<BoardCell> facts = [] {
        readLargestLevel();
        engine::Scene* scene = bench::freshScene();
        FieldOnlyBoard* board = FieldOnlyBoard::create();
        scene->addChild(board);
        board->buildGrid();
        builtShape = {board->columnCount, board->rowCount, board->field.startLine, board->field.mode,
                      board->visibleSize, false};
        std::vector<BoardCell> cells;
        for (int index = 0; index < board->field.cellCount(); ++index) {
            cells.push_back(board->field.at(index));
        }
        bench::freshScene();
        engine::AutoreleasePool::getInstance().clear();
        return cells;
    }();
    shape = builtShape;
    return facts;
}

void BM_BoardModelSetUpLargestLevel(benchmark::State& state)
{
    BoardGrid::Shape shape;
    const std::vector<BoardCell>& facts = largestLevelFacts(shape);
    BoardGrid grid;
    for (auto _ : state) {
        grid.setUp(shape);
        for (int index = 0; index < grid.cellCount(); ++index) {
            grid.setFacts(index, facts[static_cast<std::size_t>(index)]);
        }
        grid.usedRows = grid.countUsedRows();
        grid.scanKinds();
        benchmark::DoNotOptimize(grid.at(0));
    }
    state.counters["cells"] = static_cast<double>(facts.size());
}
BENCHMARK(BM_BoardModelSetUpLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_BoardFieldWithNodesLargestLevel(benchmark::State& state)
{
    readLargestLevel();
    engine::Scene* scene = bench::freshScene();
    const std::vector<int> pool(8192, 12345);
    for (auto _ : state) {
        LayerBubbleBoard::rands = pool;
        FieldOnlyBoard* board = FieldOnlyBoard::create();
        scene->addChild(board);
        board->buildGrid();
        benchmark::DoNotOptimize(board->grid.data());
        state.PauseTiming();
        board->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(LevelData::bubbles.size() * LevelData::bubbles.front().size());
}
BENCHMARK(BM_BoardFieldWithNodesLargestLevel)->Unit(benchmark::kMillisecond);

// The floor under the one above: as many cells built as plain engine nodes of the coloured
// cell's shape (a node holding a content node with a picture and two empty parts), each
// scheduled for updates like a cell and added to the running scene. The field with its nodes is
// measured against it.
void BM_BoardFieldWithNodesPlainBaseline(benchmark::State& state)
{
    readLargestLevel();
    engine::Scene* scene = bench::freshScene();
    const int cells = static_cast<int>(LevelData::bubbles.size() * LevelData::bubbles.front().size());
    const std::string frame = "nearly/active/user_graph.png";
    for (auto _ : state) {
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        for (int cell = 0; cell < cells; ++cell) {
            engine::Node* node = engine::Node::create();
            node->scheduleUpdate();
            engine::Node* content = engine::Node::create();
            content->setName("ColoredBubble");
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
            picture->setName("Picture");
            content->addChild(picture);
            for (const char* part : {"GemPart", "Look"}) {
                engine::Node* child = engine::Node::create();
                child->setName(part);
                content->addChild(child);
            }
            node->addChild(content);
            node->setScale(0.9f);
            node->setPosition(static_cast<float>(cell % 12) * 60.0f, static_cast<float>(cell / 12) * 52.0f);
            layer->addChild(node);
        }
        benchmark::DoNotOptimize(layer);
        state.PauseTiming();
        layer->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BoardFieldWithNodesPlainBaseline)->Unit(benchmark::kMillisecond);

void BM_PlayLayerInitLargestLevel(benchmark::State& state)
{
    readLargestLevel();
    engine::Scene* scene = bench::freshScene();
    const std::vector<int> pool(8192, 12345);
    for (auto _ : state) {
        LayerBubbleBoard::rands = pool;
        LayerBubbleBoard* board = LayerBubbleBoard::create();
        scene->addChild(board);
        benchmark::DoNotOptimize(board);
        state.PauseTiming();
        board->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayLayerInitLargestLevel)->Unit(benchmark::kMillisecond);

// Points and cells spread over a field of 11 columns and 100 rows.
BoardGrid queryField(int mode)
{
    BoardGrid grid;
    grid.setUp({11, 100, 0, mode, {720.0f, 1280.0f}, false});
    grid.usedRows = 60;
    grid.centreCell = {5, 50};
    grid.boardAngle = 33.0f;
    return grid;
}

void BM_BoardCellAtPosition(benchmark::State& state)
{
    const BoardGrid grid = queryField(static_cast<int>(state.range(0)));
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 1024; ++i) {
        points.emplace_back(static_cast<float>((i * 37) % 720), static_cast<float>(1280 - (i * 53) % 5000));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.cellAtPosition(points[i++ & 1023]));
    }
}
BENCHMARK(BM_BoardCellAtPosition)->Arg(0)->Arg(6);

// The rotating board's mapping done the plain way, the point turned back by its polar angle:
// the baseline of mode 6 above.
PlateIdx plainTurnedCellAt(const BoardGrid& grid, const engine::Vec2& point)
{
    const engine::Vec2 pivot = grid.cellPositionUnrotated(grid.centreCell);
    const float angle = std::atan2(point.y - pivot.y, point.x - pivot.x) - grid.boardAngle / 360.0f * 2.0f * 3.1415925f;
    const double dx = point.x - pivot.x;
    const double dy = point.y - pivot.y;
    const auto distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return grid.cellAtPositionUnrotated({pivot.x + std::cos(angle) * distance, pivot.y + std::sin(angle) * distance});
}

void BM_BoardCellAtPositionRotatingPlainBaseline(benchmark::State& state)
{
    const BoardGrid grid = queryField(BoardGrid::kRotatingMode);
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 1024; ++i) {
        points.emplace_back(static_cast<float>((i * 37) % 720), static_cast<float>(1280 - (i * 53) % 5000));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainTurnedCellAt(grid, points[i++ & 1023]));
    }
}
BENCHMARK(BM_BoardCellAtPositionRotatingPlainBaseline);

// Cells spread over the query field.
std::vector<PlateIdx> spreadCells()
{
    std::vector<PlateIdx> cells;
    for (int i = 0; i < 1024; ++i) {
        cells.push_back({(i * 7) % 11, (i * 13) % 100});
    }
    return cells;
}

void BM_BoardNeighbourCells(benchmark::State& state)
{
    const BoardGrid grid = queryField(0);
    const std::vector<PlateIdx> cells = spreadCells();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.neighbourCells(cells[i++ & 1023]));
    }
}
BENCHMARK(BM_BoardNeighbourCells);

// The neighbours worked out the plain way, each of the six candidates tested as a valid cell: the
// baseline of the one above.
NeighbourCells plainNeighbourCells(const BoardGrid& grid, const PlateIdx& cell)
{
    const int c = cell.column;
    const int r = cell.row;
    const int diagonal = (r & 1) != 0 ? c : c - 1;
    const PlateIdx candidates[6] = {{c - 1, r},        {c + 1, r},        {diagonal, r - 1},
                                    {diagonal + 1, r - 1}, {diagonal, r + 1}, {diagonal + 1, r + 1}};
    NeighbourCells result;
    for (const PlateIdx& candidate : candidates) {
        if (grid.isValidCell(candidate)) {
            result.push(candidate);
        }
    }
    return result;
}

void BM_BoardNeighbourCellsPlainBaseline(benchmark::State& state)
{
    const BoardGrid grid = queryField(0);
    const std::vector<PlateIdx> cells = spreadCells();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainNeighbourCells(grid, cells[i++ & 1023]));
    }
}
BENCHMARK(BM_BoardNeighbourCellsPlainBaseline);

} // namespace
