#include "LevelPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBoosterBar.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/NodeBottomRingCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPi = 3.14159265f;
// The aims swept, in degrees from straight up, and the step between them.
constexpr float kWidestAim = 63.0f;
constexpr float kAimStep = 1.5f;
// A level's random pool: more than the longest level draws, so that the play never reseeds from
// the clock and a seed always plays the same.
constexpr int kPoolSize = 400000;
// Waits, in frames: for the level to let touches through, and for a turn to end.
constexpr int kStartFrames = 900;
constexpr int kTurnFrames = 3000;
constexpr int kRetryFrames = 10;
constexpr int kGuideFrames = 30;
constexpr int kMaxShots = 400;
constexpr int kMaxRefused = 40;
constexpr int kMaxGuideTaps = 5;

void step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(kFrame);
    }
}

template <typename Done>
bool stepUntil(Done done, int frames)
{
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(kFrame);
        if (done()) {
            return true;
        }
    }
    return false;
}

void tap(int id, const engine::Vec2& at)
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->injectTouchBegan(id, at.x, at.y);
    dispatcher->injectTouchEnded(id, at.x, at.y);
}

// How many bubbles of `colour` a ball landing in `cell` would join.
int groupBeside(LayerBubbleBoard* board, const PlateIdx& cell, int colour)
{
    std::vector<PlateIdx> open{cell};
    std::vector<PlateIdx> seen{cell};
    int count = 0;
    while (!open.empty()) {
        const PlateIdx at = open.back();
        open.pop_back();
        for (NodeBubble* next : board->neighbourNodes(at)) {
            const PlateIdx nextCell{next->column, next->row};
            const bool known = std::any_of(seen.begin(), seen.end(), [&nextCell](const PlateIdx& other) {
                return other.column == nextCell.column && other.row == nextCell.row;
            });
            if (known || next->matchColor() != colour) {
                continue;
            }
            seen.push_back(nextCell);
            open.push_back(nextCell);
            ++count;
        }
    }
    return count;
}

// A touch far up the aim, inside the screen: the buttons at the screen's foot take the touches
// that land on them.
engine::Vec2 aimAt(float degrees)
{
    const float radians = degrees * kPi / 180.0f;
    const float reach = std::min(700.0f, 340.0f / std::max(0.05f, std::fabs(std::sin(radians))));
    return {reach * std::sin(radians), reach * std::cos(radians)};
}

// With a ball booster armed the loaded colour does not count: the landing beside most bubbles.
int bubblesBeside(LayerBubbleBoard* board, const PlateIdx& cell)
{
    int count = 0;
    for (NodeBubble* next : board->neighbourNodes(cell)) {
        count += next->isEmpty() ? 0 : 1;
    }
    return count;
}

float biggestGroupAim(LayerBubbleBoard* board, const std::vector<float>& refused)
{
    const int colour = board->shooterQueue.empty() ? 0 : board->shooterQueue.front()->color;
    const bool armed = LayerBoosterBar::isAnyArmed();
    float best = 0.0f;
    int bestScore = -1;
    int bestRow = 1 << 30;
    for (float degrees = -kWidestAim; degrees <= kWidestAim; degrees += kAimStep) {
        if (std::find(refused.begin(), refused.end(), degrees) != refused.end()) {
            continue;
        }
        board->updateAimLine(aimAt(degrees));
        const PlateIdx cell = board->landingCell;
        if (!board->field.isValidCell(cell)) {
            continue;
        }
        const int group = armed ? bubblesBeside(board, cell) : groupBeside(board, cell, colour);
        // Two of the colour beside the landing pop with the ball; below that the highest landing
        // keeps the field low.
        const int score = group >= 2 ? 100 + group : group;
        if (score > bestScore || (score == bestScore && cell.row < bestRow)) {
            bestScore = score;
            bestRow = cell.row;
            best = degrees;
        }
    }
    return best;
}

