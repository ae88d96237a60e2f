/*
 * Plays one whole journey in the scene, with a loop that looks at what is on screen, taps the
 * matching button and lets frames pass. Stars, guide step and boost time are stored first; then
 * the home icon opens the board. The order of the loop's checks matters: restart popup, completion
 * popup, prizes and building screen come before the roll button, so that a roll is tapped only
 * when nothing else waits for the player. At the end the stored state must equal that of a fresh
 * journey, apart from the boost.
 */
#include "DiceTestSupport.h"
#include "common/StringTable.h"
#include "engine/layout/CSLoader.h"
#include "events/dice/AsiaJourneyIcon.h"
#include "events/dice/DicePopup.h"
#include "events/dice/LayerAsiaJourneyComplete.h"
#include "events/dice/LayerAsiaJourneyShopExtraCoins.h"
#include "events/dice/LayerAsiaJourneyShopSuperDice.h"
#include "level_flow/LayerChestReward.h"
#include "stores/ItemCoins.h"

namespace {

// A whole journey played as a player would: the icon of the home map opens the board, and from
// then on only taps and the passing frames move it, through the seven buildings and the landmark
// to the payment of the journey and the start of the next one.
class AsiaJourneyPlayThroughTest : public dice_test::DiceTest {
protected:
    engine::Node* named(int entry) const { return scene->getChildByName(stringTableEntry(entry)); }
    engine::Node* named(const char* name) const { return scene->getChildByName(name); }
    // Searches by type among the scene's direct children and gives the first match, or null while
    // no prize popup is open.
    LayerChestReward* prizePopup() const
    {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<LayerChestReward*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }
};

TEST_F(AsiaJourneyPlayThroughTest, AJourneyIsPlayedFromItsStartToItsEndAndPaidOnce)
{
    // The event has just started, the player brings stars from levels and bought super dice;
    // the guides were seen.
    startAsia({});
    LayerAsiaJourney::reset();
    LayerAsiaJourney::changeCount(12 * 60);
    LayerAsiaJourney::setGuideStep(6);
    LayerAsiaJourney::addSuperDiceTime();
    // Nineteen boosts with the one above, so that super dice time is still left when the last
    // check reads it.
    for (int pack = 0; pack < 18; ++pack) {
        LayerAsiaJourney::addSuperDiceTime();
    }
    const int startCoins = ItemCoins::coins();

    engine::Node* iconLayout = engine::CSLoader::createNode(stringTableEntry(1422));
    scene->addChild(iconLayout);
    AsiaJourneyIcon::create()->bindRootNode(iconLayout, scene);
    tapNode(iconLayout->findChildByName(stringTableEntry(50)));
    auto* board = dynamic_cast<LayerAsiaJourney*>(named(183));
    ASSERT_NE(board, nullptr);
    // 720 stars are 60 sets of 12 at 3 dice a set, which adds 180 to the 2 dice of a new journey.
    EXPECT_EQ(LayerAsiaJourney::dice(), 2 + 180);

    int completions = 0;
    bool finished = false;
    // The limit of 12000 rounds, at least 60000 frames, turns a journey that gets stuck into a
    // failed check rather than an endless loop.
    for (int round = 0; round < 12000 && !finished; ++round) {
        step(5);
        ASSERT_EQ(scene->getChildByName(LayerAsiaJourneyShopSuperDice::nodeName()), nullptr) << "ran out of dice";
        ASSERT_EQ(scene->getChildByName(LayerAsiaJourneyShopExtraCoins::nodeName()), nullptr) << "ran out of dice";
        if (auto* restart = dynamic_cast<DicePopup*>(named("LayerAsiaJourneyRestart"))) {
            step(25);
            tapNode(restart->panel()->getChildByName(stringTableEntry(212)));
            step(25);
            finished = true;
            break;
        }
        if (auto* complete = dynamic_cast<LayerAsiaJourneyComplete*>(named(1149))) {
            // Counted whenever the button is found enabled, so a popup that could be collected
            // twice would break the check for one completion.
            if (complete->collectButton()->isEnabled()) {
                ++completions;
                for (int building = 0; building < 8; ++building) {
                    EXPECT_EQ(LayerAsiaJourney::buildingProgress(building), building < 7 ? 60 : 100) << building;
                }
                step(200);
                tapNode(complete->collectButton());
            }
            continue;
        }
        if (LayerChestReward* prizes = prizePopup()) {
            step(25);
            tapNode(prizes->panel()->getChildByName(stringTableEntry(212)));
            continue;
        }
        const bool building = named(1148) != nullptr;
        if (LayerAsiaJourney::isRunning || named("LayerAsiaJourneyChestOpen") != nullptr) {
            continue;
        }
        if (building) {
            engine::Node* screen = named(1148);
            step(25);
            // The 25 frames may have closed or replaced the screen, so the old pointer is only
            // compared here, and used once it is known to be current.
            if (LayerAsiaJourney::isRunning || named(1148) != screen) {
                continue;
            }
            tapNode(screen->findChildByName(stringTableEntry(1110)));
            continue;
        }
        engine::Node* rollPanel = board->findChildByName(stringTableEntry(3776));
        // With the panel below 139 the round ends without a tap, and the next one looks again five
        // frames later.
        if (rollPanel->getPositionY() >= 139.0f) {
            tapNode(rollPanel->getChildByName(stringTableEntry(3778)));
        }
    }
    ASSERT_TRUE(finished) << "stopped at place " << LayerAsiaJourney::position();
    EXPECT_EQ(completions, 1);
    // The seven buildings' coins and the journey's 100000 at least; the new journey stands ready.
    EXPECT_GE(ItemCoins::coins() - startCoins, 3 * 10000 + 4 * 11000 + 100000);
    EXPECT_EQ(LayerAsiaJourney::position(), 0);
    EXPECT_EQ(LayerAsiaJourney::buildingProgress(7), 0);
    EXPECT_EQ(LayerAsiaJourney::dice(), 2);
    EXPECT_EQ(LayerAsiaJourney::coinPot(), 0);
    EXPECT_TRUE(board->tokenNode()->isVisible());
    EXPECT_GT(LayerAsiaJourney::superDiceSecondsLeft(), 0);
}

} // namespace
