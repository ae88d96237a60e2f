// What a cell shows after each change of its layers and marks: which looks are there, in what
// drawing order, which effects and sounds play as they go, and the state changes' animations.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodeBubbleKind34.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Text.h"

namespace {

using CellChange = std::function<void(NodeBubble&)>;

// Changes the layers and marks of a cell, refreshes it and checks what appears, what goes and what
// is left for a while as an effect. Most looks are named children of content, which look() finds.
// The effects of a rope or a net land on the field, and some skeletons sit under the board's top
// root, so the tests count children in the place concerned. Effects and animations need step() to
// run on, while takeSounds() hands over the sounds played since it was last called. Methods that
// change a state directly, such as toggleCover() and setLockState(), are checked against the state
// and the animation they start.
class CellLooks : public board_test::BoardTest {
protected:
    NodeBubbleColored* bubble(int color = 3) { return place(NodeBubbleColored::create(color)); }
    // Makes a cell of the base class and only gives it a kind number, for rules that depend on the
    // kind alone. The type is set before place(), so the cell is never on the board without it.
    NodeBubble* bare(int kind)
    {
        NodeBubble* cell = NodeBubble::create();
        cell->type = static_cast<BubbleTypes>(kind);
        return place(cell);
    }
    // Gives null when the look is absent, which the tests use to check that it has gone.
    static engine::Node* look(const NodeBubble* cell, const std::string& name)
    {
        return cell->content->getChildByName(name);
    }
};

struct DrawOrderCase {
    const char* name;
    int kind;
    // May be empty, for a kind that is tested as it is.
    CellChange change;
    int z;
};

// The drawing order comes from the first matching rule, not from the highest value, so the order
// of the rules is part of the behaviour.
TEST_F(CellLooks, DrawingOrderTakesTheFirstRuleThatApplies)
{
    // Rows with two marks fix which rule comes first. A guard alone gives 7, but with a net the
    // cell gets 5. A rope gives 3, yet kind 57 with a rope stays at 8, and a roped fire ball gets
    // 3 instead of its own 4. A faded cell stays at -1 even when it is marked for removal.
    const DrawOrderCase cases[] = {
        {"plain", 1, {}, 0},
        {"marked", 1, [](NodeBubble& c) { c.removeDelay = 0.0f; }, 1},
        {"net before guard", 1, [](NodeBubble& c) { c.setLayer(BubbleLayer::Net); c.guardAngle = 60; }, 5},
        {"guard", 1, [](NodeBubble& c) { c.guardAngle = 60; }, 7},
        {"guard at 0 degrees does not count", 1, [](NodeBubble& c) { c.guardAngle = 0; }, 0},
        {"rotator", 36, {}, 7},
        {"man-eater", 63, {}, 7},
        {"cloud cell", 30, {}, 8},
        {"rotation centre before rope", 57, [](NodeBubble& c) { c.ropeState = 1; }, 8},
        {"roped", 1, [](NodeBubble& c) { c.ropeState = 1; }, 3},
        {"open cover", 1, [](NodeBubble& c) { c.coverState = 1; }, 3},
        {"lantern", 1, [](NodeBubble& c) { c.lantern = true; }, 3},
        {"roped fire ball", 4, [](NodeBubble& c) { c.ropeState = 2; }, 3},
        {"fire ball", 4, {}, 4},
        {"bottle", 14, {}, 4},
        {"kind 44", 44, {}, 5},
        {"black hole", 58, {}, 8},
        {"worm", 20, {}, 2},
        {"countdown", 33, {}, 2},
        {"vine chain", 1, [](NodeBubble& c) { c.vineDirection = 215; }, 7},
        {"carried booster 1", 1, [](NodeBubble& c) { c.boosterIndex = 1; }, 2},
        {"carried booster 0", 1, [](NodeBubble& c) { c.boosterIndex = 0; }, 0},
        {"faded", 1, [](NodeBubble& c) { c.fadeState = 2; }, -1},
        {"faded and marked", 1, [](NodeBubble& c) { c.fadeState = 2; c.removeDelay = 0.2f; }, -1},
        {"solid ghost", 1, [](NodeBubble& c) { c.fadeState = 1; }, 2},
    };
    for (const DrawOrderCase& c : cases) {
        // Kind 1 is tested on the real coloured bubble, the other kinds on a base cell with the
        // number set.
        NodeBubble* cell = c.kind == 1 ? bubble() : bare(c.kind);
        // Calling an empty std::function throws, so rows without a change skip the call.
        if (c.change) {
            c.change(*cell);
        }
        cell->refresh();
        EXPECT_EQ(cell->getLocalZOrder(), c.z) << c.name;
    }

    NodeBubbleColored* kept = bubble();
    // None of the rows above gives 9, so a refresh() that ignored keepZOrder would show. The net
    // and the guard would otherwise ask for 5.
    kept->setLocalZOrder(9);
    kept->keepZOrder = true;
    kept->setLayer(BubbleLayer::Net);
    kept->guardAngle = 60;
    kept->refresh();
    EXPECT_EQ(kept->getLocalZOrder(), 9);
}

// One look of a layer or mark: how to set and clear it, where it shows, and what its going shows.
struct LookCase {
    const char* name;
    CellChange set;
    CellChange clear;
    // A string rather than a pointer, since some names are looked up in the string table while the
    // rows are built.
    std::string lookName;
    int z;
    // Children the going adds to the look's holder (a removal effect), and the sound it plays.
    int goingEffects;
    const char* goingSound;
};

std::string entry(int number) { return stringTableEntry(number); }

TEST_F(CellLooks, EachLookComesWithItsStateAndGoesWithIt)
{
    // An empty clear marks a look that this test does not take away again: the plus/minus counter,
    // minus two and plus two. Layers are cleared through setLayer(), flags with false, and the
    // booster, the guard and the vine with -1, because 0 is a value in use for them.
    const LookCase cases[] = {
        {"coat", [](NodeBubble& c) { c.setLayer(BubbleLayer::Coat); },
         [](NodeBubble& c) { c.setLayer(BubbleLayer::Coat, false); }, entry(1488), 1, 1, nullptr},
        {"bee cell", [](NodeBubble& c) { c.setLayer(BubbleLayer::BeeCell); },
         [](NodeBubble& c) { c.setLayer(BubbleLayer::BeeCell, false); }, "BubbleTopBeeCell", 1, 0, nullptr},
        {"ice", [](NodeBubble& c) { c.setLayer(BubbleLayer::Ice); },
         [](NodeBubble& c) { c.setLayer(BubbleLayer::Ice, false); }, "TopIce", 1, 1, "postfix/tf_gra_combo.ogg"},
        {"dirt", [](NodeBubble& c) { c.dirt = true; }, [](NodeBubble& c) { c.dirt = false; }, "TopDirt", 1, 1,
         "postfix/tf_emp_waiter.ogg"},
        {"chain", [](NodeBubble& c) { c.chained = true; }, [](NodeBubble& c) { c.chained = false; }, "TopChain", 1, 1,
         nullptr},
        {"carried booster", [](NodeBubble& c) { c.boosterIndex = 2; }, [](NodeBubble& c) { c.boosterIndex = -1; },
         entry(1472), 3, 0, nullptr},
        {"guard", [](NodeBubble& c) { c.guardAngle = 120; }, [](NodeBubble& c) { c.guardAngle = -1; }, entry(2764), 3,
         0, nullptr},
        {"panda", [](NodeBubble& c) { c.setLayer(BubbleLayer::Panda); c.coverState = 2; },
         [](NodeBubble& c) { c.setLayer(BubbleLayer::Panda, false); }, entry(2762), 3, 0, nullptr},
        {"helmet", [](NodeBubble& c) { c.setLayer(BubbleLayer::Helmet); },
         [](NodeBubble& c) { c.setLayer(BubbleLayer::Helmet, false); }, "TopHelmet", 3, 0, nullptr},
        {"plus/minus counter", [](NodeBubble& c) { c.plusMinusCount = 2; }, {}, "TopPlusMinusChange", 0, 0, nullptr},
        {"vine chain", [](NodeBubble& c) { c.vineDirection = 212; }, [](NodeBubble& c) { c.vineDirection = -1; },
         "TopVineChain", 1, 0, nullptr},
        {"minus two", [](NodeBubble& c) { c.minusTwo = true; }, {}, "TopMinus2", 0, 0, nullptr},
        {"plus two", [](NodeBubble& c) { c.plusTwo = true; }, {}, "TopPlus2", 0, 0, nullptr},
    };
    for (const LookCase& c : cases) {
        NodeBubbleColored* cell = bubble();
        // Counted on a fresh bubble, so that the checks below notice any child more than the look
        // itself, whatever its name.
        const std::size_t bare = cell->content->getChildrenCount();
        c.set(*cell);
        cell->refresh();
        // The second refresh() must find the look and leave it alone.
        cell->refresh();
        EXPECT_EQ(countNamed(cell->content, c.lookName), 1) << c.name;
        engine::Node* shown = look(cell, c.lookName);
        ASSERT_NE(shown, nullptr) << c.name;
        EXPECT_EQ(shown->getLocalZOrder(), c.z) << c.name;
        EXPECT_EQ(cell->content->getChildrenCount(), bare + 1) << c.name;
        if (!c.clear) {
            continue;
        }
        // Empties the list of sounds, so that one played while the look appeared is not taken for
        // the sound of its going.
        takeSounds();
        c.clear(*cell);
        cell->refresh();
        EXPECT_EQ(look(cell, c.lookName), nullptr) << c.name;
        // The look is gone, but a removal effect may have taken its place. For the coat that is
        // bare + 1, for the helmet just bare.
        EXPECT_EQ(cell->content->getChildrenCount(), bare + static_cast<std::size_t>(c.goingEffects)) << c.name;
        // The whole list is compared, so a look that goes silently must leave it empty and a
        // second sound would fail too.
        const std::vector<std::string> expectedSounds =
            c.goingSound != nullptr ? std::vector<std::string>{c.goingSound} : std::vector<std::string>{};
        EXPECT_EQ(takeSounds(), expectedSounds) << c.name;
        // Refreshed again without a change: no second effect, no second sound.
        cell->refresh();
        EXPECT_EQ(cell->content->getChildrenCount(), bare + static_cast<std::size_t>(c.goingEffects)) << c.name;
        EXPECT_TRUE(takeSounds().empty()) << c.name;
        // The removal effects go by themselves within a second.
        step(61);
        EXPECT_EQ(cell->content->getChildrenCount(), bare) << c.name;
    }
}

TEST_F(CellLooks, TheCoatEffectPlaysItsFramesAndGoesAfterThem)
{
    NodeBubbleColored* cell = bubble();
    cell->setLayer(BubbleLayer::Coat);
    cell->refresh();
    // Counted with the coat on. Clearing it takes one child away and adds the effect, so the
    // number stays the same until the effect ends.
    const std::size_t withCoat = cell->content->getChildrenCount();
    cell->setLayer(BubbleLayer::Coat, false);
    cell->refresh();
    EXPECT_EQ(cell->content->getChildrenCount(), withCoat);
    // The effect is still there after 34 frames and gone after 36, which is about 0.6 s at 60
    // frames a second.
    step(34);
    EXPECT_EQ(cell->content->getChildrenCount(), withCoat);
    step(2);
    EXPECT_EQ(cell->content->getChildrenCount(), withCoat - 1);
}

TEST_F(CellLooks, RopeShowsItsStateAndLeavesItsEffectOnTheField)
{
    NodeBubbleColored* cell = bubble();
    // A position away from the origin, so that an effect placed without regard to the cell would
    // show.
    cell->setPosition(100, 200);
    cell->ropeState = 1;
    cell->refresh();
    engine::Node* rope = look(cell, "TopRope");
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->getLocalZOrder(), 3);
    EXPECT_TRUE(rope->getChildByName(entry(2787))->isVisible());
    EXPECT_FALSE(rope->getChildByName(entry(2788))->isVisible());
    cell->ropeState = 2;
    cell->refresh();
    // The rope changes state in place: the same node stays and only swaps which of its two
    // children is visible.
    EXPECT_EQ(look(cell, "TopRope"), rope);
    EXPECT_FALSE(rope->getChildByName(entry(2787))->isVisible());
    EXPECT_TRUE(rope->getChildByName(entry(2788))->isVisible());

