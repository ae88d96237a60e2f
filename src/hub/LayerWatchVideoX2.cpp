/*
 * Offers a rewarded video on every thirteenth test and handles the popup's two buttons. The test
 * count is saved, so the rhythm carries over between runs. Watching requests the video and leaves
 * the popup open; closing plays its own frames and tells the popup chain.
 */
#include "hub/LayerWatchVideoX2.h"

#include "common/LabelText.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/TextTable.h"
#include "common/VideoAdBridge.h"
#include "common/VideoRequestType.h"
#include "engine/ui/Text.h"
#include "hub/HomePopupChain.h"
#include "hub/HubPopups.h"
#include "level_data/LevelData.h"
#include "stores/LayoutLookup.h"
#include "stores/SaturatingMath.h"

namespace {

constexpr int kLayoutEntry = 196;
constexpr int kCloseEntry = 4;
constexpr int kOfferEntry = 202;
constexpr int kWatchEntry = 203;
constexpr int kWatchLabelEntry = 205;
constexpr int kWatchTag = 1;
constexpr const char* kTestsKey = "watchx2";
constexpr const char* kTexts = "europe_treasure_express.csv";
constexpr int kOfferRow = 17;
constexpr int kWatchRow = 18;
constexpr int kOpeningTo = 305;
constexpr int kLoopFrom = 65;
constexpr int kClosingFrom = 400;
constexpr int kClosingTo = 420;

} // namespace

// Each call from level 60 on uses up one test, so ask once per chance to show. Calls below level
// 60 are not counted.
bool LayerWatchVideoX2::shouldShow()
{
    if (LevelData::currentLevel() < kFirstLevel) {
        return false;
    }
    const int tests = getSavedInt(kTestsKey, 0);
    // The old count is judged below: 12 is the first that is due, reached at the thirteenth test,
    // then 25. A count of -1 gives (-1 + 13) % 13 = 12 and is due too.
    setSavedInt(kTestsKey, saturatingAdd(tests, 1));
    // A strange negative count is a count like any other: its remainder is taken as positive.
    const int remainder = ((tests % kEveryTests) + kEveryTests) % kEveryTests;
    return remainder == kEveryTests - 1;
}

bool LayerWatchVideoX2::init()
{
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    playOpeningThenLoop(this, timeline(), kOpeningTo, kLoopFrom);
    setLabelText(childByEntry<engine::ui::Text*>(panel(), kOfferEntry), TextTable::getString(kTexts, kOfferRow));
    engine::ui::Widget* watch = bindPanelButton(kWatchEntry, kWatchTag);
    setLabelText(childByEntry<engine::ui::Text*>(watch, kWatchLabelEntry), TextTable::getString(kTexts, kWatchRow));
    bindPanelButton(kCloseEntry, 0);
    return true;
}

void LayerWatchVideoX2::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    const int tag = releasedButtonTag(*this, sender, type);
    if (tag < 0) {
        return;
    }
    if (tag == kWatchTag) {
        playSound("tf_win_pet");
        VideoAdBridge::requestVideo(kVideoDoubleReward);
        return;
    }
    // Ends the pending loop first, so that it cannot start over the closing frames.
    stopAllActions();
    close(&HomePopupChain::announcePopupClosed, kClosingFrom, kClosingTo);
}
