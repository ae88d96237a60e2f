/*
 * Attaches a countdown to a layout node: the node's timeline is held on its first frame, this
 * object joins the owner as a named child, and the panel's label and two decorations are looked
 * up. setSeconds writes to the label found there, so attachToLayout has to come first.
 */
#include "events/wheels/NodeCountdown.h"

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kPanelEntry = 1064;
constexpr int kDecorationsEntry = 1065;
constexpr int kFastDecorationEntry = 1066;
constexpr int kSlowDecorationEntry = 1067;

void turnForever(engine::Node* node, float seconds, float degrees)
{
    if (node != nullptr) {
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
    }
}

} // namespace

void NodeCountdown::attachToLayout(engine::Node* layoutNode, engine::Node* owner, const std::string& timelineFile)
{
    if (layoutNode != nullptr) {
        engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(timelineFile);
        layoutNode->runAction(timeline);
        timeline->gotoFrameAndPlay(0, 0, false);
    }
    if (owner != nullptr) {
        // The name lets the countdown be found again among the owner's children.
        owner->addChild(this, 0, stringTableEntry(NodeCountdown::kNameEntry));
    }
    engine::Node* panel = childByEntry(layoutNode, kPanelEntry);
    _label = textLabelOf(panel);
    engine::Node* decorations = childByEntry(panel, kDecorationsEntry);
    // This one turns 18 degrees a second and the fast one 72, four times as much.
    turnForever(childByEntry(decorations, kSlowDecorationEntry), 20.0f, 360.0f);
    turnForever(childByEntry(decorations, kFastDecorationEntry), 10.0f, 720.0f);
}

void NodeCountdown::setSeconds(int seconds)
{
    setLabelText(_label, formatCountdown(seconds));
}
