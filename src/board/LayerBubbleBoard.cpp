// The play layer's services to the whole game: the random pool and one-shot effects.

#include "board/LayerBubbleBoard.h"

#include <cstdlib>

#include "board/nodes/NodeBubble.h"
#include "common/EffectUtilities.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Clock.h"
#include "engine/scene/SkeletonAnimation.h"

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
