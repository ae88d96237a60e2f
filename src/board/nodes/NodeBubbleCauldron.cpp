/*
 * Shows a looping-idle cauldron skeleton and, on drop(), plays the pour while a separate token
 * sprite falls and removes itself. The caller sets dropRows first, since drop() reads it for both
 * the distance and the duration.
 */
#include "board/nodes/NodeBubbleCauldron.h"

#include "board/nodes/CellLooks.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kAfterPour = 0.83333f;
constexpr float kTokenWait = 0.33333f;
constexpr float kRowHeight = 120.0f;
constexpr int kFramesPerRow = 7;
constexpr float kFramesPerSecond = 60.0f;

} // namespace

bool NodeBubbleCauldron::init()
{
    if (!NodeBubble::init()) {
        return false;
    }
    type = BubbleCauldron;
    content = engine::Node::create();
    addChild(content);
    skeleton = CellLooks::addSkeleton(content, "les_checked/les_daytime/cauldron", "idle", drawPaceScale(), 0,
                                      "cauldron");
    return true;
}

void NodeBubbleCauldron::drop()
{
    skeleton->setAnimation(0, "move", false);
    skeleton->addAnimation(0, "idle", true, kAfterPour);
    engine::Sprite* token = engine::Sprite::createWithSpriteFrameName("nearly/active/evid_image.png");
    token->setVisible(false);
    content->addChild(token);
    // Seven frames a row at 60 frames a second keeps the speed equal for any depth: 3 rows take 21
    // / 60 = 0.35 s and cover 360 units.
    const float fall = static_cast<float>(dropRows * kFramesPerRow) / kFramesPerSecond;
    // The token stays hidden for the first third of a second of the pour, then appears, falls and
    // leaves the tree.
    token->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTokenWait), engine::Show::create(),
        engine::MoveBy::create(fall, engine::Vec2(0.0f, -kRowHeight * static_cast<float>(dropRows))),
        engine::RemoveSelf::create(), nullptr));
}
