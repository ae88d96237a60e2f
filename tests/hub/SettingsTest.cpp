/*
 * Opens the settings layer in a test scene, taps its parts and checks what follows in the saved
 * settings, the audio engine and the scene. The parts are found by entry number under the layer's
 * panel, and taps run the layer's own handlers. Sound, music, mails and ticket counts live in
 * static or saved state, so a test prepares them before it opens the layer. The quit button is
 * checked with a table of the counters that decide which layer comes next.
 */
#include "hub/LayerSettings.h"

#include <string>

#include "HubTestSupport.h"
#include "common/SavedSettings.h"
#include "common/Sound.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "level_flow/LayerGiveUpConfirm.h"
#include "level_flow/LayerQuitLevel.h"

namespace {

class SettingsTest : public hub_test::HubTest {
protected:
    // The type is a static and not an argument of create(), so it must be set first. The 0.4
    // seconds let the opening run before a test taps or looks at anything.
    LayerSettings* open(int where)
    {
        LayerSettings::type = where;
        LayerSettings* settings = LayerSettings::create();
        scene->addChild(settings, 0, "LayerSetting");
        stepSeconds(0.4f);
        return settings;
    }
    engine::Node* part(LayerSettings* settings, int entry) const { return childByEntry(settings->panel(), entry); }
    void press(LayerSettings* settings, int entry) { tapNode(part(settings, entry)); }
    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
};

TEST_F(SettingsTest, ANewGameHasSoundAndMusicOnAndTheMarksHidden)
{
    LayerSettings* settings = open(0);
    EXPECT_TRUE(LayerSettings::isSoundOn());
    EXPECT_TRUE(LayerSettings::isMusicOn());
    // Both switches have a mark with the entry 1444, so it is looked up inside each button and not
    // in the whole panel. A visible mark means switched off.
    EXPECT_FALSE(childByEntry(part(settings, 1443), 1444)->isVisible());
    EXPECT_FALSE(childByEntry(part(settings, 1445), 1444)->isVisible());
    // On the home map the inbox shows and the quit button does not.
    EXPECT_TRUE(part(settings, 1448)->isVisible());
    EXPECT_FALSE(part(settings, 1447)->isVisible());
    EXPECT_FALSE(part(settings, 702)->isVisible());
    EXPECT_EQ(static_cast<engine::Sprite*>(part(settings, 1442))->getResourceName(),
              "twelfth/binary/menu_bg13_ui_1.png");
}

TEST_F(SettingsTest, SoundSwitchesOffAndOnAndPlaySoundFollows)
{
    LayerSettings* settings = open(0);
    press(settings, 1443);
    // The saved value is the reverse of the switch: 1 is off and 0 is on, so a game with nothing
    // saved starts with sound.
    EXPECT_EQ(getSavedInt("asound", 0), 1);
    EXPECT_TRUE(childByEntry(part(settings, 1443), 1444)->isVisible());
    // With sound off, playSound answers -1 in place of an audio id.
    EXPECT_EQ(playSound("tf_win_pet"), -1);
    press(settings, 1443);
    EXPECT_EQ(getSavedInt("asound", 0), 0);
    EXPECT_FALSE(childByEntry(part(settings, 1443), 1444)->isVisible());
}

TEST_F(SettingsTest, MusicOffStopsItsTrackAndOnReusesAPlayingTrackOrStartsANewOne)
{
    LayerSettings::tryPlayBackgroundMusic();
    const int first = LayerSettings::musicId;
    // An id of -1 means that no track was started, and the comparisons below would then prove
    // nothing.
    ASSERT_NE(first, -1);
    // Still playing: asked again, the same track goes on.
    LayerSettings::tryPlayBackgroundMusic();
    EXPECT_EQ(LayerSettings::musicId, first);

    LayerSettings* settings = open(0);
    press(settings, 1445);
    EXPECT_EQ(getSavedInt("amusic", 0), 1);
    EXPECT_EQ(audio()->getState(first), engine::AudioEngine::State::Stopped);
    EXPECT_TRUE(childByEntry(part(settings, 1445), 1444)->isVisible());
    // Asked for music while it is switched off, the layer starts nothing and the id stays that of
    // the stopped track.
    LayerSettings::tryPlayBackgroundMusic();
    EXPECT_EQ(LayerSettings::musicId, first);

    press(settings, 1445);
    EXPECT_EQ(getSavedInt("amusic", 0), 0);
    // The stopped track is not resumed: switching on starts a new one, which has its own id.
    EXPECT_NE(LayerSettings::musicId, first);
    EXPECT_EQ(audio()->getState(LayerSettings::musicId), engine::AudioEngine::State::Playing);
}

TEST_F(SettingsTest, MusicOffBeforeAnyTrackStopsAllAudio)
{
    // The effect loops, so it cannot end by itself and only the switch can account for the Stopped
    // state.
    const int effect = audio()->playEffect("postfix/tf_loop.ogg", true);
    LayerSettings* settings = open(0);
    press(settings, 1445);
    EXPECT_EQ(audio()->getState(effect), engine::AudioEngine::State::Stopped);
}

// One counter of things collected in a level, and whether a count in it makes quitting ask first.
// A null counter stands for a level in which nothing was collected.
struct QuitCase {
    const char* what;
    int* counter;
    bool givesUp;
};

class SettingsQuit : public SettingsTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(SettingsQuit, InsideALevelQuitAsksToGiveUpWhatTheLevelCollected)
{
    // The counter is filled before the button is pressed, since the press decides which layer
    // opens.
    if (GetParam().counter != nullptr) {
        *GetParam().counter = 2;
    }
    // Type 1 is the settings inside a level: the inbox button is hidden and the quit button takes
    // the tap.
    LayerSettings* settings = open(1);
    EXPECT_FALSE(part(settings, 1448)->isVisible());
    press(settings, 1447);
    EXPECT_TRUE(settings->isClosing());
    // Exactly one of the two layers may appear, so each row checks both names. They are looked up
    // in the scene, as the settings are closing by then.
    EXPECT_EQ(scene->getChildByName("LayerConfireQuitLevel") != nullptr, GetParam().givesUp);
    EXPECT_EQ(scene->getChildByName("LayerQuitLevel") != nullptr, !GetParam().givesUp);
}

// The text in what becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsQuit,
    ::testing::Values(QuitCase{"nothing", nullptr, false}, QuitCase{"merge", &NodeMergeTicketCounter::count, true},
                      QuitCase{"monkey", &NodeMonkeyRunTickets::count, true},
                      QuitCase{"pair", &NodeMagicPairTickets::count, true},
                      QuitCase{"wheel", &NodeWishWheelTicketCounter::count, true},
                      QuitCase{"express", &NodeTreasureExpressTicket::count, true},
                      QuitCase{"quest", &ItemLevelQuest::tempCount, true}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.what); });

