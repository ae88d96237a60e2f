/*
 * Decides at which levels a rating popup is due, builds it and handles its buttons. The saved
 * press count spans runs, while hasShow lasts for this run; both must allow the popup. Each button
 * closes it, but only the rating button raises the count and sends the platform request.
 */
#include "hub/LayerRateUs.h"

#include <algorithm>
#include <iterator>

#include "common/LabelText.h"
#include "engine/ui/Text.h"
#include "common/PlatformBridge.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "hub/HomePopupChain.h"
#include "hub/HubPopups.h"
#include "level_data/LevelData.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2344;
constexpr int kCloseEntry = 4;
constexpr int kTitleEntry = 9;
constexpr int kMessageEntry = 1038;
constexpr int kNoteEntry = 2351;
constexpr int kRateEntry = 2353;
constexpr int kLaterEntry = 2354;
constexpr int kRateTag = 2;
constexpr int kLaterTag = 1;
constexpr int kTitleText = 90;
constexpr int kMessageText = 91;
constexpr int kNoteText = 92;
constexpr int kButtonText = 93;
constexpr const char* kPressedKey = "good_time";
// After this many presses of the rating button the player is never asked again.
constexpr int kMostPresses = 1;
constexpr int kRatingRequest = 30;
constexpr int kAskAtLevels[] = {7, 20, 38, 49, 62, 79, 95, 123, 150};

} // namespace

bool LayerRateUs::shouldShow()
{
    const int level = LevelData::currentLevel();
    const bool askHere = std::find(std::begin(kAskAtLevels), std::end(kAskAtLevels), level) != std::end(kAskAtLevels);
    // Counts 0 and 1 still pass, so a first press does not end the asking; a count of 2 does.
    // Nothing is written here, so the test can be repeated without changing its result.
    return askHere && getSavedInt(kPressedKey, 0) <= kMostPresses && !hasShow;
}

bool LayerRateUs::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    setLabelTextById(textLabelOf(childByEntry(panel(), kTitleEntry)), kTitleText);
    setLabelTextLines(childByEntry<engine::ui::Text*>(panel(), kMessageEntry), kMessageText, 2);
    setLabelTextById(childByEntry<engine::ui::Text*>(panel(), kNoteEntry), kNoteText);
    for (const auto& [entry, tag] : {std::pair{kRateEntry, kRateTag}, std::pair{kLaterEntry, kLaterTag}}) {
        engine::ui::Widget* button = bindPanelButton(entry, tag);
        setLabelTextById(textLabelOf(button), kButtonText);
    }
    bindPanelButton(kCloseEntry, 0);
    // Set only after the layout was built: a failed build leaves the popup free to be tried again
    // in this run.
    hasShow = true;
    return true;
}

void LayerRateUs::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    const int tag = releasedButtonTag(*this, sender, type);
    if (tag < 0) {
        return;
    }
    if (tag == kRateTag) {
        // Putting it off leaves the count as it is, so a later run can ask again at a listed
        // level.
        setSavedInt(kPressedKey, getSavedInt(kPressedKey, 0) + 1);
        sendPlatformMessage(kRatingRequest);
    }
    close(&HomePopupChain::announcePopupClosed);
}
