/*
 * Checks playSound through the list of operations the audio engine records, since a test cannot
 * hear the result. That engine is a single shared object, so the fixture clears it before and
 * after each test; otherwise the counts would include sounds of earlier tests.
 */
#include "common/Sound.h"

#include "common/SavedSettings.h"
#include "engine/platform/AudioEngine.h"
#include "CommonTestSupport.h"

namespace {

class Sound : public common_test::CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        audio()->clear();
    }
    void TearDown() override
    {
        audio()->clear();
        CommonTest::TearDown();
    }
    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
};

TEST_F(Sound, PlaysTheNamedEffectFromTheSoundFolder)
{
    const int id = playSound("tf_alt_document");
    EXPECT_GT(id, 0);
    ASSERT_EQ(audio()->records().size(), 1u);
    const auto& played = audio()->records().front();
    EXPECT_EQ(played.operation, engine::AudioEngine::Operation::PlayEffect);
    // The bare name gains both the folder and the extension on its way to the engine.
    EXPECT_EQ(played.file, "postfix/tf_alt_document.ogg");
    EXPECT_FALSE(played.loop);
    EXPECT_FLOAT_EQ(played.volume, 1.0f);
    EXPECT_EQ(played.id, id);
}

TEST_F(Sound, ALoopingEffectKeepsItsIdToBeStopped)
{
    const int id = playSound("tf_boss_throw", true);
    EXPECT_TRUE(audio()->records().back().loop);
    EXPECT_EQ(audio()->getState(id), engine::AudioEngine::State::Playing);
    audio()->stop(id);
    EXPECT_EQ(audio()->getState(id), engine::AudioEngine::State::Stopped);
}

TEST_F(Sound, PlaysNothingWhenThePlayerSwitchedSoundOff)
{
    // A stored 1 means sound is off.
    setSavedInt("asound", 1);
    EXPECT_EQ(playSound("tf_win_pet"), -1);
    // The returned -1 alone would not prove silence; the empty list shows the engine was never
    // asked.
    EXPECT_TRUE(audio()->records().empty());
}

TEST_F(Sound, ANameThatIsNoSoundPlaysNothing)
{
    EXPECT_EQ(playSound(""), -1);
    EXPECT_EQ(playSound(nullptr), -1);
    EXPECT_TRUE(audio()->records().empty());
}

} // namespace