// The button a shown guide waits on (its tag names what a tap does).
engine::ui::Widget* guideButton(engine::Node* node)
{
    if (!node->isVisible()) {
        return nullptr;
    }
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (widget != nullptr && widget->isTouchEnabled() && widget->isEnabled() && widget->getTag() >= 0) {
        return widget;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::ui::Widget* found = guideButton(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

LevelPlayer::Play LevelPlayer::play(int level, int bucket, unsigned seed, Aim aim, int shots)
{
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setOpenGLView(nullptr);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::UserDefault::getInstance()->clear();
    engine::UserDefault::getInstance()->setIntegerForKey("a_test_bubble", bucket);
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kNoBooster;
    for (bool& picked : LayerLevelStart::boosterPicked) {
        picked = false;
    }
    LayerLevelStart::videoBooster = -1;
    LayerBubbleBoard::bottomBubblePoses = {};
    LayerBubbleBoard::rands.clear();
    std::srand(seed);
    unsigned pool = seed * 2654435761u + 1u;
    for (int i = 0; i < kPoolSize; ++i) {
        pool = pool * 1664525u + 1013904223u;
        LayerBubbleBoard::rands.push_back(static_cast<int>(pool >> 1));
    }
    LevelData::setCurrentLevel(level);
    LayerBubbleBoard* board = LayerBubbleBoard::create();
    scene->addChild(board);

    Play result;
    if (!stepUntil([board] { return !board->touchBlocker->isEnabled() || board->levelWon; }, kStartFrames)) {
        return result;
    }
    result.shots = board->shotsCounter->count;
    if (shots > 0) {
        board->shotsCounter->count = shots;
    }
    // A turn is over when touches go through again and the launcher holds a ball, or a ball
    // booster (won on the field) stands in for it.
    const auto turnOver = [board] {
        return board->levelWon || board->outOfMoves ||
               (!board->touchBlocker->isEnabled() &&
                ((!board->shooterQueue.empty() && board->shooterQueue.front()->type != BubbleEmpty) ||
                 LayerBoosterBar::isAnyArmed()));
    };
    unsigned aimDraw = seed * 7919u + 17u;
    std::vector<float> refused;
    int guideTaps = 0;
    while (!board->levelWon && !board->outOfMoves && result.fired < kMaxShots) {
        float degrees = 0.0f;
        // The blue ball pops the line it flies along, whatever it lands by: lines across the field
        // reach what the landings do not.
        if (aim == Aim::Random || LayerBoosterBar::isBlueBallArmed()) {
            aimDraw = aimDraw * 1103515245u + 12345u;
            degrees = static_cast<float>((aimDraw >> 8) % 1260) / 10.0f - kWidestAim;
        } else {
            degrees = biggestGroupAim(board, refused);
        }
        const int shotsBefore = board->shotsCounter->count;
        tap(1, LayerBubbleBoard::bottomBubblePoses[0] + aimAt(degrees));
        step(2);
        const bool fired = board->touchBlocker->isEnabled() || board->shotsCounter->count != shotsBefore || board->levelWon;
        if (!fired) {
            // A guide of the level's start waits for its tap first.
            if (LayerGuide::instance != nullptr && LayerGuide::instance->isVisible() && guideTaps < kMaxGuideTaps) {
                ++guideTaps;
                if (engine::ui::Widget* button = guideButton(LayerGuide::instance)) {
                    tap(2, button->getParent()->convertToWorldSpace(button->getPosition()));
                    step(kGuideFrames);
                    continue;
                }
            }
            // A button took the touch, or the turn is still settling: aim elsewhere a little later.
            refused.push_back(degrees);
            if (refused.size() > kMaxRefused) {
                break;
            }
            step(kRetryFrames);
            continue;
        }
        ++result.fired;
        refused.clear();
        if (!stepUntil(turnOver, kTurnFrames)) {
            break; // the turn never gave the shooter back
        }
    }
    result.won = board->levelWon;
    engine::NotificationCenter::getInstance()->clear();
    engine::Director::getInstance()->reset();
    return result;
}
