// The guides of the first levels: the sweeping hand with the aim line, and the helper guide.

#include <cmath>
#include <vector>

#include "board/LayerBubbleBoard.h"
#include "board/LayerBubbleGuide.h"
#include "board/nodes/NodeBubble.h"
#include "common/Language.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "hub/LayerGuide.h"
#include "level_data/LevelData.h"

// One hand guide: the hand circles the loaded ball between two angles (degrees clockwise from
// straight up) and the aim line follows it, one turn step a frame.
struct LayerBubbleBoard::HandGuide {
    int textId;
    int startDirection;
    float startAngle;
    float lowAngle;
    float highAngle;
    float degreesPerSecond;
};

namespace {

constexpr int kSweepNodeEntry = 1508;
constexpr int kAimGuideLevel = 1;
constexpr int kHelperGuideLevel = 4;
constexpr int kGuideTextLines = 1;
constexpr float kGuidePanelY = 850.0f;
// The hand's distance from the loaded ball.
constexpr float kHandRadius = 300.0f;
constexpr float kSweepStep = 1.0f / 60.0f;
constexpr float kFramesPerSecond = 60.0f;
constexpr float kPi = 3.14159265358979f;

// The angle guide comes early for the sources whose first levels are harder.
constexpr int kAngleGuideLevelOfSource4 = 2;
constexpr int kAngleGuideLevelOfSource3 = 3;
constexpr int kAngleGuideLevel = 7;

} // namespace

const LayerBubbleBoard::HandGuide LayerBubbleBoard::kAimGuide{52, 1, 0.0f, -60.0f, 60.0f, 70.0f};
const LayerBubbleBoard::HandGuide LayerBubbleBoard::kAngleGuide{56, -1, 50.0f, 38.0f, 52.0f, 10.0f};

int LayerBubbleBoard::angleGuideLevel(int levelSource)
{
    switch (levelSource) {
    case LevelData::kSourceXml:
        return kAngleGuideLevelOfSource4;
    case LevelData::kSourceJson:
        return kAngleGuideLevelOfSource3;
    default:
        return kAngleGuideLevel;
    }
}

engine::Node* LayerBubbleBoard::guideSweepNode() const
{
    return getChildByName(stringTableEntry(kSweepNodeEntry));
}

void LayerBubbleBoard::showLevel1Guide()
{
    if (level == kAimGuideLevel) {
        runHandGuide(kAimGuide);
    }
}

void LayerBubbleBoard::showLevel7Guide()
{
    if (level == angleGuideLevel(LevelData::chooseLevelSource())) {
        runHandGuide(kAngleGuide);
    }
}

void LayerBubbleBoard::runHandGuide(const HandGuide& guide)
{
    engine::Node* sweep = guideSweepNode();
    if (sweep == nullptr) {
        sweep = engine::Node::create();
        addChild(sweep);
        sweep->setName(stringTableEntry(kSweepNodeEntry));
        sweep->setPosition(bottomBubblePoses[0]);
        sweep->setTag(guide.startDirection);
        sweep->setRotation(guide.startAngle);
        guideOverlay->show(getStringById(guide.textId), kGuideTextLines, kGuidePanelY);
    }
    const engine::Vec2 handPoint = sweep->convertToWorldSpace({0.0f, kHandRadius});
    guideOverlay->setHandPosition(handPoint);
    const engine::Vec2 aim = handPoint - bottomBubblePoses[0];
    const float turn = static_cast<float>(sweep->getTag()) * guide.degreesPerSecond / kFramesPerSecond;
    // The node is the step's target: removing it stops the step, so no later frame runs it.
    sweep->runAction(engine::Sequence::create(
        engine::RotateBy::create(kSweepStep, turn), engine::CallFunc::create([this, sweep, aim, &guide] {
            const float angle = -360.0f * std::atan2(aim.y, aim.x) / (2.0f * kPi) + 90.0f;
            if (angle > guide.highAngle) {
                sweep->setTag(-1);
            } else if (angle < guide.lowAngle) {
                sweep->setTag(1);
            }
            runHandGuide(guide);
        })));
    updateAimLine(aim);
}

void LayerBubbleBoard::hideLevel1Guide()
{
    if (level == kAimGuideLevel) {
        endHandGuide();
    }
}

void LayerBubbleBoard::hideLevel7Guide()
{
    // The node first: a touch on a level without the guide asks no level source.
    if (guideSweepNode() != nullptr && level == angleGuideLevel(LevelData::chooseLevelSource())) {
        endHandGuide();
    }
}

void LayerBubbleBoard::endHandGuide()
{
    if (engine::Node* sweep = guideSweepNode()) {
        sweep->stopAllActions();
        sweep->removeFromParent();
        guideOverlay->setVisible(false);
    }
}

void LayerBubbleBoard::showLevel4Guide()
{
    if (level != kHelperGuideLevel || LevelData::chooseLevelSource() == LevelData::kSourceJson) {
        return;
    }
    std::vector<engine::Node*> carriers;
    for (int row = rowCount - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount; ++column) {
            NodeBubble* node = nodeAt({column, row});
            if (node != nullptr && node->hasOverlayB()) {
                carriers.push_back(node);
            }
        }
    }
    if (!carriers.empty() && LayerGuide::instance != nullptr) {
        LayerGuide::instance->tryShowBubbleGlowwornGuide(carriers);
    }
}
