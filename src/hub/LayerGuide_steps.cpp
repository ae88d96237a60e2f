/*
 * Describes tutorial steps as GuideStep values and shows each one on the nodes its caller passes
 * in. The small builders in the unnamed namespace nest: step() fills the plain fields, then
 * fullScreen(), tall(), noHand() and when() each take a step by value, change a few fields and
 * return it. Nearly all entry points end in tryStep and return its answer; the booster one
 * advances and presents by itself. Descriptions are static locals built on the first call, except
 * two that depend on the arguments. Steps sharing a counter form a chain through their from
 * values.
 */
#include "hub/LayerGuide.h"

#include <string>

#include "build/LayerHomeBuild.h"
#include "common/LabelText.h"
#include "events/dice/LayerAsiaJourney.h"
#include "events/dice/LayerJigsawEvent.h"
#include "events/minigames/LayerTreasureExpress.h"
#include "events/wheels/LayerMonthlyPass.h"
#include "level_data/LevelData.h"
#include "merge/LayerMergeEvent.h"
#include "stores/ItemLevelQuest.h"

// Every step of the guides, one entry point each. A step's counter advances only through its own
// entry point and only from the exact previous value, so a step that was never called holds the
// steps after it back.

namespace {

using Table = GuideTextTable;

// A counter known by its key alone; read and write keep GuideCounter's defaults. The key is taken
// by value and moved, so literals and keys put together at run time both work.
GuideCounter saved(std::string key)
{
    GuideCounter counter;
    counter.key = std::move(key);
    return counter;
}

// A counter whose value lives in a feature class and is reached through two plain function
// pointers. Static member functions and lambdas without captures convert to these; a lambda that
// captures would not compile.
GuideCounter feature(int (*read)(), void (*write)(int))
{
    GuideCounter counter;
    counter.read = read;
    counter.write = write;
    return counter;
}

// The plain form of most steps: a counter from one value to the next, a text, a hand.
GuideStep step(GuideCounter counter, int from, Table table, int row, int lines, int panelY, engine::Vec2 hand,
               int rotation)
{
    GuideStep s;
    s.counter = std::move(counter);
    s.from = from;
    // A step moves its counter by exactly one. The step with from 3 ends at 4, which is the from
    // of the next one, so inserting a step into a chain means renumbering those after it.
    s.to = from + 1;
    s.table = table;
    s.row = row;
    s.lines = lines;
    s.panelY = panelY;
    s.handOffset = hand;
    s.handRotation = rotation;
    return s;
}

// A step outside the chains: its counter has neither key nor accessors, and -1 as from gives 0 as
// to.
GuideStep always(int row, int lines, int panelY, engine::Vec2 hand, int rotation)
{
    return step(GuideCounter{}, -1, Table::Main, row, lines, panelY, hand, rotation);
}

// A full-screen tap: the whole screen answers, the tap button stands on the target's origin.
GuideStep fullScreen(GuideStep s, int tag)
{
    s.fullScreen = true;
    s.tapTag = tag;
    // This overwrites the anchor, so a caller that wants another one has to set point after
    // calling fullScreen(), not before.
    s.point = GuidePoint::Origin;
    return s;
}

// Adds a second panel height beside panelY. Steps that do not go through here keep GuideStep's
// default for it, apart from panelY.
GuideStep tall(GuideStep s, int tallPanelY)
{
    s.tallPanelY = tallPanelY;
    return s;
}

GuideStep noHand(GuideStep s)
{
    s.hand = false;
    return s;
}

// --- counters -------------------------------------------------------------------------------
constexpr const char* kBubbleGuide = "bubble_guide";
// Shared by the icon step and the information step, which must name the same counter to stay in
// one sequence.
constexpr const char* kMergeGuide = "merge_guide";

// Presets the counter and text table of the first-levels chain. Its from values run from 0 to 9,
// one for each entry point.
GuideStep bubble(int from, int row, int lines, int panelY, engine::Vec2 hand, int rotation)
{
    return step(saved(kBubbleGuide), from, Table::Main, row, lines, panelY, hand, rotation);
}

// The counter of the six main journey steps, from 0 to 5. The task and building steps of the
// journey use accessors of their own and do not move it.
GuideCounter asiaGuide()
{
    return feature(&LayerAsiaJourney::guideStep, &LayerAsiaJourney::setGuideStep);
}

GuideCounter jigsawGuide()
{
    return feature(&LayerJigsawEvent::guideStep, &LayerJigsawEvent::setGuideStep);
}

// --- conditions -----------------------------------------------------------------------------
bool atLevelFive()
{
    // Equality, not "at least": the step guarded by this belongs to level 5 alone, and the bubble
    // steps that start from 2 or more wait for it.
    return LevelData::currentLevel() == 5;
}

// The event counts as over at 0 and still as running at 1.
bool expressRunning()
{
    return LayerTreasureExpress::remainingTime() >= 1;
}

bool jigsawRunning()
{
    return LayerJigsawEvent::secondsLeft() > 0;
}

bool mergeSeasonRunning()
{
    return LayerMergeEvent::seasonSecondsLeft() > 0;
}

// Stores the address of the condition, not its result. The steps using it are static, so a result
// taken here would be frozen at the first call, while the pointer lets the condition be asked
// again later.
GuideStep when(GuideStep s, bool (*condition)())
{
    s.condition = condition;
    return s;
}

} // namespace

