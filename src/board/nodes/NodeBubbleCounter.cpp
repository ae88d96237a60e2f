/*
 * Shows a number from 5 down and steps it with an effect in which the old number gives way to the
 * new one. decrement() changes count, fills the effect's sprites and then calls refresh(), which
 * redraws the cell's own number from the same count.
 */
#include "board/nodes/NodeBubbleCounter.h"

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLook = 2929;
constexpr int kNumberName = 2930;
constexpr int kOldNumberName = 2931;
constexpr int kNewNumberName = 2933;
constexpr int kNewNumberShineName = 2937;
constexpr int kStartCount = 5;
constexpr int kStepEffectFrames = 29;

const std::string kNumberPictures[] = {
    "nearly/active/assembly/asso_character.png", "nearly/active/assembly/asso_associative.png",
    "nearly/active/assembly/asso_back.png",      "nearly/active/assembly/asso_melon.png",
    "nearly/active/assembly/asso_boss.png",
};

// Passes null through, so nested lookups need no test at each level.
engine::Node* childOf(engine::Node* parent, int nameEntry)
{
    return parent != nullptr ? parent->getChildByName(CellStrings::entry(nameEntry)) : nullptr;
}

} // namespace

bool NodeBubbleCounter::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleCounter;
    setContentLayout(CellStrings::entry(kLook), false);
    numberSprite = dynamic_cast<engine::Sprite*>(content->getChildByName(CellStrings::entry(kNumberName)));
    count = kStartCount;
    return true;
}

void NodeBubbleCounter::refresh()
{
    NodeBubble::refresh();
    showNumber(numberSprite.get(), count);
}

void NodeBubbleCounter::showNumber(engine::Sprite* sprite, int count)
{
    // Also keeps the index inside the five pictures; 0 has none, so an emptied counter keeps
    // showing its last number.
    if (count >= 1 && count <= 5) {
        showFrame(sprite, kNumberPictures[count - 1]);
    }
}

bool NodeBubbleCounter::decrement()
{
    if (count <= 0) {
        return false;
    }
    --count;
    engine::Node* effect = LayerBubbleBoard::playCsbEffect(content, "nearly/real_salesgirl.csb", kStepEffectFrames, 0, 0);
    engine::Node* newNumber = childOf(effect, kNewNumberName);
    auto* oldSprite = dynamic_cast<engine::Sprite*>(childOf(childOf(effect, kOldNumberName), kNumberName));
    auto* newSprite = dynamic_cast<engine::Sprite*>(childOf(newNumber, kNumberName));
    // False on the step from 1 to 0: the effect then hides its new number and the shine, as there
    // is no picture for 0.
    const bool left = count > 0;
    if (engine::Node* shine = childOf(newNumber, kNewNumberShineName)) {
        shine->setVisible(left);
    }
    if (newSprite != nullptr) {
        newSprite->setVisible(left);
    }
    // count is already lowered, so a step from 3 to 2 puts 3 on the old sprite and 2 on the new
    // one.
    showNumber(oldSprite, count + 1);
    showNumber(newSprite, count);
    refresh();
    return left;
}
