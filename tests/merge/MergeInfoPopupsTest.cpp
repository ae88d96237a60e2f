// The item information popup and the two help popups.

#include "MergeTestSupport.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBuildHelp.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeInfo.h"
#include "stores/LayoutLookup.h"

namespace {

// The popup is put in the scene under a fixed name, and a test later looks that name up to see
// whether the popup is gone. Popups are opened on the bare scene here, without the merge main
// layer.
class MergeInfoPopupsTest : public merge_test::MergeTest {
protected:
    // Adds the popup to the running scene first and sets the item afterwards, so setItem works on
    // a popup that is already shown.
    LayerMergeInfo* openInfo(int type, int level)
    {
        LayerMergeInfo* info = LayerMergeInfo::create();
        scene->addChild(info, 1, "LayerMergeInfomation");
        info->setItem(type, level);
        return info;
    }
    // Cell indices start at 0 while levels start at 1, so index 5 asks about level 6. The answer
    // is whether the cell's lock node is visible.
    static bool locked(LayerMergeInfo* info, int i) { return childByEntry(info->chainCell(i), 3482)->isVisible(); }
};

TEST_F(MergeInfoPopupsTest, TheChainShowsAsManyCellsAsItsTypeHasLevels)
{
    struct Case {
        int type;
        int cells;
    };
    // The chain has a fixed number of cells, and those past the type's last level are hidden, not
    // missing. For the copier, cells 0 to 2 show and the rest must exist but stay invisible.
    for (const Case& c : {Case{kMergeCopier, 3}, Case{kMergeAdventure, 16}, Case{kMergeSand, 7}}) {
        LayerMergeInfo* info = openInfo(c.type, 1);
        for (int i = 0; i < LayerMergeInfo::kChainCells; ++i) {
            ASSERT_NE(info->chainCell(i), nullptr);
            EXPECT_EQ(info->chainCell(i)->isVisible(), i < c.cells) << c.type << " cell " << i + 1;
        }
        // The last visible cell carries its own level number: the copier's is cell 2, labelled
        // "3".
        EXPECT_EQ(textLabelOf(childByEntry(info->chainCell(c.cells - 1), 3483))->getString(), std::to_string(c.cells));
        info->removeFromParent();
    }
}

TEST_F(MergeInfoPopupsTest, UndiscoveredLevelsAreLockedWhileTheItemItselfShows)
{
    // Levels 1 and 6 are found and level 2 is not, so cells 0 and 5 must be open and cell 1 locked
    // with its picture hidden.
    LayerMergeCollection::setDiscovered(kMergeFood, 1, true);
    LayerMergeCollection::setDiscovered(kMergeFood, 6, true);
    LayerMergeInfo* info = openInfo(kMergeFood, 6);
    EXPECT_EQ(info->nameLabel()->getString(), getStringById(454) + " lv.6");
    EXPECT_EQ(info->itemSprite()->getResourceName(), "shout/inorder/5_food6.png");
    EXPECT_FALSE(locked(info, 0));
    EXPECT_TRUE(locked(info, 1));
    EXPECT_FALSE(childByEntry(info->chainCell(1), 582)->isVisible());
    EXPECT_FALSE(locked(info, 5));
    EXPECT_EQ(childByEntry<engine::Sprite*>(info->chainCell(5), 582)->getResourceName(), "shout/inorder/5_food6.png");
    tapNode(childByEntries(info->root(), {2, 3, 4}));
    // The closing is pinned to the frame: the popup is still there after 18 steps and gone after
    // the 19th.
    step(18);
    EXPECT_NE(info->getParent(), nullptr);
    step(1);
    EXPECT_EQ(scene->getChildByName("LayerMergeInfomation"), nullptr);
}

TEST_F(MergeInfoPopupsTest, TheBoardGuideWaitsUntilTheHelpHasClosed)
{
    LayerGuide* guide = LayerGuide::create();
    scene->addChild(guide, 5);
    // The guide step and the plate are saved before the board is created, so the board starts with
    // two matching flowers side by side at guide step 2.
    store()->setIntegerForKey("merge_guide", 2);
    savePlate({{5, 1, kMergeFlower, 1}, {6, 1, kMergeFlower, 1}});
    MergeBoard* board = addBoard();
    LayerMergeHelp* help = LayerMergeHelp::create();
    scene->addChild(help, 0, "LayerMergeHelp");
    step(109);
    tapNode(childByEntries(help->root(), {2, 4}));
    EXPECT_EQ(help->timeline()->getStartFrame(), 154);
    // The guide must stay hidden for as long as the help is still in the scene. The step that
    // removes the help also shows the guide and moves the saved step from 2 to 3.
    step(18);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_NE(help->getParent(), nullptr);
    step(1);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(store()->getIntegerForKey("merge_guide", 0), 3);
    EXPECT_FLOAT_EQ(board->itemAt(5, 1)->getScale(), 0.9999f);
    EXPECT_EQ(scene->getChildByName("LayerMergeHelp"), nullptr);
}

TEST_F(MergeInfoPopupsTest, TheBuildHelpClosesOnItsCloseButtonOnly)
{
    LayerMergeBuildHelp* help = LayerMergeBuildHelp::create();
    scene->addChild(help, 0, "LayerMergeBuildHelp");
    step(109);
    engine::Node* close = childByEntries(help->root(), {2, 4});
    // The same button is tapped twice with only its tag changed, which shows that the popup goes
    // by the tag: with 3 the tap does nothing, with 0 it closes.
    close->setTag(3);
    tapNode(close);
    step(30);
    EXPECT_NE(help->getParent(), nullptr);
    close->setTag(0);
    tapNode(close);
    step(30);
    EXPECT_EQ(scene->getChildByName("LayerMergeBuildHelp"), nullptr);
}

} // namespace
