// What the ordinary bubble shows for its colour, picture set and marks, and the panda overlay it
// carries as its gem from level 11 on.

#include <string>

#include "board/BoardTestSupport.h"
#include "board/nodes/NodeBubbleColored.h"
#include "board/nodes/NodePandaOverlay.h"
#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/Sprite.h"

namespace {

// Puts an ordinary bubble into one state at a time and reads back the nodes it then holds. Most
// tests place a bubble, set its fields or layers by hand, call refresh() and look at its picture
// or at the named children of content. Where refresh() runs twice in a row, a look that was added
// again instead of kept would be counted as 2. The picture set, the level and the level source are
// statics shared by the cells, so a test that depends on them sets them before it makes the
// bubble.
class ColoredBubble : public board_test::BoardTest {
protected:
    NodeBubbleColored* bubble(int color)
    {
        return place(NodeBubbleColored::create(color));
    }
    // Reads picture without a check, so it is meant for cells that have one.
    static const std::string& frameOf(const NodeBubbleColored* cell) { return cell->picture->getResourceName(); }
};

TEST_F(ColoredBubble, PictureByColourSetAndFade)
{
    // A fade of -1 means no ghost, 1 a solid ghost and 2 a faded one. Opacity runs from 0 to 255.
    struct Case {
        int set;
        int color;
        int fade;
        const char* frame;
        int opacity;
    };
    // Colour 6 in set 2 has its picture in the clique folder while fade is -1, but with fade 1 the
    // picture comes straight from nearly/active, so the ghost state is looked at as well as the
    // set. Colour 3 keeps one picture in both ghost states and only its opacity differs, 128 when
    // faded and 255 when solid.
    const Case cases[] = {
        {0, 1, -1, "nearly/active/user_graph.png", 255},
        {0, 8, -1, "nearly/active/user_constrained.png", 255},
        {1, 4, -1, "nearly/active/rim/news_hey.png", 255},
        {2, 6, -1, "nearly/active/clique/news_multithreaded.png", 255},
        {7, 2, -1, "nearly/active/user_rate.png", 255}, // an unknown set counts as set 0
        {0, 3, 2, "nearly/active/user_configuration.png", 128},
        {0, 3, 1, "nearly/active/user_configuration.png", 255},
        {2, 6, 1, "nearly/active/user_must.png", 255},
        {0, 7, 2, "nearly/active/user_north.png", 255}, // no ghost picture for 7 and 8
        {0, 9, -1, "nearly/active/user_hamburger.png", 255},
    };
    for (const Case& c : cases) {
        NodeBubble::bubbleSet = c.set;
        // A new bubble for each row keeps a picture left by the row before from passing as the
        // expected one.
        NodeBubbleColored* cell = bubble(c.color);
        // The fade state is set after the bubble is made, so it is refresh() that has to bring
        // picture and opacity in line with it.
        cell->fadeState = c.fade;
        cell->refresh();
        EXPECT_EQ(frameOf(cell), c.frame) << c.set << "/" << c.color << "/" << c.fade;
        EXPECT_EQ(cell->picture->getOpacity(), c.opacity) << c.set << "/" << c.color << "/" << c.fade;
    }
    // Colour 0 gets the path that colour 1 shows in the first row, not an empty one. bubbleSet is
    // 0 here, left by the last row.
    EXPECT_EQ(NodeBubble::getBubbleFramePath(0), "nearly/active/user_graph.png");
    EXPECT_EQ(NodeBubble::getColorTimelinePath(5), "nearly/corr_efficiency.csb");
    EXPECT_EQ(NodeBubble::getColorTimelinePath(12), "nearly/corr_dry.csb");

    // A colour outside the tables leaves the picture as it was.
    NodeBubble::bubbleSet = 0;
    NodeBubbleColored* odd = bubble(4);
    // The picture for colour 4 is already there before this refresh(), from making and placing the
    // bubble, so there is something to keep.
    odd->color = 12;
    odd->refresh();
    EXPECT_EQ(frameOf(odd), "nearly/active/user_one_to_many.png");
}

// The second colour is a node named TopMerge in content, and its picture depends on the level
// source, the picture set and the colour together.
TEST_F(ColoredBubble, SecondColourLookBySourceAndSet)
{
    struct Case {
        int source;
        int set;
        int color;
        const char* frame;
    };
    // The rows with colours 1 and 5 take the picture of their set, rim for 1 and clique for 2. In
    // set 0 the name follows another pattern: the JSON source with colour 4 gives
    // BubbleDown01_04.png, the line source with colour 8 gives BubbleDown64.png. Colour 9 in set 1
    // does not come from the rim folder.
    const Case cases[] = {
        {LevelData::kSourceXml, 1, 5, "nearly/active/rim/news_daytime.png"},
        {LevelData::kSourceJson, 0, 4, "nearly/active/BubbleDown01_04.png"},
        {LevelData::kSourceLine, 0, 8, "nearly/active/BubbleDown64.png"},
        {LevelData::kSourceKeyword, 2, 1, "nearly/active/clique/news_trousers.png"},
        {LevelData::kSourceLine, 1, 9, "nearly/active/user_would.png"},
    };
    for (const Case& c : cases) {
        // Source and set are both in place before the bubble exists, so neither making it nor
        // refresh() can read the values of the row before.
        LevelData::levelSource = c.source;
        NodeBubble::bubbleSet = c.set;
        NodeBubbleColored* cell = bubble(2);
        cell->secondColor = c.color;
        cell->refresh();
        cell->refresh();
        ASSERT_EQ(countNamed(cell->content, "TopMerge"), 1) << c.frame;
        ASSERT_TRUE(cell->secondColorPicture) << c.frame;
        EXPECT_EQ(cell->secondColorPicture->getResourceName(), c.frame);
    }
    NodeBubbleColored* cell = bubble(2);
    cell->secondColor = 3;
    cell->refresh();
    // 0 means no second colour. The child must leave content and secondColorNode must be emptied
    // too, or the cell would go on holding a node that is no longer shown.
    cell->secondColor = 0;
    cell->refresh();
    EXPECT_EQ(cell->content->getChildByName("TopMerge"), nullptr);
    EXPECT_FALSE(cell->secondColorNode);
}

TEST_F(ColoredBubble, LanternAndDirtHideThePicture)
{
    NodeBubbleColored* lit = bubble(2);
    lit->lantern = true;
    lit->refresh();
    EXPECT_FALSE(lit->picture->isVisible());
    ASSERT_TRUE(lit->lanternNode);
    // The lamp sits two levels below content, under names from the string table. The cast gives
    // null when the inner child is missing or is not a sprite, and the next check catches that.
    auto* lamp = dynamic_cast<engine::Sprite*>(
        lit->lanternNode->getChildByName(stringTableEntry(111))->getChildByName(stringTableEntry(1486)));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getResourceName(), "nearly/active/user_suppose.png");
    // The lamp takes its colour once, when it is lit.
    lit->color = 4;
    // The colour went from 2 to 4, yet the frame and the count of one TopLantern stay the same, so
    // refresh() keeps the lantern it finds.
    lit->refresh();
    EXPECT_EQ(lamp->getResourceName(), "nearly/active/user_suppose.png");
    EXPECT_EQ(countNamed(lit->content, "TopLantern"), 1);