    // Counted on the field, not in content, because that is where the effect of a rope that goes
    // is added.
    const std::size_t fieldChildren = field->getChildrenCount();
    cell->ropeState = 0;
    cell->refresh();
    EXPECT_EQ(look(cell, "TopRope"), nullptr);
    ASSERT_EQ(field->getChildrenCount(), fieldChildren + 1);
    const engine::Node* effect = field->getChildren().back();
    EXPECT_FLOAT_EQ(effect->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(effect->getPositionY(), 200.0f);
    step(61);
    EXPECT_EQ(field->getChildrenCount(), fieldChildren);
}

TEST_F(CellLooks, ANetThatGoesFallsOffTheFieldWithAJump)
{
    NodeBubbleColored* cell = bubble();
    cell->setPosition(300, 500);
    // Once on the field, the net no longer takes its size from the cell, so the scale has to be
    // handed over to it.
    cell->setScale(0.8f);
    cell->setLayer(BubbleLayer::Net);
    cell->refresh();
    ASSERT_NE(look(cell, "TopNet"), nullptr);
    // Drops the sounds made so far, leaving just the one of the falling net to compare.
    takeSounds();
    const std::size_t fieldChildren = field->getChildrenCount();
    cell->setLayer(BubbleLayer::Net, false);
    cell->refresh();
    EXPECT_EQ(look(cell, "TopNet"), nullptr);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"postfix/tf_sho_start.ogg"});
    ASSERT_EQ(field->getChildrenCount(), fieldChildren + 1);
    const engine::Node* net = field->getChildren().back();
    EXPECT_EQ(net->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(net->getScaleX(), 0.8f);
    // The jump lasts at most 0.8 + 5 x 0.05 s; then the net is gone.
    step(64);
    EXPECT_EQ(field->getChildrenCount(), fieldChildren);
}

