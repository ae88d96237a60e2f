// Between shots: the board scan, the shooter's balls and the end of a move, as far as the field
// needs them from one shot to the next. The turn cycle's other steps (the board's slide, the
// villain's and the helpers' turns, the combo banner, the out-of-moves offer), the shooter's
// colour help and the path walker come with their own parts.

#include <algorithm>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleColored.h"
#include "common/NodeUtilities.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Widget.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr float kNextBallScale = 0.85f;
constexpr float kPopInSeconds = 0.33333334f;
constexpr float kHopSeconds = 0.2f;
constexpr float kHopHeight = 50.0f;
constexpr float kMoveEndDelay = 0.2f;

} // namespace

void LayerBubbleBoard::countBoardColors()
{
    usedRows = countUsedRows();
    field.scanKinds();
    plainBubbleCount = 0;
    hasTopMovers = false;
    objectHeads.clear();
    for (int row = std::min(usedRows, rowCount - 1); row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            const BoardCell& cell = field.at(PlateIdx{column, row});
            if (cell.has(BoardCell::PlainColored) || cell.kind == BubbleKind25) {
                ++plainBubbleCount;
            }
            if (cell.kind == BubbleSalesgirlRpcKill) {
                objectHeads.push_back(nodeAt({column, row}));
            }
            hasTopMovers = hasTopMovers || cell.has(BoardCell::TopMover);
        }
    }
}

void LayerBubbleBoard::recolorQueueToBoard() {}

void LayerBubbleBoard::finishShot(bool /*afterShot*/)
{
    advanceAfterShot();
}

void LayerBubbleBoard::advanceAfterShot()
{
    ensureEmptyBottomRows();
    clearMarks();
    countBoardColors();
    // The field stands where the rows now in use put it.
    updateRotatingBoard();
    if (!LayerBoosterBar::isAnyArmed() && !levelWon) {
        refillBottomBubbles(0.0f);
    }
    callLater(this, engine::CallFunc::create([this] { onMoveEnd(true); }), kMoveEndDelay);
}

void LayerBubbleBoard::onMoveEnd(bool /*fromTurn*/)
{
    refreshRotatorsAndLooks();
    touchBlocker->setEnabled(false);
}

void LayerBubbleBoard::ensureEmptyBottomRows()
{
    auto holdsCell = [this](int row) {
        for (int column = 0; column < columnCount; ++column) {
            if (field.at(PlateIdx{column, row}).kind != BubbleEmpty) {
                return true;
            }
        }
        return false;
    };
    int rows = 1;
    if (rowCount > 0) {
        rows = (holdsCell(rowCount - 1) ? 1 : 0) + (rowCount > 1 && holdsCell(rowCount - 2) ? 1 : 0);
    }
    for (int added = 0; added < rows; ++added) {
        const int row = rowCount;
        field.appendRows(1);
        grid.emplace_back(static_cast<std::size_t>(columnCount), nullptr);
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* empty = NodeBubble::createByCode(0, 0, column, row);
            empty->setScale(bubbleScale);
            empty->setPosition(cellPosition({column, row}));
            boardRoot->addChild(empty);
            grid.back()[static_cast<std::size_t>(column)] = empty;
            field.setFacts(field.indexOf({column, row}), readCellFacts(*empty));
        }
    }
}

void LayerBubbleBoard::initShooterBalls()
{
    shooterQueue.clear();
    for (std::size_t i = 0; i < 2; ++i) {
        NodeBubble* ball = NodeBubbleColored::create(randomColor());
        if (ball == nullptr) {
            continue;
        }
        ball->setScale(0.0f);
        ball->setPosition(bottomBubblePoses[i]);
        ball->rebuildLook();
        addChild(ball);
        shooterQueue.push_back(ball);
    }
}

void LayerBubbleBoard::showBottomBubbles(float delay, bool recolour)
{
    for (std::size_t i = 0; i < shooterQueue.size() && i < 2; ++i) {
        NodeBubble* ball = shooterQueue[i];
        if (recolour && ball->type == BubbleColored) {
            ball->color = pickBottomBubbleColor();
            ball->refresh();
        }
        ball->rebuildLook();
        ball->setScale(0.0f);
        if (i == 1 && shotsCounter->count <= 1) {
            continue;
        }
        ball->setVisible(true);
        const float scale = (1.0f - 0.15f * static_cast<float>(i)) * bubbleScale;
        ball->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::EaseBackOut::create(engine::ScaleTo::create(kPopInSeconds, scale)),
            engine::CallFunc::create([this, i] {
                if (i == 0) {
                    updateShooterColors();
                }
            })));
    }
}

void LayerBubbleBoard::refillBottomBubbles(float delay)
{
    if (shooterQueue.empty() || shooterQueue.front()->isVisible()) {
        return;
    }
    shooterQueue.front()->removeFromParent();
    shooterQueue.erase(shooterQueue.begin());
    if (shooterQueue.size() < 2) {
        if (NodeBubble* ball = NodeBubbleColored::create(pickBottomBubbleColor())) {
            ball->setScale(0.0f);
            ball->setPosition(bottomBubblePoses[0]);
            ball->rebuildLook();
            addChild(ball);
            shooterQueue.push_back(ball);
        }
    }
    if (shooterQueue.empty()) {
        return;
    }
    NodeBubble* loaded = shooterQueue.front();
    loaded->stopAllActions();
    loaded->setPosition(bottomBubblePoses[1]);
    loaded->setScale(kNextBallScale * bubbleScale);
    loaded->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::JumpTo::create(kHopSeconds, bottomBubblePoses[0], kHopHeight, 1),
                              engine::ScaleTo::create(kHopSeconds, bubbleScale)),
        engine::CallFunc::create([this, loaded] {
            if (levelWon) {
                loaded->setVisible(false);
            }
            updateShooterColors();
        })));
    if (shooterQueue.size() > 1) {
        NodeBubble* next = shooterQueue[1];
        next->setScale(0.0f);
        if (shotsCounter->count >= 2) {
            next->setPosition(bottomBubblePoses[1]);
            next->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                     engine::ScaleTo::create(kHopSeconds, kNextBallScale * bubbleScale)));
        }
    }
}

void LayerBubbleBoard::tapBottomBubble(const engine::Vec2& /*offset*/) {}

void LayerBubbleBoard::updateBottomBubblePositions()
{
    const int shots = shotsCounter != nullptr ? shotsCounter->count : 0;
    for (std::size_t i = 0; i < shooterQueue.size(); ++i) {
        NodeBubble* ball = shooterQueue[i];
        if (i < 2) {
            ball->setPosition(bottomBubblePoses[i]);
        }
        float scale = 0.0f;
        if (i == 0 && shots >= 1) {
            scale = bubbleScale;
        } else if (i == 1 && shots >= 2) {
            scale = kNextBallScale * bubbleScale;
        }
        ball->setScale(scale);
        ball->setVisible(i >= 2 || scale > 0.0f);
    }
}

void LayerBubbleBoard::moveVillain(float /*delay*/) {}

void LayerBubbleBoard::setUpPathMode()
{
    walkerSkeleton = nullptr;
}

float LayerBubbleBoard::moveTopWings()
{
    advanceAfterShot();
    return 0.0f;
}

void LayerBubbleBoard::placeEventTickets() {}