    NodeBubbleColored* dirty = bubble(2);
    dirty->dirt = true;
    dirty->lantern = true;
    dirty->refresh();
    EXPECT_FALSE(dirty->picture->isVisible());
    EXPECT_FALSE(dirty->lanternNode); // dirt goes first
    // Both marks are cleared together, because a lantern left on would go on hiding the picture by
    // itself.
    dirty->dirt = false;
    dirty->lantern = false;
    dirty->refresh();
    EXPECT_TRUE(dirty->picture->isVisible());
}

TEST_F(ColoredBubble, GemOfTheFirstTenLevels)
{
    // Level 10 is the last one with this gem, built from two named children of content. The next
    // test takes level 11, the other side of the limit.
    LevelData::setCurrentLevel(10);
    NodeBubbleColored* cell = bubble(7);
    cell->setLayer(BubbleLayer::Gem);
    cell->refresh();
    cell->refresh();
    EXPECT_EQ(frameOf(cell), "nearly/active/evid_tape.png");
    EXPECT_EQ(countNamed(cell->content, stringTableEntry(2828)), 1);
    ASSERT_EQ(countNamed(cell->content, stringTableEntry(2829)), 1);
    auto* light = dynamic_cast<engine::SkeletonAnimation*>(cell->content->getChildByName(stringTableEntry(2829)));
    ASSERT_NE(light, nullptr);
    // Hidden between glints; a glint comes within 3.1 + 2.9 s and plays its animation.
    step(1);
    EXPECT_FALSE(light->isVisible());
    // The pause is at least 3.1 s, which is 186 frames at 60 a second, less the one frame already
    // stepped. The longest wait of 6 s is 360 frames, so the limit of 400 leaves room.
    const int frames = engine::test::stepUntil([&] { return light->isVisible(); }, 400);
    EXPECT_GE(frames, 3.1 * 60 - 1);
    EXPECT_EQ(light->getCurrentAnimationName(), "animation");
    EXPECT_FALSE(cell->gemOverlay);

    // Clearing the layer has to take away both children, the second of which is the glint
    // skeleton.
    cell->setLayer(BubbleLayer::Gem, false);
    cell->refresh();
    EXPECT_EQ(cell->content->getChildByName(stringTableEntry(2828)), nullptr);
    EXPECT_EQ(cell->content->getChildByName(stringTableEntry(2829)), nullptr);
}

