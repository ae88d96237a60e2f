// Plays levels in this process to tune the design table while the desktop host has no player of
// its own: for each level and seed, the play layer is set up as the play scene sets it up, and a
// player aims by touches, either at the landing that joins the biggest group of the loaded ball's
// colour or at random.
//
//   level_check RES_DIR FIRST LAST [--bucket N] [--seeds N] [--random] [--shots N]
//
// Prints one line a play: level, seed, player, won (1/0), shots fired, shots the level gives.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHostBridge.h"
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

void step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(kFrame);
    }
}

template <typename Done>
bool stepUntil(Done done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        engine::Director::getInstance()->mainLoop(kFrame);
        if (done()) {
            return true;
        }
    }
    return false;
}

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
            bool known = false;
            for (const PlateIdx& other : seen) {
                known = known || (other.column == nextCell.column && other.row == nextCell.row);
            }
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

float bestAim(LayerBubbleBoard* board, const std::vector<float>& refused)
{
    const int colour = board->shooterQueue.empty() ? 0 : board->shooterQueue.front()->color;
    float best = 0.0f;
    int bestGroup = -1;
    int bestRow = 1 << 30;
    for (float degrees = -63.0f; degrees <= 63.0f; degrees += 1.5f) {
        if (std::find(refused.begin(), refused.end(), degrees) != refused.end()) {
            continue;
        }
        const engine::Vec2 aim = aimAt(degrees);
        board->updateAimLine(aim);
        const PlateIdx cell = board->landingCell;
        if (!board->field.isValidCell(cell)) {
            continue;
        }
        const int group = groupBeside(board, cell, colour);
        // A group of three pops; below that the highest landing keeps the field low.
        const int score = group >= 2 ? 100 + group : group;
        if (score > bestGroup || (score == bestGroup && cell.row < bestRow)) {
            bestGroup = score;
            bestRow = cell.row;
            best = degrees;
        }
    }
    return best;
}

engine::ui::Widget* shownButton(engine::Node* node)
{
    if (!node->isVisible()) {
        return nullptr;
    }
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); widget != nullptr && widget->isTouchEnabled() && widget->isEnabled() &&
                                                              widget->getTag() >= 0) {
        return widget;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::ui::Widget* found = shownButton(child)) {
            return found;
        }
    }
    return nullptr;
}

struct Play {
    bool won = false;
    int fired = 0;
    int shots = 0;
};

