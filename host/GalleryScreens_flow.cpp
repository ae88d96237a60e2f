/*
 * Adds the screens met around a level: play itself, the popups over it, winning and losing, and
 * the chests and reward lists. Each entry gets quietMap and then its own prepare step, if it has
 * one. The open steps for a screen over a level call startLevel first, and then either reach for
 * the board or post a notification. startLevel can also serve as the whole open step, for the
 * entries that show plain play.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "board/LayerBubbleAdd3Boosters.h"
#include "board/LayerBubbleBoard.h"
#include "board/LayerExtraBubblesAdded.h"
#include "common/StringTable.h"
#include "hub/LayerSettings.h"
#include "hub/SceneHome.h"
#include "level_flow/LayerChestOpen.h"
#include "level_flow/LayerChestReward.h"
#include "level_flow/LayerGiveUpConfirm.h"
#include "level_flow/LayerLevelStart.h"
#include "level_flow/LayerLivesRefill.h"
#include "level_flow/LayerOutOfMoves.h"
#include "level_flow/LayerQuitGame.h"
#include "level_flow/LayerQuitLevel.h"
#include "level_flow/LayerQuitLevelVideoOffer.h"
#include "level_flow/LayerRewardList2.h"
#include "level_flow/LayerRewardList3.h"
#include "store/LayerPiggyBankFill.h"
#include "stores/LayerLives.h"
#include "stores/StarProgressBar.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "level";
constexpr int kOutOfMovesNameEntry = 1456;
constexpr int kVideoOfferNameEntry = 3107;

// Opens `Popup` over the level being played, on the board's parent as the level's own buttons do.
template <typename Popup>
Open overLevel(const std::string& name = "")
{
    // The name is captured by value, because the step runs long after overLevel has returned and
    // its argument is gone. If no board is up, nothing is added and the picture shows the scene as
    // it stands.
    return [name](HostApp& app) {
        startLevel(app);
        if (LayerBubbleBoard* layer = board()) {
            add(Popup::create(), name, 0, layer->getParent());
        }
    };
}

void noLives()
{
    // Runs before the game starts, so the count is already zero when the first scene comes up.
    LayerLives::setLivesCount(0);
}

} // namespace

void addLevelFlowScreens(std::vector<GalleryScreen>& screens)
{
    // quietMap is the first half for every entry, so what the entry's own step writes comes later
    // and stands. Names must differ within the group, since they tell its pictures apart.
    auto screen = [&](const char* name, const char* title, int level, Prepare prepare, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, level, both(&quietMap, prepare), open, frames});
    };
    // The play scene is the first scene here, so no open step is needed; the entries after it have
    // to start their level from the map.
    screen("play_level1", "Level 1 in play, its first guide", 1, nullptr, nullptr, 240);
    screen("play_level2", "Level 2 in play", 2, nullptr, &startLevel, 30);
    screen("play_level850", "Level 850 in play: its goal counter", 850, &giveItems, &startLevel, 30);
    screen("play_level2001", "Level 2001 in play: special cells and layers", 2001, nullptr, &startLevel, 30);
    screen("level_start", "Level-start popup on the map", 500, &giveItems,
           [](HostApp&) { SceneHome::requestLayer(kLayerLevelStart); });
    screen("lives_refill", "Lives refill, no lives left", 500, &noLives, onScene<LayerLivesRefill>("LayerLivesRefill"));
    // The string table is read while the gallery's table is being built, not when the popup opens,
    // so it must be readable before the game has started.
    screen("out_of_moves", "Out of moves: the offer of more bubbles", 850, nullptr,
           overLevel<LayerOutOfMoves>(stringTableEntry(kOutOfMovesNameEntry)));
    screen("give_up_confirm", "Give up: the confirmation", 850, nullptr,
           overLevel<LayerGiveUpConfirm>("LayerConfirmQuitLevel"));
    screen("level_lost", "Level lost", 850, nullptr, [](HostApp& app) {
        startLevel(app);
        post("show_lose");
    });
    // The won screen shows a panel of every event that runs, the merge board's too.
    auto won = [](HostApp& app) {
        startLevel(app);
        if (LayerBubbleBoard* layer = board()) {
            // Won with three stars: the score of the third and a little more.
            StarProgressBar::addScore(StarProgressBar::starThresholds()[2] + 1);
            // Score and mark come first, so that showWinScreen finds the level already won.
            layer->levelWon = true;
            layer->showWinScreen();
        }
    };
    screen("level_won", "Level won", 850, nullptr, won, 240);
    // The wait is 180 frames longer than for the plain win, 420 against 240, because the events'
    // panels are part of the picture.
    screen("level_won_events", "Level won with four events running", 850, &busyMap, won, 420);
    screen("level_won_more_events", "Level won with four more events running", 850, [] {
        for (EActivitiesType type : {kActivityShellFloors, kActivityJackpot, kActivityDreamDash, kActivityWishWheel}) {
            runEvent(type);
        }
    }, won, 420);
    screen("quit_level", "Quit the level?", 850, nullptr, overLevel<LayerQuitLevel>("LayerQuitLevel"));
    screen("quit_level_video", "Quit the level: three bubbles for a video", 850, nullptr,
           overLevel<LayerQuitLevelVideoOffer>(stringTableEntry(kVideoOfferNameEntry)));
    screen("settings_in_level", "Settings inside a level", 850, nullptr, [](HostApp& app) {
        startLevel(app);
        // create takes no argument, so the kind of settings goes in through this static first; the
        // home map's settings entry sets 0 instead.
        LayerSettings::type = 1;
        if (LayerBubbleBoard* layer = board()) {
            add(LayerSettings::create(), "LayerSetting", 0, layer->getParent());
        }
    });
    screen("extra_bubbles", "Extra bubbles added", 850, nullptr, [](HostApp& app) {
        startLevel(app);
        if (LayerBubbleBoard* layer = board()) {
            layer->showAddBubbles(3);
        }
    }, 40);
    screen("three_boosters", "Three special bubbles added", 850, nullptr, [](HostApp& app) {
        startLevel(app);
        if (LayerBubbleBoard* layer = board()) {
            layer->addThreeSpecialBubbles();
        }
    }, 40);
    screen("piggy_bank_fill", "Piggy bank filling after a win", 850, nullptr, overLevel<LayerPiggyBankFill>());
    screen("coin_store_in_level", "Coin store over a level", 850, nullptr, [](HostApp& app) {
        startLevel(app);
        post("show_coins_store");
    });
    screen("quit_game", "Quit the game?", 500, nullptr, onScene<LayerQuitGame>());
    screen("chest_open", "Star chest opening", 500, nullptr, [](HostApp&) {
        if (LayerChestOpen* popup = LayerChestOpen::create()) {
            // The kind is chosen before the popup joins the scene, so that it does not appear
            // there without one.
            popup->setChestKind(LayerChestOpen::kStarChest);
            add(popup);
        }
    });
    screen("chest_reward", "Chest reward", 500, nullptr, [](HostApp&) {
        if (LayerChestReward* popup = LayerChestReward::create()) {
            // Filled first and added last, so the popup goes up with all three rewards in it.
            popup->addReward(kItemCoins, 500);
            popup->addReward(kItemLightning, 2);
            popup->addReward(kItemUnlimitedLives, 30);
            add(popup);
        }
    });
    screen("reward_list2", "Reward list of two", 500, nullptr, [](HostApp&) {
        if (LayerRewardList2* popup = LayerRewardList2::create()) {
            popup->addDrop(kItemCoins, 300);
            popup->addDrop(kItemExtraShots, 1);
            add(popup);
        }
    });
    screen("reward_list3", "Reward list of three", 500, nullptr, [](HostApp&) {
        if (LayerRewardList3* popup = LayerRewardList3::create()) {
            popup->addDrop(kItemCoins, 300, LayerRewardList3::kDefaultTarget);
            popup->addDrop(kItemGlowworms, 2, LayerRewardList3::kDefaultTarget);
            popup->addDrop(kItemUnlimitedLives, 15, LayerRewardList3::kDefaultTarget);
            add(popup);
        }
    });
}