TEST_F(CellLooks, VineChainPieceAndAngleByDirection)
{
    struct VineCase {
        int direction;
        float rotation;
        // An index into the pieces array below.
        int shown; // 0 centre, 1 end A, 2 end B, -1 none
    };
    // 210 is the centre. From 211 to 222 the directions come in pairs that share an angle, the odd
    // one showing end A and the even one end B: 215 and 216 are both turned by 120 degrees. A
    // value outside 210 to 222, even 0, still makes the look, but at 120 degrees and with no piece
    // visible.
    const VineCase cases[] = {{210, 0, 0},   {211, 0, 1},   {212, 0, 2},   {213, 180, 1}, {214, 180, 2},
                              {215, 120, 1}, {216, 120, 2}, {217, 60, 1},  {218, 60, 2},  {219, 300, 1},
                              {220, 300, 2}, {221, 240, 1}, {222, 240, 2}, {209, 120, -1}, {500, 120, -1},
                              {0, 120, -1}};
    const std::string pieces[] = {entry(2226), entry(2806), entry(2807)};
    for (const VineCase& c : cases) {
        NodeBubbleColored* cell = bubble();
        cell->vineDirection = c.direction;
        cell->refresh();
        engine::Node* vine = look(cell, "TopVineChain");
        ASSERT_NE(vine, nullptr) << c.direction;
        EXPECT_FLOAT_EQ(vine->getRotation(), c.rotation) << c.direction;
        // All three pieces are checked, so one that stays visible beside the right one fails as
        // well.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(vine->getChildByName(pieces[i])->isVisible(), i == c.shown) << c.direction << " piece " << i;
        }
    }
    // A changed direction turns the look already there.
    NodeBubbleColored* cell = bubble();
    cell->vineDirection = 210;
    cell->refresh();
    cell->vineDirection = 216;
    cell->refresh();
    EXPECT_FLOAT_EQ(look(cell, "TopVineChain")->getRotation(), 120.0f);
    EXPECT_TRUE(look(cell, "TopVineChain")->getChildByName(pieces[2])->isVisible());
    EXPECT_FALSE(look(cell, "TopVineChain")->getChildByName(pieces[0])->isVisible());
}

