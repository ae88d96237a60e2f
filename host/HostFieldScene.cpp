/*
 * Builds a motionless picture of the current level. init() reads the level into LevelData's static
 * tables, derives the grid's measures from the widest row it finds, then turns the tables into
 * bubble nodes. Each bubble goes through addCell(), which places it with cellCentre(), scales it
 * to the pitch and files it in _cells, where cellAt() and fill() find it again. The measures must
 * therefore be set before the first addCell().
 */
#include "HostFieldScene.h"

#include <algorithm>
#include <string>

#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "level_data/LevelData.h"

namespace {

// The board's grid: two points of margin on the left, the top row 75 points under the top of
// the screen, rows int(pitch x sqrt(3) / 2) apart, cell art 120 pixels wide.
constexpr float kLeftMargin = 2.0f;
constexpr float kTopMargin = 75.0f;
constexpr float kCellArtWidth = 120.0f;
// The play background changes every seven levels and comes in twelve pictures, shown at half
// brightness.
constexpr int kLevelsPerBackground = 7;
constexpr int kBackgroundCount = 12;
const engine::Color3B kBackgroundTint(128, 128, 128);

void readLevel(int level)
{
    // A reader fills only its own format's records: what an earlier level left must not show.
    LevelData::bubbles.clear();
    LevelData::bubbleExtras.clear();
    LevelData::bubbleDatas.clear();
    LevelData::bubbleConfigDatas.clear();
    switch (LevelData::chooseLevelSource()) {
    case LevelData::kSourceKeyword:
        LevelData::readKeywordFormatLevel(level);
        break;
    case LevelData::kSourceLine:
        LevelData::readLineFormatLevel(level);
        break;
    case LevelData::kSourceJson:
        LevelData::readJsonLevel(level);
        break;
    // A source without a case of its own is read as XML.
    default:
        LevelData::readXmlLevel(level);
        break;
    }
}

} // namespace

HostFieldScene::~HostFieldScene()
{
    // nodeTopRoot is static and can outlive this scene, so a root that belongs to no scene is
    // cleared here; one that is in a scene stays.
    if (NodeBubble::nodeTopRoot != nullptr && NodeBubble::nodeTopRoot->getScene() == nullptr) {
        NodeBubble::nodeTopRoot = nullptr;
    }
}

