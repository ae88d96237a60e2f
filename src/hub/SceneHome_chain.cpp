/*
 * Opens feature screens on the home map by number and runs the popup chain that offers the due
 * ones. requestLayer stores the number in a static field and posts a notice; onShowLayer looks the
 * number up in kLayers and adds the screen under its name. runPopupChain hands the scene's state
 * to HomePopupChain for one pass and stores the result, and further notices start further passes.
 * Several rows of the chain open their screen through requestLayer, so both paths meet in the same
 * table.
 */
#include "hub/SceneHome.h"

#include <string>

#include "build/GameVillaGuide.h"
#include "build/LayerHomeBuild.h"
#include "build/LayerVilla.h"
#include "common/StringTable.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerDreamDashMap.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/wheels/GameJackpot.h"
#include "events/wheels/LayerDailyFeature.h"
#include "events/wheels/LayerFarmPass.h"
#include "events/wheels/LayerFarmPassReset.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerTournamentStart.h"
#include "hub/LayerGuide.h"
#include "hub/LayerRateUs.h"
#include "hub/LayerSaleType4.h"
#include "hub/LayerWatchVideoX2.h"
#include "merge/LayerMergeEvent.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerOfferBundle64.h"
#include "store/LayerOfferBundle65.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerSaleType0.h"
#include "store/LayerSaleType1.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"
#include "store/SalesOffer.h"
#include "stores/ItemLevelQuest.h"

namespace {

constexpr int kMonkeyRunEntry = 2152;
constexpr int kMagicPairEntry = 2070;
constexpr int kWatchOfferEntry = 167;
// These slot entries must match the ones the map records while attaching its widgets; layoutNode
// returns null for any other number.
constexpr int kLevelQuestSlotEntry = 139;
constexpr int kMergeIconEntry = 138;
constexpr int kMonthlyPassIconEntry = 141;
constexpr int kTreasureExpressIconEntry = 132;
constexpr int kJigsawIconEntry = 135;
constexpr int kBuildSlotEntry = 142;

// Wraps the create functions, which return their own types, in one signature so that a single
// table can hold them.
template <typename Layer>
engine::Node* makeLayer()
{
    return Layer::create();
}

// The screens of the dispatcher: the name each is added and found under, and how it is made.
// Screens whose classes come with their own features (null here) open nothing until then.
struct LayerEntry {
    int nameEntry;
    engine::Node* (*make)();
};
// Indexed by the ELayers value, so the rows must stand in the order of the enum; a row out of
// place would open another feature's screen. Should kLayerCount grow past the rows written here,
// the rest are zero-filled, and their null make opens nothing.
const LayerEntry kLayers[kLayerCount] = {
    {168, &makeLayer<LayerFarmPass>},
    {169, &makeLayer<LayerDreamDash>},
    {170, &makeLayer<LayerDreamDashMap>},
    {171, &makeLayer<LayerMonthlyPass>},
    {172, &makeLayer<LayerTournament>},
    {187, nullptr}, // the level-start popup, through OperandPlayLevelLayer
    {173, &makeLayer<LayerPiggyBank>},
    {174, &makeLayer<LayerSaleType0>},
    {175, &makeLayer<LayerSaleType1>},
    {176, &makeLayer<LayerOfferBundle65>},
    {177, &makeLayer<LayerOfferBundle64>},
    {178, &makeLayer<LayerSaleType4>},
    {179, &makeLayer<LayerTreasureWheel>},
    {180, &makeLayer<LayerMagicalSale>},
    {181, &makeLayer<LayerFlowerSale>},
    {182, &makeLayer<LayerJigsawEvent>},
    {183, &makeLayer<LayerAsiaJourney>},
    {184, &makeLayer<LayerWonderDeals>},
};

} // namespace

void SceneHome::requestLayer(ELayers layer)
{
    // Stored before the post, because the notice carries no number and onShowLayer reads it from
    // here. It is a single place and no queue: a later request overwrites it.
    layerToShow = layer;
    engine::NotificationCenter::getInstance()->postNotification("show_layer");
}