TEST_F(CellLooks, RemovalMarkerByCauseAndBooster)
{
    const std::string markerName = entry(444);
    NodeBubbleColored* cell = bubble();
    cell->refresh();
    EXPECT_EQ(look(cell, markerName), nullptr);

    // A delay of 0 already counts as marked. Only a negative one, such as -1, means unmarked.
    cell->removeDelay = 0.0f;
    cell->refresh();
    engine::Node* marker = look(cell, markerName);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getLocalZOrder(), 2);
    EXPECT_NE(marker->getChildByName("Glow"), nullptr);
    // The cause is read when the marker is made. Changing it on a marked cell does nothing until
    // the mark is taken off and set again, as the next steps do.
    cell->removeCause = 7;
    cell->refresh();
    EXPECT_EQ(look(cell, markerName), marker); // a marked cell keeps its marker

    cell->removeDelay = -1.0f;
    cell->refresh();
    EXPECT_EQ(look(cell, markerName), nullptr);
    cell->removeDelay = 0.3f;
    cell->refresh();
    ASSERT_NE(look(cell, markerName), nullptr);
    // removeCause is still 7 from above, so the new marker shows the cross instead of the glow.
    EXPECT_NE(look(cell, markerName)->getChildByName("Cross"), nullptr);

    NodeBubbleColored* blue = bubble();
    // The selected booster is a static, read along with the cause. With the blue ball, cause 7
    // gives BlueGlow where it gave Cross before.
    LayerBoosterBar::boosterIndex = LayerBoosterBar::kBlueBall;
    blue->removeDelay = 0.0f;
    blue->removeCause = 7;
    blue->refresh();
    ASSERT_NE(look(blue, markerName), nullptr);
    EXPECT_NE(look(blue, markerName)->getChildByName("BlueGlow"), nullptr);

    NodeBubbleColored* unmarked = bubble();
    unmarked->removeDelay = 0.0f;
    // Cause 10 shows no marker at all, although the delay marks the cell.
    unmarked->removeCause = 10;
    unmarked->refresh();
    EXPECT_EQ(look(unmarked, markerName), nullptr);
}

