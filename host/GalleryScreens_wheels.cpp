/*
 * Adds one group of entries to the gallery's table. Each entry pairs a set-up step for the saved
 * game with an opening step that brings one screen up, and a number of frames to go with it. The
 * openings use different ways in: a replaced scene, a layer put straight on the running scene, a
 * request to the home map, or a purchase reported by the host. No screen opens while the table is
 * built, because the entries only hold callables that run later.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "common/StringTable.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerDailyFeature.h"
#include "events/wheels/LayerFarmPassReset.h"
#include "events/wheels/LayerFarmPassVipOffer.h"
#include "events/wheels/LayerMonthlyPassVipOffer.h"
#include "events/wheels/LayerRewardMulti.h"
#include "events/wheels/LayerTournamentStart.h"
#include "events/wheels/LayerWishWheel.h"
#include "events/wheels/LayerWishWheelKeepSpinning.h"
#include "hub/SceneHome.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "wheels";
// Replaces the default of 90 frames for the entries that open with a reported purchase: the report
// reaches the game only when a later frame starts.
constexpr int kDeliveryFrames = 150;
constexpr int kWishWheelNameEntry = 3446;
constexpr int kSeasonOfferNameEntry = 3433;
constexpr int kMonthlyOfferNameEntry = 3435;

// The board is a scene of its own, so it replaces the running one. If it cannot be created, the
// current scene stays.
void openJackpot(HostApp&)
{
    if (engine::Scene* board = GameJackpot::createScene()) {
        engine::Director::getInstance()->replaceScene(board);
    }
}

} // namespace

void addWheelScreens(std::vector<GalleryScreen>& screens)
{
    // The braces fill GalleryScreen by position, so the order here must follow the order of its
    // fields.
    auto screen = [&](const char* name, const char* title, Prepare prepare, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, 500, prepare, open, frames});
    };
    screen("jackpot", "Jackpot board", running(kActivityJackpot), &openJackpot, 120);
    screen("farm_pass", "Season pass", both(&quietMap, &giveItems), request(kLayerFarmPass), 120);
    screen("farm_pass_reset", "Season pass: the season ended", &quietMap,
           onScene<LayerFarmPassReset>("LayerClaimFarmPass", 1));
    // The node name is looked up now, while the table is built, and copied into the opening.
    screen("farm_pass_vip_offer", "Season pass VIP offer", &quietMap,
           onScene<LayerFarmPassVipOffer>(stringTableEntry(kSeasonOfferNameEntry), 1));
    screen("farm_pass_vip_bought", "Season pass VIP bought", &quietMap, bought({29}), kDeliveryFrames);
    screen("monthly_pass", "Monthly pass", both(&quietMap, &giveItems), request(kLayerMonthlyPass), 120);
    screen("monthly_pass_vip_offer", "Monthly pass VIP offer", &quietMap,
           onScene<LayerMonthlyPassVipOffer>(stringTableEntry(kMonthlyOfferNameEntry), 1));
    screen("monthly_pass_vip_bought", "Monthly pass VIP bought", &quietMap, bought({19}), kDeliveryFrames);
    screen("daily_feature", "Daily login reward", &quietMap, onScene<LayerDailyFeature>(), 120);
    screen("tournament", "Tournament", running(kActivityTournament), request(kLayerTournament), 120);
    screen("tournament_start", "Tournament: a new round", running(kActivityTournament),
           onScene<LayerTournamentStart>());
    screen("wish_wheel", "Wish wheel", running(kActivityWishWheel),
           onScene<LayerWishWheel>(stringTableEntry(kWishWheelNameEntry)), 120);
    screen("wish_wheel_bought", "Wish wheel spins bought", running(kActivityWishWheel), bought({31}), kDeliveryFrames);
    screen("wish_wheel_keep_spinning", "Wish wheel: keep spinning", running(kActivityWishWheel),
           onScene<LayerWishWheelKeepSpinning>());
    // onScene() can only create and add a layer. This popup needs its drops before it is shown, so
    // it has an opening of its own.
    screen("reward_multi", "Rewards of a pass", &quietMap, [](HostApp&) {
        if (LayerRewardMulti* popup = LayerRewardMulti::create()) {
            popup->addDrop(kItemCoins, 1500);
            popup->addDrop(kItemLightning, 2);
            popup->addDrop(kItemExtraShots, 2);
            popup->addDrop(kItemUnlimitedLives, 60);
            add(popup, "", 1);
            popup->show();
        }
    });
}