// From level 11 the gem is one NodePandaOverlay in content, held in gemOverlay. The bubble's own
// picture changes too, so both are checked.
TEST_F(ColoredBubble, GemFromLevelElevenIsThePandaOverlay)
{
    LevelData::setCurrentLevel(11);
    NodeBubble::bubbleSet = 2;
    NodeBubbleColored* cell = bubble(6);
    cell->setLayer(BubbleLayer::Gem);
    cell->refresh();
    cell->refresh();
    ASSERT_TRUE(cell->gemOverlay);
    // pandaOverlay() has to hand out the overlay the cell holds, not a second one.
    EXPECT_EQ(cell->pandaOverlay(), cell->gemOverlay.get());
    EXPECT_EQ(cell->gemOverlay->getParent(), cell->content);
    EXPECT_EQ(frameOf(cell), "nearly/active/evid_topic.png");
    EXPECT_EQ(cell->gemOverlay->bubbleAnim->getSkeletonFile(), "les_checked/les_nervous/skeletonBubble.skel");
    // The set picks the folder and the colour picks the atlas, but the number in the atlas name
    // need not be the colour: colour 6 uses Bubble62, while colour 3 uses Bubble03 in the overlay
    // test below.
    EXPECT_EQ(cell->gemOverlay->bubbleAnim->getAtlasFile(), "les_checked/les_nervous/Bubble62.atlas");

    cell->setLayer(BubbleLayer::Gem, false);
    cell->refresh();
    EXPECT_FALSE(cell->gemOverlay);
    // An empty gemOverlay does not prove that the node left content, so the children are searched
    // by type.
    for (const engine::Node* child : cell->content->getChildren()) {
        EXPECT_EQ(dynamic_cast<const NodePandaOverlay*>(child), nullptr);
    }
}

TEST_F(ColoredBubble, GemPopLooks)
{
    for (int color = 1; color <= 8; ++color) {
        // No gem layer is set and refresh() is not called: the pop look depends on the colour
        // alone. Colours 1 to 8 have one, while 0 and 9 give null, which a caller has to expect.
        engine::Node* gem = bubble(color)->getGemNode();
        ASSERT_NE(gem, nullptr) << color;
        EXPECT_EQ(gem->getTag(), color == 7 ? 20 : 24) << color;
        EXPECT_NE(bubble(color)->getGemAnimationNode(), nullptr) << color;
    }
    EXPECT_EQ(bubble(9)->getGemNode(), nullptr);
    EXPECT_EQ(bubble(9)->getGemAnimationNode(), nullptr);
    EXPECT_EQ(bubble(0)->getGemNode(), nullptr);
}

