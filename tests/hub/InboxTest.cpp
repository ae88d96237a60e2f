/*
 * Checks the inbox from its saved text up to its popup. A mail is four numbers in one
 * '*'-separated string, and LayerInbox::mails is the list held in memory, which is read from that
 * string when it is empty. The tests plant a text with saveMailsText, change the inbox through the
 * store's calls or by taps, and compare the list, the rows, the badge, the coins and the text
 * written back. A text planted while the popup is open needs refresh() to reach the rows.
 */
#include "hub/LayerInbox.h"

#include <string>
#include <vector>

#include "HubTestSupport.h"
#include "common/GameClock.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "hub/ItemInboxMail.h"
#include "stores/ItemCoins.h"

namespace {

using Mail = LayerInbox::Mail;

// Reads the stored text and not the list in memory, so a change that was made but not written is
// noticed. An inbox never saved and one emptied both read as "".
std::string savedMails()
{
    return engine::UserDefault::getInstance()->getStringForKey("inbox_mails", "");
}

void saveMailsText(const std::string& text)
{
    engine::UserDefault::getInstance()->setStringForKey("inbox_mails", text);
    // Without this the list read for an earlier text would stay in use, since the saved text is
    // read again when the list is empty.
    LayerInbox::mails.clear();
}

// --- the store ---------------------------------------------------------------------------------

struct ParseCase {
    const char* text;
    std::vector<Mail> mails;
};

class InboxParse : public ::testing::TestWithParam<ParseCase> {};

// A fixed present for the month rule. The table's 97321600 lies 2678400 seconds before it, which
// is 31 days of 86400 seconds, and that claimed mail is dropped; 97321601 is one second younger
// and is kept.
constexpr int kNow = 100000000;

TEST_P(InboxParse, ReadsCompleteMailsAndDropsMonthOldClaimedOnes)
{
    EXPECT_EQ(LayerInbox::parseMails(GetParam().text, kNow), GetParam().mails) << GetParam().text;
}

// The damaged fields traced: "abc" and "x" read as 0, 7 counts as claimed, and 99999999999 is held
// at 2147483647, the largest 32-bit int. Three fields alone, as in "1*2*3", give no mail.
INSTANTIATE_TEST_SUITE_P(
    Table, InboxParse,
    ::testing::Values(
        ParseCase{"3*5000*0*1000", {{3, 5000, false, 1000}}},
        ParseCase{"", {}},
        ParseCase{"1*2*3", {}},
        // A trailing part of a mail is no mail.
        ParseCase{"3*5000*0*1000*4*700", {{3, 5000, false, 1000}}},
        // Claimed a month less a second ago stays; a month ago goes. Unclaimed mails never go.
        ParseCase{"1*10*1*97321601*2*20*1*97321600*3*30*0*0", {{1, 10, true, 97321601}, {3, 30, false, 0}}},
        // Any non-zero claimed field is claimed; damaged fields read as numbers can, never out of range.
        ParseCase{"2*abc*7*99999999*x*99999999999*0*5", {{2, 0, true, 99999999}, {0, 2147483647, false, 5}}}));

TEST(InboxFormat, WritesFourFieldsAMailWithoutATrailingSeparator)
{
    EXPECT_EQ(LayerInbox::formatMails({}), "");
    EXPECT_EQ(LayerInbox::formatMails({{3, 5000, false, 1000}, {1, 2, true, -4}}), "3*5000*0*1000*1*2*1*-4");
}

class InboxStoreTest : public hub_test::HubTest {};

TEST_F(InboxStoreTest, CountsUnclaimedMailsAndRereadsAnEmptyInbox)
{
    saveMailsText("3*5000*0*1000");
    EXPECT_EQ(LayerInbox::mailCount(), 1);
    EXPECT_EQ(LayerInbox::mailAt(0), (Mail{3, 5000, false, 1000}));
    // An index past the end or below zero answers with a default mail, so a caller need not check
    // the range first.
    EXPECT_EQ(LayerInbox::mailAt(1), Mail{});
    EXPECT_EQ(LayerInbox::mailAt(-1), Mail{});

    // Starts counting before the change and hands back a pointer, so the number read later
    // includes the posts made since.
    int* changed = countPosts("mail_changed");
    LayerInbox::addMail(1, 2500, gameClockSeconds());
    EXPECT_EQ(LayerInbox::mailCount(), 2);
    EXPECT_EQ(*changed, 1);
    EXPECT_EQ(savedMails(), "3*5000*0*1000*1*2500*0*" + std::to_string(gameClockSeconds()));
}

// Index 2 names the second of two equal mails, yet the first one goes: the order left is 7, 5 and
// not 5, 7. Index 9 removes nothing but still posts, which makes the second post.
TEST_F(InboxStoreTest, RemovingTakesTheFirstEqualMailAndAlwaysSavesAndPosts)
{
    saveMailsText("5*100*0*1000*7*200*0*1000*5*100*0*1000");
    int* changed = countPosts("mail_changed");
    // The list is read first: removing never saves an inbox it has not read over the saved one.
    LayerInbox::removeMail(2);
    EXPECT_EQ(LayerInbox::mails, (std::vector<Mail>{{7, 200, false, 1000}, {5, 100, false, 1000}}));
    LayerInbox::removeMail(9);
    EXPECT_EQ(LayerInbox::mails.size(), 2u);
    EXPECT_EQ(*changed, 2);
    EXPECT_EQ(savedMails(), "7*200*0*1000*5*100*0*1000");
}

// --- the popup ---------------------------------------------------------------------------------

class InboxPopupTest : public hub_test::HubTest {
protected:
    LayerInbox* open()
    {
        LayerInbox* inbox = LayerInbox::create();
        scene->addChild(inbox, 0, "LayerInbox");
        // Lets the popup's opening run before a test looks at it or taps it.
        stepSeconds(0.4f);
        return inbox;
    }
    engine::Node* content(LayerInbox* inbox) const { return childByEntry(inbox->panel(), 2619); }
    engine::Node* part(LayerInbox* inbox, int entry) const { return childByEntry(content(inbox), entry); }
};

TEST_F(InboxPopupTest, AnEmptyInboxShowsItsNoteOnly)
{
    LayerInbox* inbox = open();
    EXPECT_TRUE(childByEntry(inbox->panel(), 2618)->isVisible());
    EXPECT_FALSE(content(inbox)->isVisible());
}

TEST_F(InboxPopupTest, RowsStackInTheListWhichGrowsPastThreeMails)
{
    saveMailsText("1*10*0*0*2*20*0*0*3*30*0*0*4*40*0*0*5*50*0*0*6*60*0*0");
    LayerInbox* inbox = open();
    ASSERT_EQ(inbox->rows().size(), 6u);
    // Six rows of 110 scaled by 0.83 plus 10 give 557.8. Row 2 then sits at 557.8 - 10 - 182.6 =
    // 365.2, measured from the bottom, so the first mail is at the top.
    const float height = 6 * 110 * 0.83f + 10;
    EXPECT_FLOAT_EQ(inbox->list()->getInnerContainerSize().height, height);
    EXPECT_FLOAT_EQ(inbox->list()->getInnerContainerSize().width, 225.0f);
    EXPECT_FLOAT_EQ(inbox->rows()[2]->getPositionY(), height - 10 - 2 * 110 * 0.83f);
    EXPECT_FLOAT_EQ(inbox->rows()[2]->getPositionX(), 7.0f);
    EXPECT_TRUE(inbox->rows()[0]->highlight()->isVisible());
    EXPECT_FALSE(inbox->rows()[1]->highlight()->isVisible());

    saveMailsText("1*10*0*0");
    inbox->refresh();
    // One row would need 101.3, but the container does not shrink to that: 419 is its height for a
    // short list.
    EXPECT_FLOAT_EQ(inbox->list()->getInnerContainerSize().height, 419.0f);
}

TEST_F(InboxPopupTest, ClaimingPaysTheSelectedMailOnceAndTheBadgeDropsByOne)
{
    saveMailsText("1*500*0*0*4*1500*0*0*2*700*0*0");
    // The settings panel is made before the claim and not rebuilt, so its badge has to follow the
    // change by itself.
    LayerSettings* settings = LayerSettings::create();
    scene->addChild(settings);
    engine::Node* badge = childByEntry(settings->panel(), 702);
    EXPECT_EQ(textLabelOf(badge)->getString(), "3");

    LayerInbox* inbox = open();
    tapNode(inbox->rows()[1]->button());
    EXPECT_EQ(inbox->selectedIndex(), 1);
    auto* mailText = static_cast<engine::ui::Text*>(part(inbox, 1038));
    EXPECT_NE(mailText->getString().find("4th"), std::string::npos);
    EXPECT_EQ(static_cast<engine::ui::TextBMFont*>(part(inbox, 2625))->getString(), "1,500");

    // Taken before the tap, so the check measures what the claim pays and does not depend on the
    // starting coins.
    const int coins = ItemCoins::coins();
    tapNode(part(inbox, 2287));
    EXPECT_EQ(ItemCoins::coins(), coins + 1500);
    // The claimed mail stays in the list with its third field turned from 0 to 1; its neighbours
    // are unchanged.
    EXPECT_EQ(savedMails(), "1*500*0*0*4*1500*1*0*2*700*0*0");
    EXPECT_EQ(textLabelOf(badge)->getString(), "2");
    // The claim button gives way to the delete button, the one the next test taps.
    EXPECT_FALSE(part(inbox, 2287)->isVisible());
    EXPECT_TRUE(part(inbox, 2628)->isVisible());
    EXPECT_TRUE(part(inbox, 2443)->isVisible());
    EXPECT_EQ(inbox->rows()[1]->ageLabel()->getColor(), engine::Color3B(131, 131, 131));
    EXPECT_EQ(inbox->rows()[0]->ageLabel()->getColor(), engine::Color3B(195, 116, 54));
    // The coins were paid at the claim; the flight adds nothing more.
    stepSeconds(2.0f);
    EXPECT_EQ(ItemCoins::coins(), coins + 1500);
}

TEST_F(InboxPopupTest, DeletingTheLastOfThreeSelectedMailsSelectsTheNewLast)
{
    // The mails are claimed, so they carry the present time: with an old one the month rule would
    // drop them before the popup could show them.
    const std::string now = std::to_string(gameClockSeconds());
    saveMailsText("1*500*1*" + now + "*4*1500*1*" + now + "*2*700*1*" + now);
    LayerInbox* inbox = open();
    inbox->selectMail(2);
    tapNode(part(inbox, 2628));
    // Index 2 no longer exists once two mails are left, so the selection moves back to 1. When the
    // last mail goes it becomes -1.
    EXPECT_EQ(inbox->selectedIndex(), 1);
    EXPECT_EQ(inbox->rows().size(), 2u);
    EXPECT_TRUE(inbox->rows()[1]->highlight()->isVisible());
    inbox->selectMail(0);
    tapNode(part(inbox, 2628));
    inbox->selectMail(0);
    tapNode(part(inbox, 2628));
    EXPECT_EQ(inbox->selectedIndex(), -1);
    EXPECT_TRUE(childByEntry(inbox->panel(), 2618)->isVisible());
    EXPECT_EQ(savedMails(), "");
}

TEST_F(InboxPopupTest, TheMailTellsThePlaceAsAnEnglishOrdinal)
{
    saveMailsText("1*10*0*0*2*20*0*0*3*30*0*0*11*40*0*0*22*50*0*0*113*60*0*0");
    LayerInbox* inbox = open();
    auto* mailText = static_cast<engine::ui::Text*>(part(inbox, 1038));
    // 11 and 113 take "th" although they end in 1 and 3, while 22 takes "nd": the last two digits
    // decide before the last one does.
    const char* places[] = {"1st", "2nd", "3rd", "11th", "22nd", "113th"};
    for (int i = 0; i < 6; ++i) {
        inbox->selectMail(i);
        EXPECT_NE(mailText->getString().find(places[i]), std::string::npos) << mailText->getString();
    }
}

TEST_F(InboxPopupTest, ARowShowsItsAgeInDays)
{
    const int now = gameClockSeconds();
    // Three days and five seconds are 259205 seconds. Divided by 86400 and cut to whole days that
    // is 3, and the extra seconds keep the test off the exact boundary.
    saveMailsText("1*500*0*" + std::to_string(now - 3 * 86400 - 5));
    LayerInbox* inbox = open();
    EXPECT_EQ(inbox->rows()[0]->ageLabel()->getString(), "3D");
}

} // namespace
