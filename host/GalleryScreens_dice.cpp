/*
 * Adds the screens of the dream dash, Asia journey, monopoly and jigsaw events. An entry pairs a
 * prepare step that has its event running with an open step, usually of one of three kinds:
 * request asks for a layer by its id, onScene names a popup class, and bought reports a purchase.
 * The jigsaw entries share a longer prepare step, which also marks some puzzle pieces. The helpers
 * that make these steps come from the gallery namespace.
 */
#include "GalleryScreens.h"

#include "GallerySupport.h"
#include "HostApp.h"
#include "engine/scene/Scene.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerAsiaJourneyBuildHelp.h"
#include "events/dice/LayerAsiaJourneyBuilding.h"
#include "events/dice/LayerAsiaJourneyChestOpen.h"
#include "events/dice/LayerAsiaJourneyComplete.h"
#include "events/dice/LayerAsiaJourneyHelp.h"
#include "events/dice/LayerAsiaJourneyRestart.h"
#include "events/dice/LayerAsiaJourneyShopCompleteDice.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"
#include "events/dice/LayerAsiaJourneyTask.h"
#include "events/dice/LayerAsiaJourneyTaskExpired.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamHelp.h"
#include "events/dice/LayerDreamSale.h"
#include "events/dice/LayerJigsawConvert.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerJigsawHelp.h"
#include "events/dice/LayerJigsawReward.h"
#include "events/dice/LayerJigsawShop.h"
#include "events/dice/LayerMonopoly.h"
#include "events/dice/LayerMonopolyHelp.h"
#include "events/dice/LayerMonopolyPickThree.h"
#include "hub/SceneHome.h"

namespace {

using namespace gallery;

constexpr const char* kGroup = "dice";
// Used by the entries that report a purchase, where the wait covers the delivery as well as the
// popup's animation.
constexpr int kDeliveryFrames = 150;
// The face of the jigsaw's die that pays coins.
constexpr int kJigsawCoinsFace = 1;

} // namespace

void addDiceScreens(std::vector<GalleryScreen>& screens)
{
    // Every entry made here starts at level 500, and only the event differs in the prepare step.
    // The first call below gives {"dice", "dream_dash", "Dream dash", 500, running(dream),
    // request(kLayerDreamDash), 120}; leaving out the last argument gives 90 frames. The values
    // are matched to GalleryScreen's fields by position, so a field moved there must move here
    // too.
    auto screen = [&](const char* name, const char* title, EActivitiesType event, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, 500, running(event), open, frames});
    };
    const EActivitiesType dream = kActivityDreamDash;
    screen("dream_dash", "Dream dash", dream, request(kLayerDreamDash), 120);
    screen("dream_dash_map", "Dream dash map", dream, request(kLayerDreamDashMap), 120);
    screen("dream_help", "Dream dash help", dream, onScene<LayerDreamHelp>("LayerDreamHelp"));
    screen("dream_sale", "Dream dash dice sale", dream, onScene<LayerDreamSale>("LayerDreamSale"));
    // The number is the purchase to report. Nothing is opened by this step; what appears is what
    // the delivery puts up.
    screen("dream_sale_bought", "Dream dash dice bought", dream, bought({20}), kDeliveryFrames);

    const EActivitiesType asia = kActivityAsiaJourney;
    screen("asia_journey", "Asia journey", asia, request(kLayerAsiaJourney), 120);
    screen("asia_building", "Asia journey building", asia, onScene<LayerAsiaJourneyBuilding>());
    screen("asia_task", "Asia journey task", asia, onScene<LayerAsiaJourneyTask>("LayerAsiaJourneyTask"));
    screen("asia_task_expired", "Asia journey task expired", asia,
           onScene<LayerAsiaJourneyTaskExpired>("LayerAsiaJourneyTaskExpired"));
    screen("asia_chest_open", "Asia journey chest", asia,
           onScene<LayerAsiaJourneyChestOpen>("LayerAsiaJourneyChestOpen"));
    screen("asia_complete", "Asia journey complete", asia, onScene<LayerAsiaJourneyComplete>());
    screen("asia_restart", "Asia journey again", asia, onScene<LayerAsiaJourneyRestart>());
    screen("asia_help", "Asia journey help", asia, onScene<LayerAsiaJourneyHelp>("LayerAsiaJourneyHelp"));
    screen("asia_build_help", "Asia journey building help", asia,
           onScene<LayerAsiaJourneyBuildHelp>("LayerAsiaJourneyBuildHelp"));
    screen("asia_shop_coins", "Asia journey coin shop", asia, onScene<LayerAsiaJourneyShopExtraCoins>());
    screen("asia_shop_dice", "Asia journey dice shop", asia, onScene<LayerAsiaJourneyShopSuperDice>());
    screen("asia_shop_complete_dice", "Asia journey dice shop done", asia,
           onScene<LayerAsiaJourneyShopCompleteDice>("LayerAsiaJourneyShopCompleteDice"));
    screen("asia_coins_bought", "Asia journey coins bought", asia, bought({40}), kDeliveryFrames);
    screen("asia_dice_bought", "Asia journey dice bought", asia, bought({43}), kDeliveryFrames);

    const EActivitiesType monopoly = kActivityMonopoly;
    screen("monopoly", "Monopoly", monopoly, onScene<LayerMonopoly>(), 120);
    screen("monopoly_help", "Monopoly help", monopoly, onScene<LayerMonopolyHelp>());
    screen("monopoly_pick_three", "Monopoly: pick three", monopoly, onScene<LayerMonopolyPickThree>());

    // A player a few rolls in: three pieces of the puzzle show.
    const Prepare jigsaw = both(running(kActivityJigsaw), [] {
        // These are piece numbers, not a count: 0, 6 and 9 are set, and the loop leaves the others
        // as they were.
        for (int piece : {0, 6, 9}) {
            LayerJigsawEvent::setPiece(piece, true);
        }
    });
    // A second helper, because the one above can only run the event; this one hands the same
    // prepare step, pieces included, to each jigsaw entry.
    auto jigsawScreen = [&](const char* name, const char* title, Open open, int frames = 90) {
        screens.push_back({kGroup, name, title, 500, jigsaw, open, frames});
    };
    jigsawScreen("jigsaw", "Jigsaw", request(kLayerJigsawEvent), 120);
    // The reward of the face a roll has just shown: the coins.
    jigsawScreen("jigsaw_reward", "Jigsaw reward", [](HostApp& app) {
        // A static, because the popup is created without arguments. It is set first so that the
        // face is already chosen when the popup is built.
        LayerJigsawEvent::rewardIndex = kJigsawCoinsFace;
        // onScene only makes the open step; the second pair of parentheses runs it at once.
        onScene<LayerJigsawReward>()(app);
    });
    jigsawScreen("jigsaw_shop", "Jigsaw shop", onScene<LayerJigsawShop>());
    jigsawScreen("jigsaw_help", "Jigsaw help", onScene<LayerJigsawHelp>());
    jigsawScreen("jigsaw_convert", "Jigsaw pieces converted", onScene<LayerJigsawConvert>());
    jigsawScreen("jigsaw_bought", "Jigsaw pieces bought", bought({37}), kDeliveryFrames);
}