TEST_F(ColoredBubble, ElvesCircleTheBubble)
{
    NodeBubbleColored* one = bubble(1);
    one->setLayer(BubbleLayer::Elves);
    one->refresh();
    // The layer was set without a count, and refresh() made it one elf.
    EXPECT_EQ(one->elfCount, 1);
    EXPECT_NE(one->content->getChildByName("elves0"), nullptr);

    NodeBubbleColored* three = bubble(1);
    three->setLayer(BubbleLayer::Elves);
    // The count is set before refresh(), so the cell makes elves0 to elves2 at once.
    three->elfCount = 3;
    three->refresh();
    three->refresh();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "elves" + std::to_string(i);
        ASSERT_EQ(countNamed(three->content, name), 1) << i;
        // Each elf starts 50 degrees after the one before: 0, 50 and 100.
        EXPECT_FLOAT_EQ(three->content->getChildByName(name)->getRotation(), 50.0f * static_cast<float>(i));
        EXPECT_TRUE(three->content->getChildByName(name)->isVisible());
    }
    // A coat only hides the elves. Their nodes stay in content, so getChildByName() still finds
    // them.
    three->setLayer(BubbleLayer::Coat);
    three->refresh();
    EXPECT_FALSE(three->content->getChildByName("elves2")->isVisible());

    three->setLayer(BubbleLayer::Elves, false);
    three->refresh();
    // The nodes go with the layer but the count stays at 3, so elfCount alone does not tell
    // whether elves are shown.
    EXPECT_EQ(three->elfCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(three->content->getChildByName("elves" + std::to_string(i)), nullptr);
    }
}

TEST_F(ColoredBubble, CrownLockFillBoosterAndIronChain)
{
    // The four marks are set together to show that they can share a cell and that each still gets
    // just one node.
    NodeBubbleColored* cell = bubble(4);
    cell->setLayer(BubbleLayer::Crown);
    cell->fillBooster = true;
    cell->lockState = 2;
    cell->ironChainVariant = 37;
    cell->refresh();
    cell->refresh();
    for (const char* name : {"TopCrown", "TopFillBooster", "TopVine", "TopIronChain"}) {
        EXPECT_EQ(countNamed(cell->content, name), 1) << name;
    }
    ASSERT_TRUE(cell->lockTimeline);
    // refresh() puts lock state 2 straight on frame 40, the last frame of the stretch that
    // setLockState(2) plays.
    EXPECT_EQ(cell->lockTimeline->getCurrentFrame(), 40);
    auto* chain = dynamic_cast<engine::Sprite*>(cell->ironChainNode->getChildByName(stringTableEntry(582)));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->getResourceName(), "nearly/active/correct/char_bitmap.png");
    EXPECT_FLOAT_EQ(chain->getRotation(), -60.0f);

    // The crown and the fill booster stay; the lock and the chain go with their state.
    cell->setLayer(BubbleLayer::Crown, false);
    cell->fillBooster = false;
    cell->lockState = 0;
    // The chain is off at -1, whereas the lock is off at 0.
    cell->ironChainVariant = -1;
    cell->refresh();
    EXPECT_NE(cell->content->getChildByName("TopCrown"), nullptr);
    EXPECT_NE(cell->content->getChildByName("TopFillBooster"), nullptr);
    EXPECT_EQ(cell->content->getChildByName("TopVine"), nullptr);
    EXPECT_EQ(cell->content->getChildByName("TopIronChain"), nullptr);

    struct ChainCase {
        int variant;
        const char* frame;
        float rotation;
    };
    // The variant decides both the picture and its turn. Variant 20 is turned by 60 degrees and 49
    // by -60, while 16 and 44 stand upright with different pictures.
    for (const ChainCase& c : {ChainCase{16, "nearly/active/correct/char_sell.png", 0.0f},
                               ChainCase{20, "nearly/active/correct/char_room.png", 60.0f},
                               ChainCase{44, "nearly/active/correct/char_bread.png", 0.0f},
                               ChainCase{49, "nearly/active/correct/char_bright.png", -60.0f}}) {
        NodeBubbleColored* chained = bubble(1);
        chained->ironChainVariant = c.variant;
        chained->refresh();
        auto* image = dynamic_cast<engine::Sprite*>(chained->ironChainNode->getChildByName(stringTableEntry(582)));
        EXPECT_EQ(image->getResourceName(), c.frame) << c.variant;
        EXPECT_FLOAT_EQ(image->getRotation(), c.rotation) << c.variant;
    }
}