Play play(int level, int bucket, unsigned seed, bool random, int shotsCap)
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
    for (int i = 0; i < 400000; ++i) {
        pool = pool * 1664525u + 1013904223u;
        LayerBubbleBoard::rands.push_back(static_cast<int>(pool >> 1));
    }
    LevelData::setCurrentLevel(level);
    LayerBubbleBoard* board = LayerBubbleBoard::create();
    scene->addChild(board);
    Play result;
    if (!stepUntil([board] { return !board->touchBlocker->isEnabled() || board->levelWon; }, 900)) {
        return result;
    }
    result.shots = board->shotsCounter->count;
    if (std::getenv("LEVEL_CHECK_DEBUG")) {
        std::fprintf(stderr, "queue %zu loaded %d colours", board->shooterQueue.size(),
                     board->shooterQueue.empty() ? -1 : board->shooterQueue.front()->color);
        std::fprintf(stderr, " rows %d used %d root %.0f,%.0f\n", board->rowCount, board->usedRows, board->boardRoot->getPositionX(), board->boardRoot->getPositionY());
        board->updateAimLine(aimAt(0.0f));
        for (const auto& p : board->shotPath) std::fprintf(stderr, "  (%.0f,%.0f)", p.x, p.y);
        std::fprintf(stderr, " landing %d,%d\n", board->landingCell.column, board->landingCell.row);
    }
    if (shotsCap > 0) {
        board->shotsCounter->count = shotsCap;
    }
    unsigned aimSeed = seed * 7919u + 17u;
    std::vector<float> refused;
    int guideTaps = 0;
    while (!board->levelWon && !board->outOfMoves && result.fired < 400) {
        float degrees = 0.0f;
        if (random) {
            aimSeed = aimSeed * 1103515245u + 12345u;
            degrees = static_cast<float>((aimSeed >> 8) % 1260) / 10.0f - 63.0f;
        } else {
            degrees = bestAim(board, refused);
        }
        const engine::Vec2 aim = aimAt(degrees);
        const int countBefore = board->shotsCounter->count;
        const engine::Vec2 at = LayerBubbleBoard::bottomBubblePoses[0] + aim;
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->injectTouchBegan(1, at.x, at.y);
        dispatcher->injectTouchEnded(1, at.x, at.y);
        ++result.fired;
        if (std::getenv("LEVEL_CHECK_DEBUG")) {
            std::fprintf(stderr, "shot %d aim %.0f,%.0f landing %d,%d count %d blocker %d path %zu\n", result.fired, aim.x, aim.y,
                         board->landingCell.column, board->landingCell.row, board->shotsCounter->count,
                         board->touchBlocker->isEnabled() ? 1 : 0, board->shotPath.size());
            std::fprintf(stderr, "   queue %zu kind %d colour %d off %d armed %d\n", board->shooterQueue.size(),
                         board->shooterQueue.empty() ? -1 : board->shooterQueue.front()->type,
                         board->shooterQueue.empty() ? -1 : board->shooterQueue.front()->color, board->shotOffBoard ? 1 : 0,
                         LayerBoosterBar::boosterIndex);
        }
        step(2);
        // A touch that a button took fires nothing: aim elsewhere.
        if (!board->touchBlocker->isEnabled() && board->shotsCounter->count == countBefore && !board->levelWon) {
            --result.fired;
            // A guide of the level start waits for its tap first.
            if (LayerGuide::instance != nullptr && LayerGuide::instance->isVisible() && guideTaps < 5) {
                ++guideTaps;
                if (engine::ui::Widget* button = shownButton(LayerGuide::instance)) {
                    const engine::Vec2 tap = button->getParent()->convertToWorldSpace(button->getPosition());
                    if (std::getenv("LEVEL_CHECK_DEBUG")) {
                        std::fprintf(stderr, "guide button %s tag %d at %.0f,%.0f\n", button->getName().c_str(), button->getTag(), tap.x, tap.y);
                    }
                    dispatcher->injectTouchBegan(2, tap.x, tap.y);
                    dispatcher->injectTouchEnded(2, tap.x, tap.y);
                    step(30);
                    continue;
                }
            }
            refused.push_back(degrees);
            if (refused.size() > 40) {
                break;
            }
            // The turn may still be settling: wait a little before the next try.
            step(10);
            continue;
        }
        refused.clear();
        const auto ready = [board] {
            return board->levelWon || board->outOfMoves ||
                   (!board->touchBlocker->isEnabled() && !board->shooterQueue.empty() && board->shooterQueue.front()->type != BubbleEmpty);
        };
        if (!stepUntil(ready, 3000)) {
            break;
        }
    }
    result.won = board->levelWon;
    if (std::getenv("LEVEL_CHECK_LEFT")) {
        for (int row = 0; row < board->rowCount; ++row) {
            for (int column = 0; column < board->columnCount; ++column) {
                const NodeBubble* node = board->nodeAt({column, row});
                if (node != nullptr && !node->isEmpty()) {
                    std::fprintf(stderr, "left (%d,%d) kind %d colour %d plain %d\n", column, row, node->type, node->color,
                                 node->isPlainColored() ? 1 : 0);
                }
            }
        }
    }
    engine::NotificationCenter::getInstance()->clear();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RES_DIR FIRST LAST [--bucket N] [--seeds N] [--random] [--shots N]\n", argv[0]);
        return 2;
    }
    const std::string res = argv[1];
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    int bucket = 0;
    int seeds = 3;
    int shotsCap = 0;
    bool random = false;
    for (int i = 4; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--bucket") && i + 1 < argc) {
            bucket = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc) {
            seeds = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) {
            shotsCap = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--random")) {
            random = true;
        }
    }
    engine::setLogSink([](const std::string&) {});
    engine::HostBridge::setCurrent(std::make_shared<engine::RecordingHostBridge>());
    engine::FileUtils::getInstance()->setSearchPaths({res + "/"});
    const std::string save = (std::filesystem::temp_directory_path() / ("level_check_" + std::to_string(::getpid()) + ".db")).string();
    engine::UserDefault::openAt(save);
    for (int level = first; level <= last; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const Play result = play(level, bucket, static_cast<unsigned>(seed), random, shotsCap);
            std::printf("%d %d %s %d %d %d\n", level, seed, random ? "random" : "best", result.won ? 1 : 0, result.fired,
                        result.shots);
            std::fflush(stdout);
        }
    }
    engine::Director::getInstance()->reset();
    engine::UserDefault::destroyInstance();
    std::filesystem::remove(save);
    return 0;
}