TEST_F(SettingsTest, TheInboxOpensBesideTheSettingsAndTheBadgeFollowsTheMails)
{
    for (int i = 0; i < 3; ++i) {
        LayerInbox::addMail(i + 1, 1000, 0);
    }
    LayerSettings* settings = open(0);
    EXPECT_TRUE(part(settings, 702)->isVisible());
    EXPECT_EQ(textLabelOf(part(settings, 702))->getString(), "3");
    // countPosts hands back a pointer to a running count, so it is taken before the post and read
    // after it.
    int* languageUpdates = countPosts("update_language");
    // The badge counts unclaimed mails: one of three is claimed, which leaves 2. The label is read
    // after the notification, which is what makes the open layer refresh.
    LayerInbox::mails[0].claimed = true;
    LayerInbox::saveMails();
    engine::NotificationCenter::getInstance()->postNotification("mail_changed");
    EXPECT_EQ(textLabelOf(part(settings, 702))->getString(), "2");
    EXPECT_EQ(*languageUpdates, 1);

    press(settings, 1448);
    EXPECT_NE(dynamic_cast<LayerInbox*>(scene->getChildByName("LayerInbox")), nullptr);
    // Unlike the quit button, the inbox button leaves the settings open beneath the new layer.
    EXPECT_FALSE(settings->isClosing());
}

TEST_F(SettingsTest, TheLanguageButtonOpensThePickerOnTheSettings)
{
    LayerSettings* settings = open(0);
    press(settings, 1438);
    // The picker is a child of the settings layer and not of the scene, so a search in the scene's
    // own children would miss it.
    EXPECT_NE(settings->getChildByName("LayerLanguages"), nullptr);
}

} // namespace