TEST_F(CellLooks, PandaCoverLookAndItsToggle)
{
    const std::string pandaName = entry(2762);
    NodeBubbleColored* open = bubble();
    open->setLayer(BubbleLayer::Panda);
    open->coverState = 1;
    open->refresh();
    auto* panda = dynamic_cast<engine::SkeletonAnimation*>(look(open, pandaName));
    ASSERT_NE(panda, nullptr);
    EXPECT_EQ(panda->getCurrentAnimationName(), "idle02");
    // A panda made in the open state plays idle02 once. The looping one comes only after
    // toggleCover().
    EXPECT_FALSE(panda->getCurrent()->getLoop());

    NodeBubbleColored* closed = bubble();
    closed->setLayer(BubbleLayer::Panda);
    closed->coverState = 2;
    closed->refresh();
    panda = dynamic_cast<engine::SkeletonAnimation*>(look(closed, pandaName));
    ASSERT_NE(panda, nullptr);
    EXPECT_EQ(panda->getCurrentAnimationName(), "idle01");
    EXPECT_TRUE(panda->getCurrent()->getLoop());

    // Opening: "01", then "idle02" looping after 0.266667 s; closing the reverse.
    panda->clearCalls();
    closed->toggleCover();
    EXPECT_EQ(closed->coverState, 1);
    ASSERT_EQ(panda->getCalls().size(), 2u);
    EXPECT_EQ(panda->getCalls()[0].name, "01");
    EXPECT_FALSE(panda->getCalls()[0].loop);
    EXPECT_EQ(panda->getCalls()[1].name, "idle02");
    EXPECT_TRUE(panda->getCalls()[1].loop);
    EXPECT_NEAR(panda->getCalls()[1].delay, 0.266667f, 1e-6);
    // An open cover lets the bubble match by colour; a closed one makes matchColor() give 0.
    EXPECT_FALSE(closed->matchColor() == 0);
    closed->toggleCover();
    EXPECT_EQ(closed->coverState, 2);
    // The list was not cleared between the toggles, so the calls of the second one stand at 2 and
    // 3.
    EXPECT_EQ(panda->getCalls()[2].name, "02");
    EXPECT_EQ(panda->getCalls()[3].name, "idle01");
    EXPECT_EQ(closed->matchColor(), 0);

    // Without the layer the cover state goes with the look.
    closed->setLayer(BubbleLayer::Panda, false);
    closed->refresh();
    EXPECT_EQ(closed->coverState, -1);
    EXPECT_EQ(look(closed, pandaName), nullptr);
    // -1 means no cover, and toggling must not create one.
    closed->toggleCover();
    EXPECT_EQ(closed->coverState, -1);

    NodeBubbleColored* stray = bubble();
    stray->coverState = 2;
    stray->refresh();
    EXPECT_EQ(stray->coverState, -1);

    // A cover without its look only changes the state.
    NodeBubbleColored* lookless = bubble();
    // refresh() drops a cover state that has no layer, as the bubble above shows, so this one is
    // toggled without it.
    lookless->coverState = 1;
    lookless->toggleCover();
    EXPECT_EQ(lookless->coverState, 2);
}

