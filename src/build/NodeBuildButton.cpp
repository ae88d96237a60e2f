/*
 * Fills the home map's build button with the current area's progress and passes its taps on to the
 * home scene. Attaching looks up the parts inside the button and ends with a first refresh; later
 * changes show only when refresh is called again.
 */
#include "build/NodeBuildButton.h"

#include <string>

#include "build/LayerHomeBuild.h"
#include "common/LabelText.h"
#include "common/Language.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hub/SceneHome.h"
#include "stores/LayoutLookup.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kButtonEntry = 50;
constexpr int kProgressBarEntry = 53;
constexpr int kBadgeEntry = 702;
constexpr int kProgressTextEntry = 700;
constexpr int kTitleTextId = 292;

} // namespace

void NodeBuildButton::attachToLayout(engine::Node* layoutRoot, engine::Node* parent)
{
    // The layout is bound even when there is no parent to hold this node.
    _layoutRoot = layoutRoot;
    if (parent != nullptr) {
        parent->addChild(this, 0, kNodeName);
    }
    // The slot is the home map's, not the widget's: its button holds the widget.
    engine::ui::Widget* button = bindLayoutButtonTouch(childByEntry(layoutRoot, kButtonEntry), this);
    _titleText = textLabelOf(button);
    _progressBar = childByEntry<engine::ui::LoadingBar*>(button, kProgressBarEntry);
    _badge = childByEntry(button, kBadgeEntry);
    _badgeText = textLabelOf(_badge);
    _progressText = childByEntry<engine::ui::Text*>(button, kProgressTextEntry);
    refresh();
}

void NodeBuildButton::refresh()
{
    const int area = LayerHomeBuild::currentArea();
    const int items = LayerHomeBuild::itemCouns[static_cast<std::size_t>(area)];
    const int built = LayerHomeBuild::builtItemCount(area);
    if (_progressBar != nullptr) {
        // Multiplying as a double keeps the fraction until the final cut to a whole percent: 7 of
        // 30 gives 23.33 and shows 23.
        _progressBar->setPercent(static_cast<float>(static_cast<int>(static_cast<double>(built) * 100.0 / items)));
    }
    setLabelText(_progressText, std::to_string(built) + "/" + std::to_string(items));
    // Both areas are titled as the first villa: the villas that follow count on from it.
    setLabelText(_titleText, getStringById(kTitleTextId) + " 1");
    const int affordable = LayerHomeBuild::affordableItemCount();
    setLabelText(_badgeText, std::to_string(affordable));
    // With nothing affordable the badge is hidden, so its 0 is not seen.
    setVisibleIf(_badge, affordable > 0);
}

void NodeBuildButton::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Only a completed release goes on; the other touch events end here.
    if (!buttonTouchReleased(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // Without a home scene the tap still plays its sound but opens nothing.
    if (SceneHome::instance != nullptr) {
        SceneHome::instance->TaxiBuildUI();
    }
}
