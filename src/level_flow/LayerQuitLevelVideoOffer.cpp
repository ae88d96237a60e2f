/*
 * Puts a video offer in front of the quit prompts and settles in init() which of its two forms
 * this popup takes. Showing the popup uses the offer up: the daily form saves the day, the other
 * sets a flag. The watch button only requests the video; the reward comes back as a notification,
 * on which the daily form adds its shots and closes. Closing by hand leads on to the next quit
 * prompt instead.
 */
#include "level_flow/LayerQuitLevelVideoOffer.h"

#include "board/LayerBubbleBoard.h"
#include "common/GameClock.h"
#include "common/LabelText.h"
#include "common/PopupSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "common/VideoAdBridge.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "level_data/LevelData.h"
#include "level_flow/QuitPrompts.h"
#include "stores/LayoutLookup.h"

namespace {

constexpr int kLayoutEntry = 2402;
constexpr int kCloseEntry = 4;
constexpr int kWatchEntry = 212;
constexpr int kMessageEntry = 989;
constexpr int kCaptionEntry = 2412;
constexpr int kTitleEntry = 9;
constexpr int kBadgeHolderEntry = 2315;
constexpr int kThreeBadgeEntry = 2410;
constexpr int kFiveBadgeEntry = 2411;
constexpr int kTextTitle = 112;
constexpr int kTextCaption = 113;
constexpr int kTextDaily = 114;
constexpr int kTextThree = 115;
constexpr int kTextWatch = 116;
constexpr int kTagWatch = 1;
constexpr int kMinLevel = 50;
constexpr const char* kDailyOfferDayKey = "add_five_v_d";
// No day of the year is negative: an unset key never reads as today.
constexpr int kNoDay = -1;

bool videoDue()
{
    // The level test is strict: 50 gets no offer, 51 is the first that does.
    return VideoAdBridge::isReady.load() && LevelData::currentLevel() > kMinLevel;
}

} // namespace

bool LayerQuitLevelVideoOffer::hasShowAdd3 = false;

bool LayerQuitLevelVideoOffer::canOfferVideoThisRun()
{
    return !hasShowAdd3 && videoDue();
}

bool LayerQuitLevelVideoOffer::canOfferVideo()
{
    // The saved value is the day of the last daily offer, so a second one on the same day is
    // refused whether or not its video was watched.
    return getSavedInt(kDailyOfferDayKey, kNoDay) != currentDayOfYear() && videoDue();
}

LayerQuitLevelVideoOffer::~LayerQuitLevelVideoOffer()
{
    // The observer's callback holds a bare `this`, so it has to be gone before the object is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool LayerQuitLevelVideoOffer::init()
{
    // Asked once and kept: init() saves today's date further down, after which canOfferVideo()
    // would answer false, though texts, request and payment must still agree on the form.
    _daily = canOfferVideo();
    if (!initWithLayout(kLayoutEntry)) {
        return false;
    }
    engine::Node* root = panel();
    engine::Node* badges = childByEntry(root, kBadgeHolderEntry);
    setVisibleIf(childByEntry(badges, kFiveBadgeEntry), _daily);
    setVisibleIf(childByEntry(badges, kThreeBadgeEntry), !_daily);
    setLabelTextLines(childByEntry<engine::ui::Text*>(root, kMessageEntry), _daily ? kTextDaily : kTextThree, 2);
    setLabelTextLines(childByEntry<engine::ui::Text*>(root, kCaptionEntry), kTextCaption, 1);
    setLabelTextById(textLabelOf(childByEntry(root, kTitleEntry)), kTextTitle);
    bindPanelButton(kCloseEntry, 0);
    setLabelTextById(textLabelOf(bindPanelButton(kWatchEntry, kTagWatch)), kTextWatch);
    // Marked only after the layout has loaded, so a popup that failed to open does not use up the
    // offer.
    if (_daily) {
        setSavedInt(kDailyOfferDayKey, currentDayOfYear());
    } else {
        hasShowAdd3 = true;
    }
    // The play scene pays the three-bubble video; the daily five are paid here, where they were
    // asked for.
    engine::NotificationCenter::getInstance()->addObserver(this, VideoAdBridge::kWatchedNotification,
                                                           [this](engine::Ref*) { onVideoWatched(); });
    return true;
}

void LayerQuitLevelVideoOffer::onVideoWatched()
{
    // Every watched video posts the same notification, so its type decides whether this popup
    // pays. The closing test keeps a repeated notification from paying twice.
    if (VideoAdBridge::type != kVideoFiveBubbles || isClosing()) {
        return;
    }
    if (LayerBubbleBoard::instance != nullptr) {
        LayerBubbleBoard::instance->showAddBubbles(kDailyShots);
    }
    closeAfterVideo();
}

void LayerQuitLevelVideoOffer::closeAfterVideo()
{
    close(nullptr, kPopupCloseStartFrame, kPopupCloseEndFrame, nullptr);
}

void LayerQuitLevelVideoOffer::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || isClosing()) {
        return;
    }
    if (static_cast<engine::ui::Widget*>(sender)->getTag() == kTagWatch) {
        playSound("tf_win_pet");
        // The popup stays open behind the video; a video that is not watched leaves the player on
        // the offer.
        VideoAdBridge::requestVideo(_daily ? kVideoFiveBubbles : kVideoThreeBubbles);
        return;
    }
    close();
    // The next prompt is added to this popup's parent, since a child of the popup would vanish
    // with it.
    openQuitPrompt(getParent(), false);
}