void SceneHome::onShowLayer(engine::Ref* /*object*/)
{
    const int layer = layerToShow;
    // Handled ahead of the table because this popup also has to be linked with the guide layer,
    // which a plain make function cannot do.
    if (layer == kLayerLevelStart) {
        OperandPlayLevelLayer();
        return;
    }
    // The number is used as an array index below, so values outside the table have to stop here.
    if (layer < 0 || layer >= kLayerCount) {
        return;
    }
    const LayerEntry& entry = kLayers[layer];
    const std::string name = stringTableEntry(entry.nameEntry);
    // A screen already on the map under this name is not built a second time.
    if (getChildByName(name) != nullptr || entry.make == nullptr) {
        return;
    }
    if (engine::Node* screen = entry.make()) {
        addChild(screen, 0, name);
    }
}

void SceneHome::onCheckShowLayer(engine::Ref* /*object*/)
{
    // Until a pass has set _chainShown these notices are ignored, so a popup that closes early
    // cannot start the chain ahead of time.
    if (_chainShown) {
        runPopupChain();
    }
}

void SceneHome::runPopupChain()
{
    // The pass changes this local state; the scene's fields take the new values only after runPass
    // returns.
    HomePopupChain::State state{fromType, showLayerTimes, _chainShown};
    HomePopupChain::Context context;
    context.rewardPending = ItemLevelQuest::hasPendingReward();
    // Passed as a function and not as a value, since a guide row may bring the guide up during the
    // pass.
    context.guideVisible = [this] { return _guideLayer != nullptr && _guideLayer->isVisible(); };
    context.releaseShield = [this] { setPlayEnabled(true); };
    const HomePopupChain::Outcome outcome = popupChain().runPass(state, context);
    showLayerTimes = state.shownTimes;
    _chainShown = state.chainShown;
    // Opened after the state is written back, so whatever the popup sets off already sees the
    // result of this pass.
    if (outcome.openLevelStart) {
        OperandPlayLevelLayer();
    }
}

const HomePopupChain& SceneHome::popupChain()
{
    // Built on first use and kept for the life of the scene. The rows hold functions, so their
    // conditions are still asked afresh on later passes.
    if (!_popupChain) {
        _popupChain = std::make_unique<HomePopupChain>(chainRows());
    }
    return *_popupChain;
}