TEST_F(CellLooks, HelmetClosesWhenItsLookIsMade)
{
    NodeBubbleColored* cell = bubble();
    cell->setLayer(BubbleLayer::Helmet);
    // Setting the layer is not enough to close the helmet. Until refresh() makes the look the
    // state is -1 and the bubble still matches as colour 3.
    EXPECT_EQ(cell->helmetState, -1);
    EXPECT_EQ(cell->matchColor(), 3);
    cell->refresh();
    EXPECT_EQ(cell->helmetState, 0);
    ASSERT_TRUE(cell->helmetAnim);
    EXPECT_EQ(cell->helmetAnim->getCurrentAnimationName(), "close");
    EXPECT_EQ(cell->matchColor(), 0);
    // The look exists by now, so the next refresh() must not play "close" again and set the state
    // back to 0.
    cell->helmetState = 1; // the board opens it
    cell->refresh();
    EXPECT_EQ(cell->helmetState, 1);
    EXPECT_EQ(cell->matchColor(), 3);
}

TEST_F(CellLooks, PlusMinusCounterTexts)
{
    NodeBubbleColored* cell = bubble();
    cell->plusMinusCount = 3;
    cell->refresh();
    engine::Node* counter = look(cell, "TopPlusMinusChange");
    ASSERT_NE(counter, nullptr);
    // Gets the text of one label by its string table number. One label writes the plus sign and
    // the other does not: "+3" and "3".
    auto text = [&](int name) { return dynamic_cast<engine::ui::Text*>(counter->getChildByName(entry(name)))->getString(); };
    EXPECT_EQ(text(2802), "+3");
    EXPECT_EQ(text(2803), "3");
    ASSERT_TRUE(cell->plusMinusTimeline);
    EXPECT_EQ(cell->plusMinusTimeline->getCurrentFrame(), 0);
    cell->plusMinusCount = -2;
    cell->refresh();
    EXPECT_EQ(text(2803), "-2");
    // The sign picks the frame: 0 for a positive count, 20 for a negative one.
    EXPECT_EQ(cell->plusMinusTimeline->getCurrentFrame(), 20);
    cell->plusMinusCount = 0;
    cell->refresh();
    // At 0 the timeline is let go but the counter node stays in content, so the two must not be
    // taken to exist together.
    EXPECT_FALSE(cell->plusMinusTimeline);
    EXPECT_EQ(look(cell, "TopPlusMinusChange"), counter);
}

TEST_F(CellLooks, TopRootSkeletonsFollowTheCellAndGoWithIt)
{
    NodeBubbleColored* cell = bubble();
    // Position, scale and an offset of content are all set, because the place of the skeletons
    // depends on all three.
    cell->setPosition(50, 60);
    cell->setScale(0.5f);
    cell->content->setPosition(10, 20);
    cell->setLayer(BubbleLayer::Fly);
    cell->setLayer(BubbleLayer::SnowMonster);
    cell->setLayer(BubbleLayer::Octopus);
    cell->refresh();
    cell->refresh();
    // Three layers and two refreshes give three skeletons, so the second refresh() added none.
    ASSERT_EQ(topRoot->getChildrenCount(), 3u);
    ASSERT_TRUE(cell->flyAnim);
    EXPECT_EQ(cell->flyAnim->getParent(), topRoot);
    EXPECT_EQ(cell->flyAnim->getCurrentAnimationName(), "idle");
    EXPECT_EQ(cell->snowMonsterAnim->getCurrentAnimationName(), "snow_monster");
    EXPECT_EQ(cell->octopusAnim->getCurrentAnimationName(), "octopus");
    EXPECT_FLOAT_EQ(cell->flyAnim->getScaleX(), 0.5f);

    cell->setPosition(150, 160);
    // The skeletons are not children of the cell, so they catch up with it in a step. The content
    // offset is scaled: 150 + 10 x 0.5 = 155 and 160 + 20 x 0.5 = 170.
    step(1);
    for (const engine::Node* anim : topRoot->getChildren()) {
        EXPECT_FLOAT_EQ(anim->getPositionX(), 155.0f);
        EXPECT_FLOAT_EQ(anim->getPositionY(), 170.0f);
    }

    cell->setLayer(BubbleLayer::Octopus, false);
    cell->refresh();
    EXPECT_EQ(topRoot->getChildrenCount(), 2u);
    EXPECT_FALSE(cell->octopusAnim);

    // A cell the board takes off the field takes its skeletons along.
    cell->removeFromParent();
    EXPECT_EQ(topRoot->getChildrenCount(), 0u);
}

