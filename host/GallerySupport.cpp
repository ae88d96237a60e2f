/*
 * Supplies the building blocks that gallery entries are put together from. One half prepares the
 * saved game: it silences the map, hands out items and starts events through the scheduler. The
 * other half returns openings, which are closures that keep copies of their arguments and run
 * later with the host app. Openings that only request or report something show nothing until the
 * host steps more frames.
 */
#include "GallerySupport.h"

#include "HostApp.h"
#include "board/LayerBubbleBoard.h"
#include "build/LayerHomeBuild.h"
#include "common/GameClock.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerDreamDash.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/dice/LayerMonopoly.h"
#include "events/minigames/LayerMagicPair.h"
#include "events/minigames/LayerMonkeyRun.h"
#include "events/minigames/LayerShellFloors.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/LayerDailyFeature.h"
#include "events/wheels/LayerTournament.h"
#include "events/wheels/LayerWishWheel.h"
#include "hub/SceneHome.h"
#include "level_flow/ScenePlay.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerMagicalSale.h"
#include "store/LayerTreasureWheel.h"
#include "store/LayerWonderDeals.h"
#include "stores/EventScheduler.h"
#include "stores/GameItem.h"
#include "stores/ItemCoins.h"
#include "stores/ItemInventory.h"

namespace gallery {

namespace {

// The field slides in over 1.5 s and the level's start runs after it.
constexpr int kPlayFrames = 240;
// Stored as the step of each guide that has to stay closed, in the user defaults as well as in the
// two dice boards' own states.
constexpr int kDone = 99;

// Gives startOf() something to return for types with no start of their own, so runEvent() can call
// the result without a null test.
void noStart() {}

// What the rotation runs when it starts an event, by type.
void (*startOf(EActivitiesType type))()
{
    // The jackpot has no case, so for it only the scheduler's entry is made. The tournament never
    // gets here, since runEvent() deals with it first.
    switch (type) {
    case kActivityMonkeyRun:
        return &LayerMonkeyRun::startEvent;
    case kActivityMagicPair:
        return &LayerMagicPair::startEvent;
    case kActivityShellFloors:
        return &LayerShellFloors::ParseData;
    case kActivityMonopoly:
        return &LayerMonopoly::reset;
    case kActivityDreamDash:
        return &LayerDreamDash::ParseData;
    case kActivityTreasureWheel:
        return &LayerTreasureWheel::reset;
    case kActivityWishWheel:
        return &LayerWishWheel::reset;
    case kActivityTreasureExpress:
        return &LayerTreasureExpress::reset;
    case kActivityMagicalSale:
        return &LayerMagicalSale::reset;
    case kActivityFlowerSale:
        return &LayerFlowerSale::reset;
    case kActivityJigsaw:
        return &LayerJigsawEvent::reset;
    case kActivityAsiaJourney:
        return &LayerAsiaJourney::reset;
    case kActivityWonderDeals:
        return &LayerWonderDeals::reset;
    default:
        return &noStart;
    }
}

} // namespace

engine::Scene* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

// Null while another kind of scene runs, and also when no scene runs, since dynamic_cast passes a
// null pointer through.
LayerBubbleBoard* board()
{
    auto* play = dynamic_cast<ScenePlay*>(runningScene());
    return play != nullptr ? play->playLayer() : nullptr;
}

void add(engine::Node* node, const std::string& name, int z, engine::Node* parent)
{
    // The running scene is looked up when the node is added, not when the opening is built, so an
    // opening made at start-up still finds the scene of its moment.
    if (parent == nullptr) {
        parent = runningScene();
    }
    // A layer that could not be created, or a missing scene, makes this a no-op.
    if (node != nullptr && parent != nullptr) {
        parent->addChild(node, z, name);
    }
}

void post(const char* notice)
{
    engine::NotificationCenter::getInstance()->postNotification(notice);
}

void startLevel(HostApp& app)
{
    if (engine::Scene* play = ScenePlay::createScene()) {
        engine::Director::getInstance()->replaceScene(play);
    }
    // At sixty frames a second 240 frames last 4 s: 1.5 s for the slide and 2.5 s for what
    // follows. The frames are stepped even when no scene was created.
    app.stepFrames(kPlayFrames);
}

void settle(HostApp& app, int frames)
{
    app.stepFrames(frames);
}

Open inOrder(std::vector<Open> steps)
{
    return [steps](HostApp& app) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Settles between steps only: three steps get two pauses of 60 frames, and none
            // follows the last.
            if (i > 0) {
                settle(app);
            }
            steps[i](app);
        }
    };
}