// Lists the chain's rows, each a flag, a test and an action. Rows outlive this call, so they
// capture add and the names by value. The scene pointer inside them stays valid because the scene
// owns the chain.
std::vector<HomePopupChain::Row> SceneHome::chainRows()
{
    // Adds a new screen of the kind to the map; a screen that fails to build adds nothing.
    auto add = [this](engine::Node* screen, int z, const std::string& name) {
        if (screen != nullptr) {
            addChild(screen, z, name);
        }
    };
    // Makes a row's test out of a guide step and a slot. The step does its showing inside the
    // test, so these rows have no action; the node is looked up when the test runs, and without a
    // guide layer the answer is false.
    auto guide = [this](bool (LayerGuide::*step)(engine::Node*), int slot) {
        return [this, step, slot] { return _guideLayer != nullptr && (_guideLayer->*step)(layoutNode(slot)); };
    };
    // Shared by two rows: the restart at the head of the chain and the ordinary offer near its
    // end.
    const std::string monkeyRun = stringTableEntry(kMonkeyRunEntry);
    // Rows in the order they are asked; those of features still to come are never due.
    return {
        {false, [] { return LayerMonkeyRun::isRestart; },
         [add, monkeyRun] { add(LayerMonkeyRun::create(), 0, monkeyRun); }},
        {true, &LayerMagicalSale::shouldShow,
         [] {
             LayerMagicalSale::countShown();
             // Going through the dispatcher gives this screen the same name and the same check for
             // an open copy as one requested by a feature.
             requestLayer(kLayerMagicalSale);
         }},
        {true, &LayerFlowerSale::shouldShow,
         [] {
             LayerFlowerSale::markShown();
             requestLayer(kLayerFlowerSale);
         }},
        {false, guide(&LayerGuide::tryShowLevelQuestGuide, kLevelQuestSlotEntry), nullptr},
        {false, guide(&LayerGuide::tryShowMergeIconGuide, kMergeIconEntry), nullptr},
        {false, guide(&LayerGuide::tryShowMonthlyPassIconGuide, kMonthlyPassIconEntry), nullptr},
        {false, guide(&LayerGuide::tryShowTreasureExpressIconGuide, kTreasureExpressIconEntry), nullptr},
        {false, guide(&LayerGuide::tryShowJigsawIconGuide, kJigsawIconEntry), nullptr},
        // Only a journey that runs opens by itself, whatever dice an old one left.
        {true, [] { return LayerAsiaJourney::secondsLeft() > 0 && LayerAsiaJourney::shouldAutoShow(); },
         [] {
             LayerAsiaJourney::markAutoShown();
             requestLayer(kLayerAsiaJourney);
         }},
        {true, &LayerWonderDeals::shouldAutoShow,
         [] {
             LayerWonderDeals::markAutoShown();
             requestLayer(kLayerWonderDeals);
         }},
        {false, &LayerDailyFeature::shouldShow, [add] { add(LayerDailyFeature::create(), 0, ""); }},
        {false, &SalesOffer::shouldAutoShow, &SalesOffer::show},
        {true, &LayerTreasureWheel::shouldShow,
         [] {
             LayerTreasureWheel::markShown();
             requestLayer(kLayerTreasureWheel);
         }},
        {false, &LayerVilla::shouldShowGuide,
         [add] {
             GameVillaGuide* villaGuide = GameVillaGuide::create();
             add(villaGuide, 0, "");
             // add accepts a null screen, but the call to show needs its own test.
             if (villaGuide != nullptr) {
                 villaGuide->show(1);
             }
         }},
        {true, &LayerFarmPass::checkShowSeasonEnd,
         [add] { add(LayerFarmPassReset::create(), 1, "LayerClaimFarmPass"); }},
        {true, &LayerPiggyBank::shouldShow,
         [add] {
             add(LayerPiggyBank::create(), 0, stringTableEntry(LayerPiggyBank::kNameEntry));
             LayerPiggyBank::markShown();
         }},
        {true, &LayerRateUs::shouldShow, [add] { add(LayerRateUs::create(), 0, ""); }},
        {true, &LayerTournament::shouldShow, [add] { add(LayerTournamentStart::create(), 0, ""); }},
        {true, &LayerMergeEvent::shouldShow, [add] { add(LayerMergeEvent::create(), 0, "SceneMerge"); }},
        {true, &LayerShellFloors::shouldShow,
         [add] {
             LayerShellFloors::markShown();
             add(LayerShellFloors::create(), 0, "");
         }},
        {true, &LayerMonopoly::shouldShow,
         [add] {
             LayerMonopoly::markShown();
             add(LayerMonopoly::create(), 0, "");
         }},
        {true, &GameJackpot::shouldShow,
         [] {
             GameJackpot::markShown();
             // The board is a scene of its own, so it replaces the map instead of lying on it. If
             // it cannot be built, the map stays.
             if (engine::Scene* board = GameJackpot::createScene()) {
                 engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, board));
             }
         }},
        {true, &LayerMagicPair::shouldShow,
         [add] {
             LayerMagicPair::markShown();
             add(LayerMagicPair::create(), 0, stringTableEntry(kMagicPairEntry));
         }},
        {true, &LayerMonkeyRun::shouldShow, [add, monkeyRun] { add(LayerMonkeyRun::create(), 0, monkeyRun); }},
        {true, &LayerDreamDash::shouldShow, &LayerDreamDash::WsdlGame},
        {true, &LayerWatchVideoX2::shouldShow,
         [this, add] {
             // onVideoWatched removes the offer by this same entry, so the two have to stay equal
             // or the offer would remain under the reward.
             const std::string name = stringTableEntry(kWatchOfferEntry);
             if (getChildByName(name) == nullptr) {
                 add(LayerWatchVideoX2::create(), 0, name);
             }
         }},
        {false, &LayerHomeBuild::needsButtonGuide,
         [this] {
             if (LayerGuide::instance != nullptr) {
                 // The slot was recorded by attachBackgroundFeature, which binds the build button
                 // there.
                 LayerGuide::instance->tryShowBuildButtonGuide(layoutNode(kBuildSlotEntry));
             }
         }},
    };
}
