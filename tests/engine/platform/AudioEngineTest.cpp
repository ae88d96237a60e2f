/*
 * Drives the shared audio engine through its public calls and checks what it reports back: the ids
 * it hands out, the state of each track and the list of recorded requests. The fixture removes the
 * backend and clears the engine around each test, so most tests run with no backend and read the
 * outcome from getState and records. One test installs a backend that logs its calls as text and
 * checks that log. Ids keep rising through clear, so expectations are relative to an id the test
 * has just received, not to fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/platform/AudioEngine.h"

using engine::AudioBackend;
using engine::AudioEngine;
using Operation = engine::AudioEngine::Operation;
using State = engine::AudioEngine::State;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine outlives a single test, so a backend or tracks left in it would leak into the
        // next one. With the backend removed first, clear runs with none attached.
        audio().setBackend(nullptr);
        audio().clear();
    }
    void TearDown() override
    {
        audio().setBackend(nullptr);
        audio().clear();
    }
    static AudioEngine& audio() { return *AudioEngine::getInstance(); }
};

TEST_F(AudioEngineTest, EffectsGetIncreasingIdsAndEveryRequestIsRecorded)
{
    const int first = audio().playEffect("postfix/tf_win_pet.ogg");
    const int second = audio().playEffect("postfix/tf_bad_postcard.ogg", true, 0.5f);
    // Only a lower bound can be given for the first id, since earlier tests in the same process
    // may have used some already.
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
    // An empty name gets the invalid id but is still recorded. That makes five records: two
    // effects, this request, the volume change and the stop.
    EXPECT_EQ(audio().playEffect(""), AudioEngine::kInvalidId);
    audio().setVolume(second, 2.0f);
    audio().stop(second);

    const auto& records = audio().records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].operation, Operation::PlayEffect);
    EXPECT_EQ(records[0].file, "postfix/tf_win_pet.ogg");
    EXPECT_FALSE(records[0].loop);
    EXPECT_EQ(records[0].volume, 1.0f);
    EXPECT_EQ(records[0].id, first);
    EXPECT_TRUE(records[1].loop);
    EXPECT_EQ(records[1].volume, 0.5f);
    EXPECT_EQ(records[2].id, AudioEngine::kInvalidId);
    EXPECT_EQ(records[3].operation, Operation::SetVolume);
    // The call asked for 2.0, so the record holds the value after limiting, not the argument.
    EXPECT_EQ(records[3].volume, 1.0f) << "volume is kept in 0..1";
    EXPECT_EQ(records[4].operation, Operation::Stop);
    EXPECT_EQ(records[4].id, second);

    EXPECT_EQ(audio().getState(first), State::Playing);
    EXPECT_EQ(audio().getState(second), State::Stopped);
    // No id above second has been handed out yet. An id that was never issued reads Invalid, while
    // a track that has ended reads Stopped.
    EXPECT_EQ(audio().getState(second + 1), State::Invalid);
    EXPECT_EQ(audio().getState(-1), State::Invalid);
    audio().stop(second); // stopping twice is harmless
}

TEST_F(AudioEngineTest, PauseAllAndResumeAllTakeTheMusicAlong)
{
    const int effect = audio().playEffect("postfix/tf_jit_calendar.ogg", true);
    const int music = audio().playBackgroundMusic("postfix/tf_ice_filter.mp3");
    // Music and effects draw their ids from one sequence.
    EXPECT_EQ(music, effect + 1);
    EXPECT_EQ(audio().backgroundMusicId(), music);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().pauseAll();
    EXPECT_EQ(audio().getState(effect), State::Paused);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // pauseAll acts on the tracks that exist when it is called. It is not a mode, so an effect
    // started afterwards plays at once.
    const int duringPause = audio().playEffect("postfix/tf_alt_document.ogg");
    EXPECT_EQ(audio().getState(duringPause), State::Playing);

    audio().resumeAll();
    EXPECT_EQ(audio().getState(effect), State::Playing);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, TheMusicIsOneTrackThatStopsLikeAnyOther)
{
    const int music = audio().playBackgroundMusic("postfix/tf_ice_filter.mp3");
    // Playing the same file again still starts a new track with a new id.
    const int replacement = audio().playBackgroundMusic("postfix/tf_ice_filter.mp3");
    EXPECT_EQ(audio().getState(music), State::Stopped) << "a new track replaces the old one";
    EXPECT_EQ(audio().backgroundMusicId(), replacement);

    audio().stop(replacement);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Stopping the music by its id must also reset the remembered music id, not just the state of
    // the track.
    EXPECT_EQ(audio().backgroundMusicId(), AudioEngine::kInvalidId);

    audio().playBackgroundMusic("postfix/tf_ice_filter.mp3");
    const int effect = audio().playEffect("postfix/tf_win_pet.ogg", true);
    audio().stopAll();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getState(effect), State::Stopped);

    audio().playBackgroundMusic("postfix/tf_ice_filter.mp3");
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().records().back().operation, Operation::StopMusic);
}

// Plays nothing and turns each call into one line of text, such as "play 7 b.ogg loop". Volumes
// are left out of the lines, so the log shows that a change arrived but not its value.
class RecordingBackend : public AudioBackend {
public:
    void play(int id, const std::string& file, bool loop, float volume) override
    {
        log.push_back("play " + std::to_string(id) + " " + file + (loop ? " loop" : ""));
    }
    void stop(int id) override { log.push_back("stop " + std::to_string(id)); }
    void pause(int id) override { log.push_back("pause " + std::to_string(id)); }
    void resume(int id) override { log.push_back("resume " + std::to_string(id)); }
    void setVolume(int id, float volume) override { log.push_back("volume " + std::to_string(id)); }
    std::vector<std::string> log;
};

TEST_F(AudioEngineTest, ABackendHearsEveryChangeAndReportsTheEndOfATrack)
{
    auto backend = std::make_shared<RecordingBackend>();
    audio().setBackend(backend);
    const int once = audio().playEffect("a.ogg");
    const int looped = audio().playEffect("b.ogg", true);
    audio().pauseAll();
    audio().resumeAll();
    audio().setVolume(looped, 0.3f);
    // finished is how the end of a track is reported to the engine. The one-shot effect becomes
    // Stopped by it.
    audio().finished(once);
    audio().finished(looped); // a looping track does not end by itself
    audio().stop(looped);
    const std::string o = std::to_string(once);
    const std::string l = std::to_string(looped);
    EXPECT_EQ(audio().getState(once), State::Stopped);
    ASSERT_EQ(backend->log.size(), 8u);
    EXPECT_EQ(backend->log[0], "play " + o + " a.ogg");
    EXPECT_EQ(backend->log[1], "play " + l + " b.ogg loop");
    EXPECT_EQ(backend->log[6], "volume " + l);
    EXPECT_EQ(backend->log[7], "stop " + l);
}

TEST_F(AudioEngineTest, OnlyTheLatestEffectsWithoutLoopKeepPlaying)
{
    const int looped = audio().playEffect("loop.ogg", true);
    const int oldest = audio().playEffect("0.ogg");
    int latest = oldest;
    // With the oldest effect this starts one more than the limit, so exactly one has to give way.
    // If the looping effect counted towards the limit, oldest + 1 would be stopped as well.
    for (std::size_t i = 0; i < AudioEngine::kMaxOneShotTracks; ++i) {
        latest = audio().playEffect("n.ogg");
    }
    EXPECT_EQ(audio().getState(oldest), State::Stopped);
    EXPECT_EQ(audio().getState(oldest + 1), State::Playing);
    EXPECT_EQ(audio().getState(latest), State::Playing);
    EXPECT_EQ(audio().getState(looped), State::Playing) << "a looping effect plays until stopped";
}

TEST_F(AudioEngineTest, TheRecordsKeepTheLatestRequests)
{
    int last = 0;
    // Ten requests over the limit, so the oldest records must have been dropped while the newest
    // stays at the back.
    for (std::size_t i = 0; i < AudioEngine::kMaxRecords + 10; ++i) {
        last = audio().playEffect("x.ogg");
    }
    EXPECT_EQ(audio().records().size(), AudioEngine::kMaxRecords);
    EXPECT_EQ(audio().records().back().id, last);
    audio().clear();
    EXPECT_TRUE(audio().records().empty());
    // After clear an old id still reads Stopped, not Invalid: the records are gone, but the engine
    // still knows which ids it has issued.
    EXPECT_EQ(audio().getState(last), State::Stopped);
    EXPECT_GT(audio().playEffect("x.ogg"), last) << "ids never repeat";
}

} // namespace