// Calling an empty std::function throws, so each half is tested and either may be left out.
Prepare both(Prepare first, Prepare second)
{
    return [first, second] {
        if (first) {
            first();
        }
        if (second) {
            second();
        }
    };
}

void quietMap()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // This flag is a static of the class and holds for the process, while the guide steps below go
    // into the saved game.
    LayerDailyFeature::hasShow = true;
    for (const char* guide : {"level_quest", "monthly_guide", "te_guide", "streak_guide", "merge_build_guide",
                              "merge_buy_item_guide", "merge_order_guide", "merge_storage_guide", "bubble_guide",
                              "merge_guide"}) {
        store->setIntegerForKey(guide, kDone);
    }
    LayerHomeBuild::setButtonGuideShown();
    LayerHomeBuild::setFirstGuideShown();
    // A sale that has just ended waits a day before the next one.
    store->setDoubleForKey("sales_endtime", static_cast<double>(gameClockSeconds() - 60));
}

void runEvent(EActivitiesType type)
{
    // The tournament runs in rounds of its own and bypasses the scheduler. Its state is reset only
    // when a new round is due.
    if (type == kActivityTournament) {
        if (LayerTournament::checkNewRound()) {
            LayerTournament::reset();
        }
        return;
    }
    // Each event runs for its own window: a countdown that reads a run longer than its event's
    // shows the event as over.
    if (EventScheduler::tryStart(type, 0, EventScheduler::runSeconds(type), 0)) {
        // Runs only if the scheduler accepted the start; otherwise the event's state stays as it
        // was.
        startOf(type)();
    }
    // The dice boards keep their guides' steps in their own saved states, which a start writes.
    if (type == kActivityJigsaw) {
        // Must come after the start, which would overwrite the step. It is also set when the
        // scheduler refused.
        LayerJigsawEvent::setGuideStep(kDone);
    } else if (type == kActivityAsiaJourney) {
        LayerAsiaJourney::setGuideStep(kDone);
    }
}

void giveItems()
{
    ItemCoins::addCoins(12500);
    for (GameItem kind : {kItemLightning, kItemExtraShots, kItemGlowworms, kItemBoardBoosters, kItemLevelBooster,
                          kItemBlueBall, kItemBarBooster3, kItemBarBooster5}) {
        ItemInventory::addItem(kind, 3);
    }
}

void busyMap()
{
    quietMap();
    giveItems();
    for (EActivitiesType type : {kActivityMonopoly, kActivityMagicPair, kActivityJigsaw, kActivityAsiaJourney}) {
        runEvent(type);
    }
}

// The event starts last, on a map that is already quiet and stocked. Nothing happens until the
// returned closure is called.
Prepare running(EActivitiesType type)
{
    return [type] {
        quietMap();
        giveItems();
        runEvent(type);
    };
}

// No layer is created here: the home scene is only asked for one, so the result shows in later
// frames.
Open request(ELayers layer)
{
    return [layer](HostApp&) { SceneHome::requestLayer(layer); };
}

// Reports go to the host thread in the order of the list and reach the game when stepFrame()
// drains it, so frames must follow this opening.
Open bought(std::vector<int> ids)
{
    return [ids](HostApp& app) {
        for (int id : ids) {
            app.hostThread().reportPurchase(id);
        }
    };
}

} // namespace gallery