TEST_F(CellLooks, TopRootSkeletonsWaitForTheBoardsRoot)
{
    // Without a root there is nowhere to put the skeleton, so refresh() makes none. The layer
    // stays set, and a later refresh() catches up.
    NodeBubble::nodeTopRoot = nullptr;
    NodeBubbleColored* cell = bubble();
    cell->setLayer(BubbleLayer::Fly);
    cell->refresh();
    EXPECT_FALSE(cell->flyAnim);
    NodeBubble::nodeTopRoot = topRoot;
    cell->refresh();
    EXPECT_TRUE(cell->flyAnim);
}

TEST_F(CellLooks, BeetlesAndAlienSitInTheLook)
{
    NodeBubbleColored* cell = bubble();
    cell->setLayer(BubbleLayer::GoldenBeetles);
    cell->setLayer(BubbleLayer::Alien);
    cell->alienVariant = 1;
    cell->refresh();
    cell->refresh();
    ASSERT_TRUE(cell->beetlesAnim);
    ASSERT_TRUE(cell->alienAnim);
    // Unlike the fly or the octopus, the beetles are a child of content and so move with the cell.
    EXPECT_EQ(cell->beetlesAnim->getParent(), cell->content);
    EXPECT_EQ(cell->alienAnim->getCurrentAnimationName(), "idle1");
    const float pace = cell->alienAnim->getTimeScale();
    // The pace is one of three fixed values, which is why an exact comparison of floats works
    // here.
    EXPECT_TRUE(pace == 0.95f || pace == 1.0f || pace == 1.05f) << pace;

    NodeBubbleColored* second = bubble();
    // alienVariant is left as it is here, and idle2 is then the animation used.
    second->setLayer(BubbleLayer::Alien);
    second->refresh();
    EXPECT_EQ(second->alienAnim->getCurrentAnimationName(), "idle2");

    cell->setLayer(BubbleLayer::GoldenBeetles, false);
    cell->setLayer(BubbleLayer::Alien, false);
    cell->refresh();
    EXPECT_FALSE(cell->beetlesAnim);
    EXPECT_FALSE(cell->alienAnim);
}

TEST_F(CellLooks, ToggleFadeFadesTheBubblePictureOnly)
{
    NodeBubbleColored* cell = bubble();
    cell->fadeState = 1;
    cell->toggleFade();
    EXPECT_EQ(cell->fadeState, 2);
    step(21);
    // The fade ends at 100 while refresh() sets 128 for a faded bubble, so the picture is looked
    // at without a refresh() in between.
    EXPECT_EQ(cell->picture->getOpacity(), 100);
    cell->toggleFade();
    EXPECT_EQ(cell->fadeState, 1);
    step(21);
    EXPECT_EQ(cell->picture->getOpacity(), 255);

    // -1 is not a ghost, so there is nothing to toggle.
    cell->fadeState = -1;
    cell->toggleFade();
    EXPECT_EQ(cell->fadeState, -1);

    // Another kind has no bubble picture: only its state changes.
    NodeBubbleKind34* other = place(NodeBubbleKind34::create(2));
    other->fadeState = 1;
    other->toggleFade();
    EXPECT_EQ(other->fadeState, 2);
    step(21);
    EXPECT_EQ(other->picture->getOpacity(), 255);
    NodeBubble* plain = bare(2);
    plain->fadeState = 2;
    plain->toggleFade();
    EXPECT_EQ(plain->fadeState, 1);
}

