/*
 * Sends messages, events and log lines through the bridge and reads them back from a recording
 * host. Interstitial ads are held back by the saved level and the saved "no_ad" value, while other
 * messages pass whatever those hold. The tall-screen flag is kept apart from the host and changes
 * only when it is set.
 */
#include "common/PlatformBridge.h"

#include "common/PlatformMessages.h"
#include "common/SavedSettings.h"
#include "CommonTestSupport.h"

using common_test::CommonTest;

namespace {

class PlatformBridge : public CommonTest {};

TEST_F(PlatformBridge, DropsInterstitialsBelowLevelTenAndWhenAdsAreOff)
{
    const struct {
        int level;   // 0: "levelId" unset
        int noAd;    // -1: "no_ad" unset
        bool sent;
    } cases[] = {
        {0, -1, false}, {1, -1, false}, {9, -1, false}, {10, -1, true}, {500, -1, true},
        {10, 100, false}, {3000, 100, false}, {10, 99, true}, {10, 0, true},
        // A stored level beyond the last one counts as the last level.
        {5000, -1, true}, {-7, -1, false},
    };
    for (const auto& c : cases) {
        // Both the saved game and the recorded calls are emptied, so that an unset value is really
        // unset and one case's message is not counted in the next.
        engine::UserDefault::getInstance()->clear();
        host->calls.clear();
        if (c.level != 0) {
            setSavedInt("levelId", c.level);
        }
        if (c.noAd != -1) {
            setSavedInt("no_ad", c.noAd);
        }
        // It goes out from level 10 on unless "no_ad" has reached 100; 99 still lets it through.
        sendPlatformMessage(kMessageInterstitialAd);
        EXPECT_EQ(host->messages(), c.sent ? std::vector<int>{3} : std::vector<int>{})
            << "level " << c.level << " no_ad " << c.noAd;
    }
}

TEST_F(PlatformBridge, SendsEveryOtherMessageAlways)
{
    // Level 1 and "no_ad" 100 would each be enough to drop an interstitial.
    setSavedInt("levelId", 1);
    setSavedInt("no_ad", 100);
    // The braces turn the constants into int, as the list needs one common type.
    for (int message : {int{kMessageRewardedVideo}, int{kMessageRating}, kMessageCoinPackBase + 1, int{kMessageWonderDeal}}) {
        sendPlatformMessage(message);
    }
    EXPECT_EQ(host->messages(), (std::vector<int>{8, 30, 51, 96}));
}

TEST_F(PlatformBridge, AllowsAdsFromLevelTen)
{
    EXPECT_FALSE(adsAllowed());
    setSavedInt("levelId", 9);
    EXPECT_FALSE(adsAllowed());
    setSavedInt("levelId", 10);
    EXPECT_TRUE(adsAllowed());
}

TEST_F(PlatformBridge, PassesValuesEventsAndLogLinesThrough)
{
    host->answers[3] = 21;
    EXPECT_EQ(getPlatformValue(3), 21);
    // The recorder was given no answer for 1, so -1 comes back.
    EXPECT_EQ(getPlatformValue(1), -1);
    sendAnalyticsEvent("a_game_install", "lang@21#screen0");
    sendAnalyticsEvent("a_test_bubble", nullptr);
    platformLog("line");
    // The two value queries are recorded as well, so the events are calls 2 and 3 and the log line
    // is call 4. Null parameters arrive as an empty string.
    ASSERT_EQ(host->calls.size(), 5u);
    EXPECT_EQ(host->calls[2].name, "a_game_install");
    EXPECT_EQ(host->calls[2].params, "lang@21#screen0");
    EXPECT_EQ(host->calls[3].params, "");
    EXPECT_EQ(host->calls[4].method, "logString");
    EXPECT_EQ(host->calls[4].name, "line");
}

TEST_F(PlatformBridge, OnlyAPositiveAnswerMeansATallScreen)
{
    // -1 is what a host app without the value answers: that is no tall screen.
    const struct {
        int answer;
        bool tall;
    } cases[] = {{1, true}, {0, false}, {-1, false}, {2, true}, {1, true}, {-100, false}};
    for (const auto& c : cases) {
        // Each answer replaces the one before, so the flag has to turn off again as well as on.
        setTallScreen(c.answer);
        EXPECT_EQ(isTallScreen(), c.tall) << c.answer;
    }
    // The flag outlives the test, so it is set back for those that follow.
    setTallScreen(0);
}

} // namespace
