/*
 * Shows a popup layout with three booster icons and sends a new bubble from one of them to a given
 * point. init has to run first, since it finds the icons that flyBooster starts from; the flight
 * itself is handed to the board layer's shared helper.
 */
#include "board/LayerBubbleAdd3Boosters.h"

#include "board/LayerBubbleBoard.h"
#include "board/nodes/CellStrings.h"
#include "board/nodes/NodeBubble.h"
#include "board/nodes/NodeBubbleGreenProp.h"
#include "board/nodes/NodeBubbleKind4.h"
#include "board/nodes/NodeBubbleKind7.h"
#include "common/PopupSupport.h"
#include "common/PlatformBridge.h"
#include "common/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr int kLayout = 1843;
constexpr int kIconHolder = 1846;
constexpr int kIconName = 1173;
constexpr int kShowFrames = 110;
constexpr float kChimeAfter = 1.0f;

constexpr float kEndScale = 0.5f;

} // namespace

NodeBubble* LayerBubbleAdd3Boosters::createSpecial(int index)
{
    switch (index) {
    case 0:
        return NodeBubbleKind4::create();
    case 1:
        return NodeBubbleKind7::create();
    case 2:
        return NodeBubbleGreenProp::create();
    // flyBooster checks its index first and never gets here; other callers must expect null.
    default:
        return nullptr;
    }
}

bool LayerBubbleAdd3Boosters::init()
{
    if (!Layer::init()) {
        return false;
    }
    const std::string& path = CellStrings::entry(kLayout);
    engine::Node* root = addPopupLayout(this, path, kShowFrames, timeline);
    root->setPositionY(isTallScreen() ? kTallScreenPopupLift : 0.0f);
    // Without the holder the icons stay null, and flyBooster copes with that.
    if (engine::Node* holder = root->getChildByName(CellStrings::entry(kIconHolder))) {
        for (int i = 0; i < kBoosters; ++i) {
            boosterIcons[static_cast<std::size_t>(i)] = holder->getChildByName(CellStrings::indexed(kIconName, i));
        }
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kChimeAfter),
                                       engine::CallFunc::create([] { playSound("tf_ema_pattern"); })));
    return true;
}

void LayerBubbleAdd3Boosters::flyBooster(int index, const engine::Vec2& target)
{
    // The check comes before the cast to an unsigned index, which would turn -1 into a huge
    // number.
    if (index < 0 || index >= kBoosters) {
        return;
    }
    // A layout without the icon lets the bubble appear where it lands.
    const engine::Node* icon = boosterIcons[static_cast<std::size_t>(index)];
    // The icon's position counts in its parent's space, so it goes through world space into the
    // overlay's, where `target` is given. With an unscaled parent at (100, 0) and the overlay at
    // the origin, an icon at (10, 20) starts from (110, 20).
    const engine::Vec2 start = icon != nullptr && icon->getParent() != nullptr
                                   ? convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()))
                                   : target;
    LayerBubbleBoard::flyOverlayPiece(this, createSpecial(index), start, target, kEndScale);
}