TEST_F(ColoredBubble, TicketLooksFollowTheirCounts)
{
    struct Ticket {
        // A pointer to the count field lets one loop run the same checks on all the ticket kinds.
        int NodeBubbleColored::*count;
        const char* name;
    };
    // The nodes are found by their exact names, so these strings must match the ones the cell
    // gives letter for letter, "Maigc" included.
    const Ticket tickets[] = {
        {&NodeBubbleColored::magicPairTickets, "NodeCardMaigcPairTicket"},
        {&NodeBubbleColored::miniGameTickets, "NodeCardMiniGameTicket"},
        {&NodeBubbleColored::mergeTickets, "NodeCardMergeTicket"},
        {&NodeBubbleColored::wishWheelTickets, "NodeWishWheelCardTicket"},
        {&NodeBubbleColored::treasureTickets, "NodeTreasureExpressCardTicket"},
    };
    for (const Ticket& ticket : tickets) {
        NodeBubbleColored* cell = bubble(5);
        cell->*ticket.count = 2;
        cell->refresh();
        cell->refresh();
        ASSERT_EQ(countNamed(cell->content, ticket.name), 1) << ticket.name;
        const engine::Node* look = cell->content->getChildByName(ticket.name);
        EXPECT_FLOAT_EQ(look->getScaleX(), 2.0f);
        ASSERT_FALSE(look->getChildren().empty());
        // The badge is found by its place as the last child, so a child drawn after it would break
        // this check.
        const auto* badge = dynamic_cast<const engine::Sprite*>(look->getChildren().back());
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getResourceName(), "nearly/active/evid_throw.png");
        // The badge is a child of the look, so the scales multiply: 2 x 0.5 shows it at its normal
        // size.
        EXPECT_FLOAT_EQ(badge->getScaleX(), 0.5f);
        cell->*ticket.count = -1; // a negative count changes nothing
        cell->refresh();
        EXPECT_NE(cell->content->getChildByName(ticket.name), nullptr) << ticket.name;
        // Only a count of exactly 0 takes the look away, which is why -1 was tried first while the
        // look was there.
        cell->*ticket.count = 0;
        cell->refresh();
        EXPECT_EQ(cell->content->getChildByName(ticket.name), nullptr) << ticket.name;
    }
}

TEST_F(ColoredBubble, ATicketGoesOnlyOnABareBubble)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*mark)(NodeBubbleColored&);
    };
    const Case cases[] = {
        {"gem", [](NodeBubbleColored& c) { c.setLayer(BubbleLayer::Gem); }},
        {"elves", [](NodeBubbleColored& c) { c.setLayer(BubbleLayer::Elves); }},
        {"crown", [](NodeBubbleColored& c) { c.setLayer(BubbleLayer::Crown); }},
        {"bee cell", [](NodeBubbleColored& c) { c.setLayer(BubbleLayer::BeeCell); }},
        {"second bee cell", [](NodeBubbleColored& c) { c.setLayer(BubbleLayer::BeeCell2); }},
        {"open cover", [](NodeBubbleColored& c) { c.coverState = 1; }},
        {"closed cover", [](NodeBubbleColored& c) { c.coverState = 2; }},
        {"lantern", [](NodeBubbleColored& c) { c.lantern = true; }},
        {"minus two", [](NodeBubbleColored& c) { c.minusTwo = true; }},
        {"plus two", [](NodeBubbleColored& c) { c.plusTwo = true; }},
        {"plus/minus", [](NodeBubbleColored& c) { c.plusMinusCount = -1; }},
        {"fill booster", [](NodeBubbleColored& c) { c.fillBooster = true; }},
        {"ghost", [](NodeBubbleColored& c) { c.fadeState = 1; }},
        {"lock", [](NodeBubbleColored& c) { c.lockState = 1; }},
        {"dirt", [](NodeBubbleColored& c) { c.dirt = true; }},
        {"iron chain", [](NodeBubbleColored& c) { c.ironChainVariant = 44; }},
        {"vine centre", [](NodeBubbleColored& c) { c.vineDirection = 210; }},
        {"merge ticket", [](NodeBubbleColored& c) { c.mergeTickets = 1; }},
        {"treasure ticket", [](NodeBubbleColored& c) { c.treasureTickets = 3; }},
        {"negative ticket count", [](NodeBubbleColored& c) { c.wishWheelTickets = -1; }},
    };
    // A bare bubble has to accept a ticket, or a method that refuses every cell would pass all the
    // rows below.
    EXPECT_TRUE(bubble(1)->addTicketMark());
    NodeBubbleColored* frozen = bubble(1);
    frozen->setLayer(BubbleLayer::Ice); // not among the marks that keep tickets away
    EXPECT_TRUE(frozen->addTicketMark());
    for (const Case& c : cases) {
        NodeBubbleColored* cell = bubble(1);
        // The cell is asked right after the mark is set. A refresh() in between would put a closed
        // cover without its Panda layer back to -1, and that row would test a bare bubble.
        c.mark(*cell);
        EXPECT_FALSE(cell->addTicketMark()) << c.name;
        EXPECT_FALSE(cell->canTakeTicket()) << c.name;
    }
}

