/*
 * Lets the player scroll through the build stages and pick the one the build screen shows. Opening
 * places the view at the stage last selected in LayerMergeBuild and marks the saved current stage,
 * which may be a different one. Scroll events then recompute the item sizes from the content
 * position alone. A tap closes the popup and, when it came from a stage button, hands that stage
 * to the build screen found under the same parent.
 */
#include "merge/LayerMergeBuildOverview.h"

#include <cmath>
#include <string>

#include "common/LabelText.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "merge/LayerMergeBuild.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3751;
constexpr int kOpenLastFrame = 69;
constexpr int kCloseFirstFrame = 169;
constexpr int kCloseLastFrame = 236;
// Equals (236 - 169) / 60, the close frames above at sixty a second, so it has to follow them when
// they change.
constexpr float kRemoveAfter = 1.1166667f;
constexpr int kPanelEntry = 2;
constexpr int kTopEntry = 110;
constexpr int kCloseHolderEntry = 1873;
constexpr int kCloseEntry = 4;
constexpr int kScrollHolderEntry = 3760;
constexpr int kScrollEntry = 6;
constexpr int kMarkEntry = 1108;
constexpr int kMarkText = 433;
constexpr int kStageButtonPrefixEntry = 50;
constexpr int kBuildScreenEntry = 3701;
constexpr float kTallTopLift = 80.0f;
constexpr float kTallCloseLift = 20.0f;
constexpr float kSmallScale = 0.8f;

} // namespace

// The content moves left, so x is negative and its size divided by the pitch gives the stage in
// view. At x = -287 the position is about 0.5, and stages 0 and 1 both get about 0.9; a stage one
// pitch or more away stays at 0.8.
float LayerMergeBuildOverview::stageScale(int i, float containerX)
{
    const float position = static_cast<float>(std::abs(static_cast<int>(containerX))) / kStagePitch;
    const float distance = std::fabs(static_cast<float>(i) - position);
    return distance <= 1.0f ? (1.0f - distance) * 0.2f + kSmallScale : kSmallScale;
}

LayerMergeBuildOverview::~LayerMergeBuildOverview() = default;

bool LayerMergeBuildOverview::init()
{
    if (!initPopup(kLayoutEntry, kOpenLastFrame)) {
        return false;
    }
    const bool tall = isTallScreen();
    engine::Node* panel = childByEntry(root(), kPanelEntry);
    if (engine::Node* top = childByEntry(panel, kTopEntry)) {
        top->setPositionY(tall ? kTallTopLift : 0.0f);
    }
    engine::Node* closeHolder = childByEntry(panel, kCloseHolderEntry);
    if (closeHolder != nullptr) {
        closeHolder->setPositionY(tall ? kTallCloseLift : 0.0f);
    }
    closeButton = bindButton(childByEntry(closeHolder, kCloseEntry), kCloseTag);
    scrollView = childByEntry<engine::ui::ScrollView*>(childByEntry(panel, kScrollHolderEntry), kScrollEntry);
    const int shown = LayerMergeBuild::clampedSelectIndex();
    const int current = LayerMergeBuild::index();
    // Without the scroll view the popup still opens, since its close button is already bound.
    if (scrollView == nullptr) {
        return true;
    }
    scrollView->setScrollBarWidth(0.0f);
    scrollView->setInnerContainerPosition({-kStagePitch * static_cast<float>(shown), 0.0f});
    scrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScroll(sender, type); });
    const std::string buttonPrefix = stringTableEntry(kStageButtonPrefixEntry);
    for (int i = 0; i < LayerMergeBuild::kStageCount; ++i) {
        engine::Node* item = scrollView->getChildByName("Item_" + std::to_string(i));
        stageItems[static_cast<std::size_t>(i)] = item;
        engine::Node* mark = childByEntry(item, kMarkEntry);
        currentMarks[static_cast<std::size_t>(i)] = mark;
        setLabelTextById(textLabelOf(mark), kMarkText);
        setVisibleIf(mark, i == current);
        // The stage number doubles as the button tag, so kCloseTag must stay outside 0 to 4 for
        // onButtonTouch to tell them apart.
        bindButton(scrollView->getChildByName(buttonPrefix + std::to_string(i)), i);
        if (item != nullptr) {
            item->setScale(i == shown ? 1.0f : kSmallScale);
        }
    }
    return true;
}

void LayerMergeBuildOverview::onScroll(engine::Ref* /*sender*/, engine::ui::ScrollView::EventType /*type*/)
{
    if (scrollView == nullptr) {
        return;
    }
    const float x = scrollView->getInnerContainerPosition().x;
    for (int i = 0; i < LayerMergeBuild::kStageCount; ++i) {
        if (engine::Node* item = stageItems[static_cast<std::size_t>(i)]) {
            item->setScale(stageScale(i, x));
        }
    }
}

void LayerMergeBuildOverview::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // A second tap during the close animation is dropped here, so one opening picks at most one
    // stage.
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    closePopup(kCloseFirstFrame, kCloseLastFrame, kOpenCloseSound, kRemoveAfter);
    if (tag >= 0 && tag < LayerMergeBuild::kStageCount) {
        // Passes false because looking at another stage leaves the current stage, and with it the
        // deliverable list, as it was.
        if (auto* build = dynamic_cast<LayerMergeBuild*>(childByEntry(getParent(), kBuildScreenEntry))) {
            build->showStage(tag, false);
        }
    }
}