// --- the first levels -------------------------------------------------------------------------

bool LayerGuide::tryShowEighteenthSwitchBlouse(engine::Node* first, engine::Node* second, engine::Node* third)
{
    // The static holds only the description. The nodes are passed anew with each call, so no
    // pointer to a node outlives the call in it.
    static const GuideStep s = bubble(0, 153, 2, 640, {0, 130}, 0);
    return tryStep(s, {first, second, third});
}

bool LayerGuide::tryShowBubbleArriveSmtpGuide(engine::Node* target)
{
    static const GuideStep s = when(bubble(1, 155, 2, 640, {0, 110}, 0), &atLevelFive);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleGuideStep3(engine::Node* target)
{
    static const GuideStep s = bubble(2, 159, 2, 1000, {0, -110}, 180);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleVineWaiterBasket(engine::Node* target)
{
    static const GuideStep s = bubble(3, 156, 2, 640, {100, 0}, 90);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleGuideStep5(engine::Node* target)
{
    static const GuideStep s = bubble(4, 160, 2, 1000, {0, -110}, 180);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleGuideStep6(engine::Node* first, engine::Node* second)
{
    // The static is const, so the shape has to be set before it is initialised; the lambda, called
    // on the spot, does that on a local copy.
    static const GuideStep s = [] {
        GuideStep two = bubble(5, 164, 2, 700, {110, 0}, 90);
        two.shape = GuideShape::TwoTaps;
        return two;
    }();
    // Two taps need two nodes. Leaving before tryStep keeps the counter at 5, so the step can be
    // asked for again once both nodes exist.
    if (first == nullptr || second == nullptr) {
        return false;
    }
    return tryStep(s, {first, second});
}

bool LayerGuide::tryShowBubbleGuideStep7(engine::Node* target)
{
    static const GuideStep s = bubble(6, 157, 2, 640, {-110, 0}, -90);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleGuideStep8(engine::Node* target)
{
    static const GuideStep s = bubble(7, 161, 3, 1000, {0, -110}, 180);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleGuideStep9(engine::Node* first, engine::Node* second, engine::Node* third)
{
    static const GuideStep s = [] {
        GuideStep three = bubble(8, 166, 3, 700, {110, 0}, 90);
        three.shape = GuideShape::ThreeTaps;
        return three;
    }();
    // As with the two-tap step, a missing node leaves the counter untouched, here at 8.
    if (first == nullptr || second == nullptr || third == nullptr) {
        return false;
    }
    return tryStep(s, {first, second, third});
}

bool LayerGuide::tryShowBubbleGuideStep10(engine::Node* target)
{
    static const GuideStep s = bubble(9, 158, 2, 640, {-110, 0}, -90);
    return tryStep(s, {target});
}

bool LayerGuide::HerselfShowBubbleSuunyBallMatrixGuide(engine::Node* target)
{
    // Built without a counter, so it neither waits for the numbered bubble steps nor moves them
    // on.
    static const GuideStep s = always(162, 2, 1000, {0, -110}, 180);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBubbleGlowwornGuide(const std::vector<engine::Node*>& targetNodes)
{
    // The hand stands off screen: the whole field is what the text is about.
    static const GuideStep s = fullScreen(always(53, 2, 500, {-720, 0}, 0), kTagCloseFullScreen);
    return tryStep(s, targetNodes);
}

bool LayerGuide::tryShowBubbleBottomHonoluluRing(engine::Node* target)
{
    static const GuideStep s = always(170, 3, 500, {0, 110}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::ForeignShowLevelBoosterEulerian(const engine::Vec2& worldPoint, GameItem item)
{
    // Not static, because the key contains the item: an item of value 3 uses "booster_guide3". A
    // static would keep the first item's key for all later boosters. The enum's number is part of
    // the saved key, so renumbering GameItem would attach old progress to other boosters.
    GuideStep s = tall(step(saved("booster_guide" + std::to_string(static_cast<int>(item))), 0, Table::Main, 54, 2, 810,
                            {0, -70}, 180),
                       970);
    s.shape = GuideShape::Booster;
    s.tapTag = kTagPickBooster;
    // The target is a world point, not a node, so this step does by itself what the others leave
    // to tryStep. A refusal returns before boosterItem or the label text has changed.
    if (!s.advance()) {
        return false;
    }
    boosterItem = item;
    // A node's position is relative to its parent, so the world point is converted into the space
    // of the tap button's parent. Without a button or a parent the world point is used as it is.
    engine::Node* space = _tapButton != nullptr ? _tapButton->getParent() : nullptr;
    const engine::Vec2 point = space != nullptr ? space->convertToNodeSpace(worldPoint) : worldPoint;
    setLabelTextLinesFromString(_guideText, s.text(), s.lines);
    present(s, {}, point);
    return true;
}

// --- the home map and its features ------------------------------------------------------------

bool LayerGuide::tryShowLevelQuestGuide(engine::Node* target)
{
    static const GuideStep s =
        when(step(saved("level_quest"), 0, Table::Main, 61, 3, 360, {0, 117}, 0), &ItemLevelQuest::isQuestOpen);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowWinStreakGuide(engine::Node* target)
{
    static const GuideStep s = [] {
        GuideStep streak = fullScreen(step(saved("streak_guide"), 0, Table::Main, 52, 2, 360, {-70, 0}, 180),
                                      kTagCloseWinStreak);
        streak.shape = GuideShape::WinStreak;
        // Replaces the Origin that fullScreen() has just set.
        streak.point = GuidePoint::Position;
        return streak;
    }();
    return tryStep(s, {target});
}

bool LayerGuide::tryShowBuildButtonGuide(engine::Node* target)
{
    // Adapts a yes/no flag to the counter form: not shown reads as 0 and shown as 1, which fits a
    // step from 0 to 1. The writer ignores its argument because the flag can only be set.
    static const GuideStep s = step(
        feature([] { return LayerHomeBuild::isButtonGuideShown() ? 1 : 0; },
                [](int) { LayerHomeBuild::setButtonGuideShown(); }),
        0, Table::Main, 294, 2, 430, {0, 110}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::tryHoneyBuildEditUnderstand(engine::Node* target)
{
    // Same text row and placement as the build button step, but with a flag of its own, so showing
    // one does not use up the other.
    static const GuideStep s = step(
        feature([] { return LayerHomeBuild::isFirstGuideShown() ? 1 : 0; },
                [](int) { LayerHomeBuild::setFirstGuideShown(); }),
        0, Table::Main, 294, 2, 430, {0, 110}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowMonthlyPassIconGuide(engine::Node* target)
{
    static const GuideStep s =
        when(step(saved("monthly_guide"), 0, Table::Main, 94, 2, 500, {-90, 0}, -90), &LayerMonthlyPass::shouldShow);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowCheckinProgressNice(engine::Node* target)
{
    // Follows the icon step on the same key, starting at the 1 that step leaves. The shouldShow
    // condition guards only the icon step.
    static const GuideStep s =
        fullScreen(step(saved("monthly_guide"), 1, Table::Main, 95, 2, 360, {0, -120}, 180), kTagCloseFullScreen);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowTreasureExpressIconGuide(engine::Node* target)
{
    // First of three steps on "te_guide", with from 0, 1 and 2. Each carries the expressRunning
    // condition, so the chain pauses at its current value when the event ends.
    static const GuideStep s =
        when(step(saved("te_guide"), 0, Table::TreasureExpress, 1, 2, 360, {90, 0}, 90), &expressRunning);
    return tryStep(s, {target});
}

bool LayerGuide::tryRelaxTreasureExpressSpinAuditorium(engine::Node* target)
{
    static const GuideStep s = [] {
        GuideStep spin = when(step(saved("te_guide"), 1, Table::TreasureExpress, 2, 1, 350, {0, -90}, 180),
                              &expressRunning);
        spin.point = GuidePoint::ContentCentre;
        return spin;
    }();
    return tryStep(s, {target});
}

bool LayerGuide::SpaceShowTreasureExpressJumperGuide(engine::Node* target)
{
    static const GuideStep s = [] {
        GuideStep train = fullScreen(
            when(step(saved("te_guide"), 2, Table::TreasureExpress, 4, 2, 250, {0, 90}, 0), &expressRunning),
            kTagCloseFullScreen);
        // Set after fullScreen(), which would otherwise leave the anchor at Origin.
        train.point = GuidePoint::ContentCentre;
        return train;
    }();
    return tryStep(s, {target});
}

bool LayerGuide::tryShowJigsawIconGuide(engine::Node* target)
{
    // Only this first jigsaw step depends on the time left; the two roll steps depend on the
    // counter alone.
    static const GuideStep s = when(step(jigsawGuide(), 0, Table::Jigsaw, 7, 2, 360, {110, 0}, 90), &jigsawRunning);
    return tryStep(s, {target});
}

bool LayerGuide::LatelyStatusJigsawRollGuide(engine::Node* target)
{
    static const GuideStep s = step(jigsawGuide(), 1, Table::Jigsaw, 8, 2, 640, {0, 110}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::PoolingShowEmptyRollAgainGuide(engine::Node* target)
{
    static const GuideStep s = step(jigsawGuide(), 2, Table::Jigsaw, 12, 1, 640, {0, 110}, 0);
    return tryStep(s, {target});
}

// --- the asia journey -------------------------------------------------------------------------

bool LayerGuide::tryShowPatientJoinCompetition(engine::Node* target)
{
    // In the journey steps that use tall(), the second panel height is 80 above the first: 640 and
    // 720 here, 700 and 780 for the build reward, 780 and 860 for the task step.
    static const GuideStep s =
        fullScreen(tall(step(asiaGuide(), 0, Table::AsiaJourney, 54, 2, 640, {0, 1000}, 0), 720), kTagPassThrough);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowLiveFinishClass(engine::Node* target)
{
    static const GuideStep s =
        fullScreen(tall(step(asiaGuide(), 1, Table::AsiaJourney, 55, 2, 640, {0, -110}, 180), 720), kTagPassThrough);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowGrandmaRollBinding(engine::Node* target)
{
    // Unlike the two steps before it, this one does not go through fullScreen(), so it keeps the
    // default tap tag and anchor.
    static const GuideStep s = tall(step(asiaGuide(), 2, Table::AsiaJourney, 56, 2, 640, {0, 110}, 0), 720);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowPoundBankGoNowGuide(engine::Node* first, engine::Node* second)
{
    static const GuideStep s = [] {
        GuideStep bank = step(asiaGuide(), 3, Table::AsiaJourney, 58, 2, 360, {0, 110}, 0);
        bank.tapScale = 2.0f;
        // Set by hand, since this step does not go through fullScreen(), which would do it.
        bank.point = GuidePoint::Origin;
        return bank;
    }();
    return tryStep(s, {first, second});
}

bool LayerGuide::tryOdrAsiaBuildVoronoiGuide(engine::Node* first, engine::Node* second)
{
    static const GuideStep s =
        fullScreen(tall(step(asiaGuide(), 4, Table::AsiaJourney, 59, 2, 640, {0, 110}, 0), 720), kTagPassThrough);
    return tryStep(s, {first, second});
}

bool LayerGuide::tryNoiseDnaBuildRewardGuide(engine::Node* first, engine::Node* second)
{
    static const GuideStep s =
        fullScreen(tall(step(asiaGuide(), 5, Table::AsiaJourney, 60, 2, 700, {0, 110}, 0), 780), kTagPassThrough);
    return tryStep(s, {first, second});
}

bool LayerGuide::HostComboAsiaTaskGuide(engine::Node* target)
{
    // Runs on its own index, so it can come at any point of the main journey chain without
    // disturbing it.
    static const GuideStep s = fullScreen(
        tall(step(feature(&LayerAsiaJourney::taskGuideIndex, &LayerAsiaJourney::setTaskGuideIndex), 0,
                  Table::AsiaJourney, 57, 2, 780, {0, 1400}, 0),
             860),
        kTagPassThrough);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowAsiaSetHowGuide(engine::Node* target)
{
    // Also has an index of its own, separate from both the main chain and the task step.
    static const GuideStep s =
        fullScreen(step(feature(&LayerAsiaJourney::buildingGuideIndex, &LayerAsiaJourney::setBuildingGuideIndex), 0,
                        Table::AsiaJourney, 61, 2, 600, {0, 1000}, 0),
                   kTagPassThrough);
    return tryStep(s, {target});
}

// --- the merge board --------------------------------------------------------------------------

bool LayerGuide::tryShowMergeIconGuide(engine::Node* target)
{
    // The tall layout lowers the panel from 505 to 425 and raises the hand offset from 90 to 250.
    // That difference of 160 equals tallTapRaise, so change the two together or the hand and the
    // tap button drift apart.
    static const GuideStep s = [] {
        GuideStep icon = tall(when(step(saved(kMergeGuide), 0, Table::Main, 396, 2, 505, {0, 90}, 0), &mergeSeasonRunning),
                              425);
        icon.tallHand = true;
        icon.tallHandOffset = {0, 250};
        icon.tapScale = 2.0f;
        icon.tallTapRaise = 160.0f;
        icon.tapTag = kTagOpenMergeEvent;
        icon.point = GuidePoint::Position;
        return icon;
    }();
    return tryStep(s, {target});
}

bool LayerGuide::tryShowInformationGuide(engine::Node* first, engine::Node* second)
{
    // Starts from 2, while the icon step leaves the counter at 1, so having shown the icon step is
    // not enough by itself for this one to follow.
    static const GuideStep s = [] {
        GuideStep info = step(saved(kMergeGuide), 2, Table::Main, 397, 2, 560, {-90, 0}, -90);
        info.tapScale = 3.0f;
        info.tapTag = kTagCloseFullScreen;
        info.point = GuidePoint::Origin;
        return info;
    }();
    return tryStep(s, {first, second});
}

bool LayerGuide::tryShowDbmsStorageCarGuide(engine::Node* target)
{
    // Uses a key of its own and so does not depend on how far "merge_guide" has come.
    static const GuideStep s = fullScreen(
        step(saved("merge_storage_guide"), 0, Table::Main, 400, 2, 550, {-100, 0}, -90), kTagMergeStorageSecondStep);
    return tryStep(s, {target});
}

bool LayerGuide::tryCheapMergeOrderPlayerGuide(engine::Node* target)
{
    static const GuideStep s = step(saved("merge_order_guide"), 0, Table::Main, 398, 1, 480, {0, 110}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowRegisterOrderStubGuide(engine::Node* target)
{
    // Second step on "merge_order_guide"; it needs the 1 left by the step with text row 398.
    static const GuideStep s = fullScreen(step(saved("merge_order_guide"), 1, Table::Main, 399, 2, 850, {0, 130}, 0),
                                          kTagMergeOrderSecondStep);
    return tryStep(s, {target});
}

bool LayerGuide::tryShowIdentifierBuildCastle(engine::Node* target)
{
    static const GuideStep s = step(saved("merge_build_guide"), 0, Table::Main, 402, 2, 520, {0, 110}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::AspShowFlightBuildItemGuide(engine::Node* target)
{
    static const GuideStep s = step(saved("merge_build_guide"), 1, Table::Main, 403, 2, 680, {0, 180}, 0);
    return tryStep(s, {target});
}

bool LayerGuide::SickleaveShowMergeParkPrizeGuide(engine::Node* target)
{
    // Last of three steps on "merge_build_guide", after those starting from 0 and 1. With no hand
    // to place, the offset and rotation are left empty.
    static const GuideStep s =
        noHand(fullScreen(step(saved("merge_build_guide"), 2, Table::Main, 404, 2, 520, {}, 0), kTagKeepHand));
    return tryStep(s, {target});
}

bool LayerGuide::CleanShowMergeBuyItemPile(engine::Node* first, engine::Node* second)
{
    constexpr float kScreenMiddle = 640.0f;
    // Built on each call, because panelY depends on where the second node stands at that moment. A
    // world height of 700 is above 640 and gives 260; exactly 640, or a null second node, keeps
    // 720.
    GuideStep s = noHand(fullScreen(step(saved("merge_buy_item_guide"), 0, Table::Main, 405, 4, 720, {}, 0),
                                    kTagKeepHand));
    // The text keeps clear of the buy holder: at the bottom while the holder stands high.
    if (second != nullptr && second->convertToWorldSpaceAR(engine::Vec2::ZERO).y > kScreenMiddle) {
        s.panelY = 260;
    }
    return tryStep(s, {first, second});
}
