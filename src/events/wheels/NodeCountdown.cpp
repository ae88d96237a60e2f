#include "events/wheels/NodeCountdown.h"

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLabelHolderEntry = 1064;
constexpr int kDecorationsEntry = 1065;
constexpr int kSlowWheelEntry = 1067;
constexpr int kFastWheelEntry = 1066;

void turnForever(engine::Node* node, float seconds, float degrees)
{
    if (node != nullptr) {
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
    }
}

} // namespace

bool NodeCountdown::init()
{
    return engine::Node::init();
}

void NodeCountdown::attachToLayout(engine::Node* layoutNode, engine::Node* owner, const std::string& timelineFile)
{
    if (layoutNode == nullptr || owner == nullptr) {
        return;
    }
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(timelineFile);
    layoutNode->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 0, false);
    owner->addChild(this, 0, stringTableEntry(kNameEntry));
    _label = textLabelOf(childByEntry(layoutNode, kLabelHolderEntry));
    engine::Node* decorations = childByEntry(layoutNode, kDecorationsEntry);
    turnForever(childByEntry(decorations, kSlowWheelEntry), 20.0f, 360.0f);
    turnForever(childByEntry(decorations, kFastWheelEntry), 10.0f, 720.0f);
}

void NodeCountdown::setSeconds(int seconds)
{
    setLabelText(_label, formatCountdown(seconds));
}
