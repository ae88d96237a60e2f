/*
 * Settles a lost level and offers the ways on. init does the settling as the screen is created: it
 * takes a life, shows the coins, reports how much of the field was left and clears the level's
 * star and quest counters. Creating the screen therefore has a cost, and a second one would take a
 * second life. onButtonTouch then accepts a single press, which either goes home after the closing
 * frames or closes the screen and adds a LayerLevelStart to the same parent.
 */
#include "level_flow/LayerLevelLose.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/LayerBubbleBoard.h"
#include "common/LabelText.h"
#include "common/NodeUtilities.h"
#include "common/PlatformBridge.h"
#include "common/PopupSupport.h"
#include "common/Sound.h"
#include "common/StringTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "hub/EnterLevelFromType.h"
#include "hub/SceneHome.h"
#include "level_data/LevelData.h"
#include "level_flow/LayerBubbleHud.h"
#include "level_flow/LayerLevelStart.h"
#include "stores/ItemLevelQuest.h"
#include "stores/LayerLives.h"
#include "stores/LayoutLookup.h"
#include "stores/StarProgressBar.h"

namespace {

constexpr int kLayoutEntry = 3091;
constexpr int kOpenTo = 20;
constexpr int kCloseEntry = 4;
constexpr int kLeaveEntry = 3097;
constexpr int kRetryEntry = 3098;
constexpr int kInfoEntry = 20;
constexpr int kTotalEntry = 24;
constexpr int kLevelCoinsEntry = 25;
constexpr int kBonusEntry = 26;
constexpr int kTitleEntry = 9;
constexpr int kFirstInfoText = 79;
constexpr int kTextLeave = 78;
constexpr int kTextRetry = 77;
constexpr int kTextTitle = 83;
constexpr int kTagRetry = 2;
constexpr int kAnalyticsLastLevel = 499;
constexpr int kAnalyticsBand = 50;
constexpr int kInterstitialMessage = 3;
constexpr int kLevelStartNameEntry = 187;

} // namespace

int LayerLevelLose::leftBubbleTenths(int plainBubbles, int totalBubbles)
{
    if (totalBubbles <= 0) {
        return 0;
    }
    // The cast drops the fraction: 37 plain bubbles of 80 give 4.625, reported as 4.
    return static_cast<int>(static_cast<float>(plainBubbles) * 10.0f / static_cast<float>(totalBubbles));
}

bool LayerLevelLose::init()
{
    if (!initWithLayout(kLayoutEntry, false)) {
        return false;
    }
    // Opened without the popups' sound; shown at once.
    setVisible(true);
    timeline()->gotoFrameAndPlay(0, kOpenTo, false);
    // The lower bound keeps the count at 0 when no life is left to take.
    LayerLives::setLivesCount(std::max(LayerLives::livesCount() - 1, 0));

    engine::Node* root = panel();
    bindPanelButton(kCloseEntry, 0);
    _leave = bindPanelButton(kLeaveEntry, 1);
    _retry = bindPanelButton(kRetryEntry, kTagRetry);
    setLabelTextById(textLabelOf(_leave), kTextLeave);
    setLabelTextById(textLabelOf(_retry), kTextRetry);
    setLabelTextById(textLabelOf(childByEntry(root, kTitleEntry)), kTextTitle);
    engine::Node* info = childByEntry(root, kInfoEntry);
    // Entries 21, 22 and 23 get texts 79, 80 and 81, so both runs of numbers have to stay
    // consecutive.
    for (int i = 0; i < 3; ++i) {
        setLabelTextById(childByEntry<engine::ui::Text*>(info, 21 + i), kFirstInfoText + i);
    }
    // The bonus is fixed at 0, so the level's coins and the total are the same number.
    const std::string coins = std::to_string(LayerBubbleHud::coinsCount);
    setLabelText(textLabelOf(childByEntry(info, kLevelCoinsEntry)), coins);
    setLabelText(childByEntry<engine::ui::Text*>(info, kTotalEntry), coins);
    setLabelText(textLabelOf(childByEntry(info, kBonusEntry)), "0");
    playSound("tf_log_competition");

    const int level = LevelData::currentLevel();
    if (level <= kAnalyticsLastLevel) {
        // Without a board the count is taken as 0, which reports 0 tenths.
        const int plain = LayerBubbleBoard::instance != nullptr ? LayerBubbleBoard::instance->plainBubbleCount : 0;
        char parameters[32];
        std::snprintf(parameters, sizeof parameters, "%03d@%d", level, leftBubbleTenths(plain, totalBubbleCount));
        // Events are grouped by fifty levels: level 57 with 4 tenths left sends "057@4" under the
        // name ending in 1. The limit of 499 keeps that ending at 9 or below.
        sendAnalyticsEvent("a_lose_left_bubbles_percent" + std::to_string(level / kAnalyticsBand), parameters);
    }
    // Reset so that the lost level's stars and quest items are not carried on;
    // LayerGiveUpConfirm::show also tests tempCount.
    StarProgressBar::starsCount = 0;
    ItemLevelQuest::tempCount = 0;
    return true;
}

void LayerLevelLose::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!buttonTouchReleased(sender, type) || _acted) {
        return;
    }
    // One way out: a second button while the screen closes would leave twice or open two
    // level-start popups.
    _acted = true;
    playSound("itemtaped");
    const int tag = static_cast<engine::ui::Widget*>(sender)->getTag();
    // Close (tag 0) and leave (tag 1) both go home; only tag 2 retries.
    if (tag != kTagRetry) {
        timeline()->gotoFrameAndPlay(kPopupCloseStartFrame, kPopupCloseEndFrame, false);
        // Leaving waits for the closing frames. fromType is set before the notification is posted,
        // so that whoever handles it can already read it.
        callLater(this, engine::CallFunc::create([] {
                      sendPlatformMessage(kInterstitialMessage);
                      SceneHome::fromType = kEnterAfterLeavingLevel;
                      engine::NotificationCenter::getInstance()->postNotification("go_to_level");
                  }),
                  kPopupRemovalDelay);
        return;
    }
    // The press's sound is the screen's only one.
    close(nullptr, kPopupCloseStartFrame, kPopupCloseEndFrame, nullptr);
    sendPlatformMessage(kInterstitialMessage);
    if (engine::Node* parent = getParent()) {
        LayerLevelStart* start = LayerLevelStart::create();
        // Makes closing the start popup lead to the map, because the level behind it is already
        // lost.
        start->returnToMapOnClose = true;
        parent->addChild(start, 0, stringTableEntry(kLevelStartNameEntry));
    }
}