TEST_F(ColoredBubble, PandaOverlayPlaysRandomActionsForItsWholeLife)
{
    NodeBubble::bubbleSet = 1;
    // The overlay stands on the field by itself, so it is tested without a bubble or the gem
    // layer.
    NodePandaOverlay* overlay = NodePandaOverlay::create(3);
    field->addChild(overlay);
    ASSERT_TRUE(overlay->pandaAnim);
    EXPECT_EQ(overlay->pandaAnim->getName(), "PandaSa");
    EXPECT_EQ(overlay->pandaAnim->getLocalZOrder(), 1);
    EXPECT_EQ(overlay->bubbleAnim->getAtlasFile(), "les_checked/les_byte/Bubble03.atlas");
    EXPECT_EQ(overlay->bubbleAnim->getLocalZOrder(), 0);
    const std::string first = overlay->pandaAnim->getCurrentAnimationName();
    // The panda and the bubble around it have to play the same action, or they would move apart.
    EXPECT_EQ(overlay->bubbleAnim->getCurrentAnimationName(), first);
    // The longest pause is 4 s: by then the next action started (the same one may come again).
    overlay->pandaAnim->clearCalls();
    step(4 * 60 + 2);
    EXPECT_FALSE(overlay->pandaAnim->getCalls().empty());

    // Re-coloured twice: one bubble skeleton, which joins in at the next action.
    overlay->setColor(0);
    overlay->setColor(9);
    int bubbles = 0;
    for (const engine::Node* child : overlay->getChildren()) {
        // Counts every child except the panda. A bubble skeleton left behind by either setColor()
        // would make the sum larger than 1.
        bubbles += child != overlay->pandaAnim.get() ? 1 : 0;
    }
    EXPECT_EQ(bubbles, 1);
    EXPECT_EQ(overlay->bubbleAnim->getAtlasFile(), "les_checked/les_byte/Bubble01.atlas");
    // The new skeleton has no animation yet. It gets one when the panda starts its next action,
    // within the 242 frames stepped below.
    EXPECT_EQ(overlay->bubbleAnim->getCurrentAnimationName(), "");
    step(4 * 60 + 2);
    EXPECT_NE(overlay->bubbleAnim->getCurrentAnimationName(), "");

    // The path helpers are static and follow the current set without an overlay. Colour 8 gives
    // Bubble64.
    NodeBubble::bubbleSet = 0;
    EXPECT_EQ(NodePandaOverlay::bubbleAtlasPath(8), "les_checked/les_nose/Bubble64.atlas");
    EXPECT_EQ(NodePandaOverlay::bubbleSkeletonPath(), "les_checked/les_nose/skeletonBubble.skel");
}

} // namespace