TEST_F(CellLooks, SetLockStatePlaysTheLocksFrames)
{
    NodeBubbleColored* cell = bubble();
    // Makes the look itself, without a refresh(). State 1 plays frames 0 to 20 and state 2 goes on
    // from 20 to 40.
    cell->setLockState(1);
    ASSERT_TRUE(cell->lockTimeline);
    ASSERT_NE(look(cell, "TopVine"), nullptr);
    EXPECT_EQ(cell->lockTimeline->getStartFrame(), 0);
    EXPECT_EQ(cell->lockTimeline->getEndFrame(), 20);
    cell->setLockState(2);
    EXPECT_EQ(cell->lockTimeline->getStartFrame(), 20);
    EXPECT_EQ(cell->lockTimeline->getEndFrame(), 40);
    // In lock state 2 the bubble matches no colour. Taking the lock off gives colour 3 back.
    EXPECT_EQ(cell->matchColor(), 0);
    cell->setLockState(0);
    EXPECT_EQ(look(cell, "TopVine"), nullptr);
    EXPECT_FALSE(cell->lockTimeline);
    EXPECT_EQ(cell->matchColor(), 3);

    // A kind without a lock look only takes the state.
    NodeBubble* plain = bare(2);
    plain->setLockState(2);
    EXPECT_EQ(plain->lockState, 2);
}

TEST_F(CellLooks, GuardTurnsBySixtyDegreesInItsDirection)
{
    struct GuardCase {
        int angle;
        int turn;
        int expected;
    };
    // The angle wraps in both directions: 300 + 60 gives 0 and 0 - 60 gives 300. An angle of -1
    // means no guard and stays, and a turn of 0 moves nothing.
    for (const GuardCase& c : {GuardCase{300, 1, 0}, GuardCase{0, -1, 300}, GuardCase{120, 1, 180},
                               GuardCase{-1, 1, -1}, GuardCase{60, 0, 60}}) {
        NodeBubbleColored* cell = bubble();
        cell->guardAngle = c.angle;
        cell->guardTurn = c.turn;
        // Makes the guard's look, which rotateGuard() then turns and from which the angle is read
        // below.
        cell->refresh();
        cell->rotateGuard();
        // The stored angle changes at once, while the look needs the following frames to get
        // there.
        EXPECT_EQ(cell->guardAngle, c.expected) << c.angle << " " << c.turn;
        // An angle of 0 is a guard too and has a look, although it does not raise the drawing
        // order.
        if (c.angle >= 0) {
            step(21);
            // The turn takes the short way round: compare the directions the guard points in.
            const float shown = std::fmod(look(cell, entry(2764))->getRotation() + 720.0f, 360.0f);
            EXPECT_NEAR(shown, static_cast<float>(c.expected), 0.01f) << c.angle << " " << c.turn;
        }
    }
}

TEST_F(CellLooks, PopLooksByKindAndColour)
{
    NodeBubbleColored* green = bubble(3);
    engine::Node* pop = green->getSecondAnimationNode();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getName(), "ColourPop3");
    EXPECT_NE(green->getLineRemoveNode(), nullptr);
    // A closed cover makes matchColor() give 0, so the pop look has to be chosen by the bubble's
    // own colour.
    green->coverState = 2; // still pops in its own colour
    ASSERT_NE(green->getSecondAnimationNode(), nullptr);
    EXPECT_EQ(green->getSecondAnimationNode()->getName(), "ColourPop3");

    // Colour 9 has neither of the two looks, so callers must be ready for null.
    EXPECT_EQ(bubble(9)->getSecondAnimationNode(), nullptr);
    EXPECT_EQ(bubble(9)->getLineRemoveNode(), nullptr);
    // For the other kinds the kind number decides: 2 and 7 have a pop look, 5 has none.
    EXPECT_EQ(bare(5)->getSecondAnimationNode(), nullptr);
    ASSERT_NE(bare(2)->getSecondAnimationNode(), nullptr);
    EXPECT_EQ(bare(7)->getSecondAnimationNode()->getName(), "PopKind7");
}

} // namespace