bool HostFieldScene::init()
{
    if (!SceneBase::init()) {
        return false;
    }
    const int level = LevelData::currentLevel();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // Levels 1 to 6 show picture 0 and level 7 picture 1; level 84 (84 / 7 = 12, 12 % 12 = 0)
    // starts the round again.
    auto* background = engine::Sprite::create(
        "reach/boldtype" + std::to_string((level / kLevelsPerBackground) % kBackgroundCount) + ".jpg");
    background->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    background->setColor(kBackgroundTint);
    background->setPosition(visible.width / 2, visible.height);
    addChild(background);

    _field = engine::Node::create();
    addChild(_field);
    auto* topRoot = engine::Node::create();
    addChild(topRoot, 1);
    NodeBubble::nodeTopRoot = topRoot;

    readLevel(level);
    _startLine = LevelData::startLine;
    _columns = LevelData::cx;
    for (const auto& row : LevelData::bubbles) {
        _columns = std::max(_columns, static_cast<int>(row.size()));
    }
    // Counted in 64 bits because x + 1 would overflow an int at its largest value.
    long long columns = _columns;
    for (const BubbleConfigData& record : LevelData::bubbleConfigDatas) {
        columns = std::max(columns, static_cast<long long>(record.x) + 1);
    }
    // At least one column, so that an empty level does not divide by zero in the pitch.
    _columns = static_cast<int>(std::clamp<long long>(columns, 1, LevelData::kMaxFieldColumns));
    _pitch = (visible.width - 2 * kLeftMargin) / static_cast<float>(_columns);
    // Cut to whole points: a pitch of 58 gives 50.2, so the rows lie 50 apart.
    _rowStep = static_cast<int>(static_cast<double>(_pitch) * 1.732050807569 * 0.5);
    // The centre of row _startLine, hence the half cell below the margin.
    _top = visible.height - kTopMargin - _pitch / 2;

    for (std::size_t row = 0; row < LevelData::bubbles.size(); ++row) {
        for (std::size_t column = 0; column < LevelData::bubbles[row].size(); ++column) {
            // The extras may have fewer rows or columns than the codes; a missing one counts as 0.
            const int extra = row < LevelData::bubbleExtras.size() && column < LevelData::bubbleExtras[row].size()
                                  ? LevelData::bubbleExtras[row][column]
                                  : 0;
            addCell(NodeBubble::createByCode(LevelData::bubbles[row][column], extra, static_cast<int>(column),
                                             static_cast<int>(row)),
                    static_cast<int>(column), static_cast<int>(row));
        }
    }
    for (const BubbleData& record : LevelData::bubbleDatas) {
        // The line formats count rows from the bottom; the file's numbers are raw (the height may
        // be as large as an int holds), so a record below or above the field stays out.
        const long long fromTop = static_cast<long long>(LevelData::cy) - 1 - record.gridY;
        if (fromTop < 0 || fromTop >= LevelData::cy) {
            continue;
        }
        // With cy 10, gridY 0 becomes row 9 and gridY 9 row 0. The check above also makes the cast
        // fit.
        const int row = static_cast<int>(fromTop);
        addCell(NodeBubble::createFromFields(record.typeID, record.normalBubbleSubType, record.dataValue,
                                             record.overlays, record.randomBubbleId, record.gridX, row),
                record.gridX, row);
    }
    for (const BubbleConfigData& record : LevelData::bubbleConfigDatas) {
        addCell(NodeBubble::createFromConfig(record), record.x, record.y);
    }
    return true;
}

// Ignores a null cell or a negative position, so callers can pass a factory's result straight in.
void HostFieldScene::addCell(NodeBubble* cell, int column, int row)
{
    if (cell == nullptr || column < 0 || row < 0) {
        return;
    }
    cell->setPosition(cellCentre(column, row));
    cell->setScale(_pitch / kCellArtWidth);
    _field->addChild(cell);
    _cells[{column, row}] = cell;
}

void HostFieldScene::fill(int rows)
{
    constexpr int kColours = 6;
    int next = 0;
    for (int row = _startLine; row < _startLine + rows; ++row) {
        // Odd rows are shifted half a pitch and hold one cell fewer: with 11 columns and
        // _startLine 0, three rows take 11 + 10 + 11 cells.
        for (int column = 0; column < _columns - row % 2; ++column) {
            NodeBubble* cell = cellAt(column, row);
            if (cell != nullptr && !cell->isEmpty()) {
                continue;
            }
            if (cell != nullptr) {
                // addCell() only replaces the entry in _cells; without this the empty cell's node
                // would stay a child of the field.
                cell->removeFromParent();
            }
            // The counter moves only when a cell is filled, so kept cells do not use up a colour.
            addCell(NodeBubbleColored::create(1 + next++ % kColours), column, row);
        }
    }
}

NodeBubble* HostFieldScene::cellAt(int column, int row) const
{
    auto found = _cells.find({column, row});
    return found == _cells.end() ? nullptr : found->second;
}

engine::Vec2 HostFieldScene::cellCentre(int column, int row) const
{
    // With a pitch of 60, column 0 is centred at 32 in an even row and at 62 in an odd one.
    const float x = kLeftMargin + (row % 2 == 0 ? _pitch / 2 : _pitch) + static_cast<float>(column) * _pitch;
    // y grows upwards, so later rows get smaller values; rows before _startLine lie above _top.
    const float y = _top - static_cast<float>((static_cast<long long>(row) - _startLine) * _rowStep);
    return engine::Vec2(x, y);
}
