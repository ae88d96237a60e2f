// The play layer's services to the whole game: the random pool, colours and one-shot effects.

#include "board/LayerBubbleBoard.h"

#include <cstdlib>

#include "board/nodes/NodeBubble.h"
#include "common/EffectUtilities.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/scene/SkeletonAnimation.h"
#include "level_data/LevelData.h"

namespace {

constexpr int kPercent = 100;
constexpr int kHelpTwiceInTwo = 49;

} // namespace

LayerBubbleBoard::~LayerBubbleBoard()
{
    if (instance == this) {
        instance = nullptr;
        // The cells' roots above and below the field are the board's nodes: they go with it,
        // and a cell made later must not add its looks to them.
        NodeBubble::nodeTopRoot = nullptr;
        NodeBubble::nodeBottomRoot = nullptr;
    }
}

int LayerBubbleBoard::randomPoolIndex()
{
    return drawFromPool(rands);
}

int LayerBubbleBoard::drawFromPool(std::vector<int>& pool)
{
    if (!pool.empty()) {
        const int number = pool.back();
        pool.pop_back();
        return number;
    }
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // 32-bit arithmetic on purpose: the seed wraps as the numbers say.
    const auto seed = static_cast<unsigned int>(now.seconds) * 1000u + static_cast<unsigned int>(now.microseconds);
    std::srand(seed);
    return std::rand();
}

BubbleColors LayerBubbleBoard::randomColor()
{
    const std::vector<BubbleColors>& pool = LevelData::randomColors;
    if (pool.empty()) {
        return ColorRed;
    }
    const int draw = randomPoolIndex();
    return pool[static_cast<std::size_t>(draw) % pool.size()];
}

int LayerBubbleBoard::helpChance(int level, int playTimes)
{
    // Help falls with the level number and rises with every further attempt in this run.
    int chance = 0;
    int perAttempt = 0;
    if (level <= 99) {
        chance = static_cast<int>(100.0 - 40.0 * level / 100.0);
        perAttempt = 10;
    } else if (level <= 199) {
        chance = static_cast<int>(60.0 - 20.0 * (level - 100) / 100.0);
        perAttempt = 8;
    } else if (level <= 299) {
        chance = static_cast<int>(40.0 - 10.0 * (level - 200) / 100.0);
        perAttempt = 6;
    } else {
        chance = 30 - 10 * (level / 1000);
        perAttempt = 3;
    }
    if (playTimes >= 2) {
        chance += perAttempt * (playTimes - 1);
    }
    return chance;
}

BubbleColors LayerBubbleBoard::pickBottomBubbleColor()
{
    if (!LevelData::orderColors.empty()) {
        const BubbleColors front = LevelData::orderColors.front();
        LevelData::orderColors.pop_front();
        return front;
    }
    const int draw = randomPoolIndex();
    if (draw % kPercent < helpChance(LevelData::currentLevel(), levelPlayTimes) && !usefulColors.empty()) {
        if (randomPoolIndex() % kPercent > kHelpTwiceInTwo) {
            return usefulColors[static_cast<std::size_t>(randomPoolIndex()) % usefulColors.size()];
        }
        return usefulColors.front();
    }
    return randomColor();
}

engine::Node* LayerBubbleBoard::playCsbEffect(engine::Node* parent, const std::string& path,
                                              const engine::Vec2& position, int frames)
{
    return playLayoutEffectOnce(parent, path, position, frames);
}

engine::Node* LayerBubbleBoard::playCsbEffect(engine::Node* parent, const std::string& path, int frames, float x,
                                              float y)
{
    return playLayoutEffectOnce(parent, path, engine::Vec2(x, y), frames);
}

engine::SkeletonAnimation* LayerBubbleBoard::playSkeletonEffect(const std::string& skeleton, const std::string& atlas,
                                                                const std::string& animation, float duration,
                                                                const engine::Vec2& position)
{
    if (effectLayer == nullptr) {
        return nullptr;
    }
    engine::SkeletonAnimation* effect = engine::SkeletonAnimation::createWithBinaryFile(skeleton, atlas, 1.0f);
    effect->setAnimation(0, animation, false);
    effect->setPosition(position);
    effect->setScale(bubbleScale);
    effectLayer->addChild(effect);
    effect->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::RemoveSelf::create()));
    return effect;
}
