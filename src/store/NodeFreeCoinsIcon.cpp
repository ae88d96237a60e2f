/*
 * Shows the free watches left or the wait for the next one. Binding makes the base class refresh
 * at once and then every second, and each refresh renews the watches before it reads their number.
 * While LayerFreeCoins::shouldShow is false the refresh changes nothing, so the grey look given at
 * binding stays.
 */
#include "store/NodeFreeCoinsIcon.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/StringTable.h"
#include "common/VideoAdBridge.h"
#include "engine/ui/Text.h"
#include "store/LayerFreeCoins.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kIconTimelineEntry = 1746;
constexpr int kWaitingText = 22;
const engine::Color3B kClosedTint(200, 200, 200);

} // namespace

void NodeFreeCoinsIcon::bindRootNode(engine::Node* layoutNode, engine::Node* parent)
{
    // Found before bind, because bind already calls refresh, which writes into the badge.
    _badge = childByEntry(layoutNode, 346);
    if (!bind(layoutNode, parent, {"NodeFreeCoinsIcon", kIconTimelineEntry, 110, true})) {
        return;
    }
    if (!LayerFreeCoins::shouldShow()) {
        layoutNode->setColor(kClosedTint);
        setVisibleIf(_badge, false);
        setVisibleIf(countdownLabel(), false);
        if (button() != nullptr) {
            button()->setEnabled(false);
        }
    }
}

void NodeFreeCoinsIcon::refresh()
{
    if (!LayerFreeCoins::shouldShow()) {
        return;
    }
    LayerFreeCoins::renewWatches();
    const int left = LayerFreeCoins::watchesLeft();
    setLabelText(textLabelOf(_badge), std::to_string(left));
    if (left == 0) {
        // Seconds from now to the end of the regain period. At 0 the label is still written; a
        // negative wait leaves its last text.
        const int wait = LayerFreeCoins::regainStartTime() + LayerFreeCoins::kRegainSeconds - gameClockSeconds();
        if (wait >= 0) {
            setLabelText(countdownLabel(), formatCountdownShort(wait));
        }
        setVisibleIf(_badge, false);
        return;
    }
    setLabelTextById(countdownLabel(), kWaitingText);
    setVisibleIf(_badge, VideoAdBridge::isReady.load());
}

void NodeFreeCoinsIcon::onReleased()
{
    if (getParent() != nullptr) {
        getParent()->addChild(LayerFreeCoins::create(), 0, stringTableEntry(LayerFreeCoins::kNameEntry));
    }
}
