/*
 * Shows the latest tip on a banner by playing a timeline once and filling its label. The text
 * travels through the static tipText and the notice carries none, so a tip can be raised without a
 * pointer to the banner. attachToLayout binds the layout and starts listening; the destructor
 * stops it.
 */
#include "merge/MergeTipsBanner.h"

#include "common/LabelText.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr const char* kShowNotice = "show_tips";
constexpr const char* kBannerName = "ItemTips";
constexpr int kTimelineEntry = 3744;
constexpr int kLastFrame = 87;
constexpr int kBannerZOrder = 10;

} // namespace

std::string MergeTipsBanner::tipText;

void MergeTipsBanner::showTip(const std::string& text)
{
    // The text has to be stored before the post, because onShowTips reads it from here.
    tipText = text;
    engine::NotificationCenter::getInstance()->postNotification(kShowNotice);
}

MergeTipsBanner::~MergeTipsBanner()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void MergeTipsBanner::attachToLayout(engine::Node* layoutNode, engine::Node* parent)
{
    _layoutNode = layoutNode;
    _parent = parent;
    if (layoutNode != nullptr) {
        layoutNode->setLocalZOrder(kBannerZOrder);
        _timeline = engine::CSLoader::createTimeline(stringTableEntry(kTimelineEntry));
        layoutNode->runAction(_timeline.get());
        // Parks the timeline on the frame where a played tip ends, so the banner starts out
        // looking as it does after a tip.
        _timeline->gotoFrameAndPause(kLastFrame);
        _label = textLabelOf(layoutNode);
    }
    if (parent != nullptr) {
        parent->addChild(this, 0, kBannerName);
    }
    engine::NotificationCenter::getInstance()->addObserver(this, kShowNotice, [this](engine::Ref*) { onShowTips(); });
}

void MergeTipsBanner::onShowTips()
{
    if (_timeline) {
        _timeline->gotoFrameAndPlay(0, kLastFrame, false);
    }
    setLabelText(_label, tipText);
}
