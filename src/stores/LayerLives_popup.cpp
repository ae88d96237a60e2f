/*
 * Builds the lives popup and keeps it current. init caches the labels, draws them once through
 * refresh and schedules a tick each second that calls refresh again. refresh reads the saved lives
 * through the class's static functions and shows either the unlimited or the counted state. It is
 * more than a redraw, since regenerateLives can add lives and save them.
 */
#include "stores/LayerLives.h"

#include <string>

#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "engine/ui/Text.h"
#include "stores/ItemInventory.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 3288;
// String-table entries of the layout's parts.
constexpr int kInfoEntry = 3293;
constexpr int kTitleEntry = 9;
constexpr int kTimeLabelEntry = 594;
constexpr int kNextLifeEntry = 1988;
constexpr int kStatusEntry = 3297;
constexpr int kLivesLabelEntry = 77;
constexpr int kPerkBadgeEntry = 593;
constexpr int kCloseEntry = 4;
constexpr int kOkEntry = 212;

// Text ids of the main text table.
constexpr int kTitleText = 0;
constexpr int kNextLifeText = 1;
constexpr int kStatusText = 2;
constexpr int kOkText = 3;
constexpr int kUnlimitedStatusText = 4;
constexpr int kStatusLines = 2;

// Unlimited lives show an "8" on its side: an infinity sign.
constexpr const char* kInfinity = "8";
constexpr float kInfinityRotation = 90.0f;

constexpr float kRefreshInterval = 1.0f;
constexpr const char* kTickKey = "lives_popup_tick";

} // namespace

bool LayerLives::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    engine::Node* panel = this->panel();
    engine::Node* info = childByEntry(panel, kInfoEntry);
    _timeLabel = childByEntry<engine::ui::Text*>(info, kTimeLabelEntry);
    _nextLifeLabel = childByEntry<engine::ui::Text*>(info, kNextLifeEntry);
    _statusLabel = childByEntry<engine::ui::Text*>(info, kStatusEntry);
    _livesLabel = childByEntry<engine::ui::Text*>(info, kLivesLabelEntry);
    _perkBadge = childByEntry(info, kPerkBadgeEntry);
    // Both buttons use their layout entry as their tag as well.
    bindPanelButton(kCloseEntry, kCloseEntry);
    setLabelTextById(textLabelOf(bindPanelButton(kOkEntry, kOkEntry)), kOkText);

    setLabelTextById(textLabelOf(childByEntry(panel, kTitleEntry)), kTitleText);

    // Drawn at once, as the first tick comes only after a second. The labels must be looked up
    // before this call.
    refresh();
    schedule([this](float elapsed) { onTimerTick(elapsed); }, kRefreshInterval, kTickKey);
    return true;
}

void LayerLives::refresh()
{
    setLabelTextById(_nextLifeLabel, kNextLifeText);
    // This branch returns before regenerateLives, so the popup credits no lives while the
    // unlimited period runs.
    if (hasUnlimitedLives()) {
        setLabelTextLines(_statusLabel, kUnlimitedStatusText, kStatusLines);
        setLabelText(_timeLabel, formatCountdown(unlimitedSecondsLeft()));
        setLabelText(_livesLabel, kInfinity);
        if (_livesLabel != nullptr) {
            _livesLabel->setRotation(kInfinityRotation);
        }
        setVisibleIf(_nextLifeLabel, false);
        setVisibleIf(_timeLabel, false);
        setVisibleIf(_statusLabel, true);
        setVisibleIf(_perkBadge, false);
        return;
    }
    setLabelTextLines(_statusLabel, kStatusText, kStatusLines);
    // Must come before livesCount, so that lives regained in this call are shown right away.
    const int toNextLife = regenerateLives();
    // -1 means there is no countdown to show, and the label keeps its last text. That includes the
    // tick on which a period ends. 300 s into a period of 1800 s, the value is 1500.
    if (toNextLife >= 0) {
        setLabelText(_timeLabel, formatCountdown(toNextLife));
    }
    const int lives = livesCount();
    setLabelText(_livesLabel, std::to_string(lives));
    if (_livesLabel != nullptr) {
        // Undoes the turned infinity sign when the unlimited period runs out while the popup is
        // open.
        _livesLabel->setRotation(0.0f);
    }
    // With full lives nothing is counted down, so the status message takes the place of the timer
    // and its caption.
    const bool full = lives == kMaxLives;
    setVisibleIf(_nextLifeLabel, !full);
    setVisibleIf(_timeLabel, !full);
    setVisibleIf(_statusLabel, full);
    setVisibleIf(_perkBadge, ItemInventory::itemCount(kItemPerkLives) > 0);
}

void LayerLives::onTimerTick(float /*elapsed*/)
{
    refresh();
}
