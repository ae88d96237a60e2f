/*
 * Plays a backdrop once, then gives each strike a look of its own and a driver node that jolts the
 * board's cell layer. Strikes that overlap share that one layer: each step stops the move before
 * it, whichever strike began it. The board is looked up again at every step, so a level that ends
 * during a shake leaves the step with nothing to move.
 */
#include "board/nodes/LayerBubbleLightning.h"

#include <cstdlib>

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"

namespace {

constexpr int kBackdrop = 1427;
constexpr int kStrike = 1430;
constexpr int kBackdropFrames = 20;
constexpr int kStrikeFrames = 33;
constexpr float kStrikeSeconds = 0.55f;
constexpr float kTallScreenLift = 80.0f;

constexpr int kShakeSteps = 30;
// Thirty steps of 1/12 s make 2.5 s; one more 1/12 s before the reset lets the last move finish,
// about 2.58 s in all.
constexpr float kShakeStepSeconds = 1.0f / 12.0f;
constexpr int kShakeSpread = 20;
constexpr int kShakeCentre = 10;

// The node that holds the field's cells; null between levels.
engine::Node* boardCells()
{
    return LayerBubbleBoard::instance != nullptr ? LayerBubbleBoard::instance->cellLayer : nullptr;
}

void shakeStep()
{
    if (engine::Node* cells = boardCells()) {
        // The newest step wins: whatever move runs on the field stops first.
        cells->stopAllActions();
        // Across first, then up: two draws in one argument list would come in any order.
        const float dx = LayerBubbleLightning::shakeOffset(std::rand());
        const float dy = LayerBubbleLightning::shakeOffset(std::rand());
        cells->runAction(engine::MoveTo::create(kShakeStepSeconds, engine::Vec2(dx, dy)));
    }
}

void shakeReset()
{
    if (engine::Node* cells = boardCells()) {
        cells->stopAllActions();
        // The steps move to absolute offsets around (0, 0), not by relative amounts, so this is
        // the place the field returns to.
        cells->setPosition(0.0f, 0.0f);
    }
}

} // namespace

bool LayerBubbleLightning::init()
{
    if (!Layer::init()) {
        return false;
    }
    playSound("tf_alt_document");
    const std::string& path = CellStrings::entry(kBackdrop);
    engine::Node* backdrop = engine::CSLoader::createNode(path);
    backdrop->setPositionY(isTallScreen() ? kTallScreenLift : 0.0f);
    addChild(backdrop);
    timeline = engine::CSLoader::createTimeline(path);
    backdrop->runAction(timeline.get());
    timeline->gotoFrameAndPlay(0, kBackdropFrames, false);
    return true;
}

float LayerBubbleLightning::shakeOffset(int draw)
{
    // The C generator gives no negative draw, so the remainder is 0..19 and the offset -10..9: a
    // draw of 47 leaves 7 and gives -3.
    return static_cast<float>(draw % kShakeSpread - kShakeCentre);
}

void LayerBubbleLightning::strikeAt(const engine::Vec2& where)
{
    const std::string& path = CellStrings::entry(kStrike);
    engine::Node* strike = engine::CSLoader::createNode(path);
    strike->setPosition(where);
    addChild(strike);
    playSound("tf_coa_view");
    engine::ActionTimeline* strikeTimeline = engine::CSLoader::createTimeline(path);
    strike->runAction(strikeTimeline);
    strikeTimeline->gotoFrameAndPlay(0, kStrikeFrames, false);
    strike->runAction(
        engine::Sequence::create(engine::DelayTime::create(kStrikeSeconds), engine::RemoveSelf::create(), nullptr));

    // The driver belongs to the layer: removing the layer ends the shake.
    engine::Node* driver = engine::Node::create();
    // The driver has no picture; it exists to run the sequence, apart from the strike's look,
    // which goes after 0.55 s while the shake lasts longer.
    addChild(driver);
    driver->runAction(engine::Sequence::create(
        engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(kShakeStepSeconds),
                                                        engine::CallFunc::create(shakeStep), nullptr),
                               kShakeSteps),
        engine::DelayTime::create(kShakeStepSeconds), engine::CallFunc::create(shakeReset),
        engine::RemoveSelf::create(), nullptr));
}
