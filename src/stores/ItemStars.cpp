/*
 * Shows the villa star count, which LayerVilla holds, and works out once, on attach, the point
 * that starPoint() hands out. Later changes to the stars appear only when refresh() is called.
 */
#include "stores/ItemStars.h"

#include <string>

#include "build/LayerVilla.h"
#include "common/LabelText.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/ui/Text.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"
#include "stores/WidgetTouch.h"

namespace {

constexpr int kLayoutEntry = 695;
constexpr int kNameEntry = 860;
constexpr int kIconGroupEntry = 587;
constexpr int kStarPointEntry = 339;
constexpr int kDeveloperStars = 9;

} // namespace

void ItemStars::attachToLayout(engine::Node* layoutNode, engine::Node* holder)
{
    playLayoutTimeline(layoutNode, kLayoutEntry, 0, 0, false);
    if (holder != nullptr) {
        holder->addChild(this, 0, stringTableEntry(kNameEntry));
    }
    engine::Node* iconGroup = childByEntry(layoutNode, kIconGroupEntry);
    if (engine::Node* point = childByEntry(iconGroup, kStarPointEntry)) {
        // A node's position is relative to its parent, so the parent does the conversion to world
        // space.
        _starPoint = point->getParent()->convertToWorldSpace(point->getPosition());
    }
    if (layoutNode != nullptr) {
        // Only x is kept from the marker; y is replaced by the layout node's own position, even
        // when no marker was found.
        _starPoint.y = layoutNode->getPositionY();
    }
    _countLabel = textLabelOf(iconGroup);
    refresh();
}

void ItemStars::refresh()
{
    setLabelText(_countLabel, std::to_string(LayerVilla::villaStars()));
}

void ItemStars::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!applyPressTint(sender, type)) {
        return;
    }
    playSound("tf_win_pet");
    // The saturating sum keeps a count near the int limit from overflowing.
    LayerVilla::setVillaStars(saturatingAdd(LayerVilla::villaStars(), kDeveloperStars));
    refresh();
}
