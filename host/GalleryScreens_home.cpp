/*
 * Adds the screens of the home map and of the popups opened over it. The map entries have no open
 * step, so what their prepare step sets up decides what is seen. The popups are put on the scene,
 * directly or through onScene, or asked for from SceneHome by id.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "common/LayerLanguage.h"
#include "common/LayerMessage.h"
#include "common/StringTable.h"
#include "engine/platform/UserDefault.h"
#include "hub/LayerInbox.h"
#include "hub/LayerInventoryOverview.h"
#include "hub/LayerQuestReward.h"
#include "hub/LayerRateUs.h"
#include "hub/LayerSettings.h"
#include "hub/LayerWatchVideoX2.h"
#include "hub/LayerWatchVideoX2Complete.h"
#include "hub/SceneHome.h"
#include "stores/LayerDoubleCoins.h"
#include "stores/LayerLives.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "home";
constexpr int kWatchOfferEntry = 167;

} // namespace

void addHomeScreens(std::vector<GalleryScreen>& screens)
{
    // Unlike the store's helper, this one passes prepare on unchanged, so an entry has to name
    // quietMap itself where it wants it.
    auto screen = [&](const char* name, const char* title, int level, Prepare prepare, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, level, prepare, open, frames});
    };
    screen("map_level20", "The home map early on", 20, &quietMap, nullptr, 60);
    screen("map_level500", "The home map at level 500, events running", 500, &busyMap, nullptr, 60);
    // quietMap is left out and nothing is opened, so the guide has to come up by itself.
    screen("map_level500_guide", "The home map's level-quest guide", 500, &giveItems, nullptr, 60);
    screen("settings", "Settings", 500, &quietMap, [](HostApp&) {
        LayerSettings::type = 0;
        add(LayerSettings::create(), "LayerSetting");
    });
    screen("language", "Language picker", 500, &quietMap, onScene<LayerLanguage>());
    screen("inbox", "Inbox with mails", 500, [] {
        quietMap();
        // The mails go in after quietMap, so that nothing it sets can replace them, and one save
        // at the end covers both.
        LayerInbox::addMail(1, 500, 0);
        LayerInbox::addMail(3, 1200, 0);
        LayerInbox::saveMails();
    }, onScene<LayerInbox>());
    screen("rate_us", "Rate the game", 500, &quietMap, onScene<LayerRateUs>());
    screen("watch_video_x2", "Watch a video for double coins", 500, &quietMap,
           onScene<LayerWatchVideoX2>(stringTableEntry(kWatchOfferEntry)));
    screen("watch_video_x2_complete", "Double coins after the video", 500, &quietMap,
           onScene<LayerWatchVideoX2Complete>("LayerWatchVideoX2Complete", 1));
    screen("sale_type4", "Sale of type 4", 500, &quietMap, [](HostApp&) { SceneHome::requestLayer(kLayerSaleType4); });
    screen("inventory", "Inventory overview", 500, both(&quietMap, &giveItems), onScene<LayerInventoryOverview>());
    screen("quest_reward", "Level-quest reward", 500, &quietMap, [](HostApp&) {
        if (LayerQuestReward* popup = LayerQuestReward::create()) {
            popup->addRewardItem(kItemCoins, 200, {360, 900});
            popup->addRewardItem(kItemLightning, 1, {360, 900});
            add(popup, "", 1);
            // show comes last: by then the rewards are in and the popup is on the scene.
            popup->show();
        }
    });
    screen("lives", "Lives", 500, [] {
        quietMap();
        // Set after quietMap, so that three is the count that stays.
        LayerLives::setLivesCount(3);
    }, onScene<LayerLives>("LayerLives"));
    screen("double_coins", "Double coins", 500, &quietMap, onScene<LayerDoubleCoins>());
    screen("message", "Message: lives refilled", 500, &quietMap, [](HostApp&) {
        if (LayerMessage* message = LayerMessage::create()) {
            add(message, "", 2);
            // This init is given the message's contents and is called after the add, once the
            // popup is already on the scene.
            message->init("tftf_batt_except.csb", 8, 0, 3, 1);
        }
    });
}
