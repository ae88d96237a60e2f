/*
 * Plays animations on a SkeletonAnimation and checks which listeners are called, in what order and
 * on which test frame. Names, lengths and skins come from a JSON sidecar that a test writes before
 * creating the skeleton; without one, any name is accepted and lasts one second. Sixty frames make
 * a second, so expected frame numbers follow from lengths, delays and time scale. The later tests
 * cover listeners that change tracks while being called, and the record of calls that the skeleton
 * keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScreensTestSupport.h"
#include "engine/scene/SkeletonAnimation.h"

namespace engine::test {
namespace {

class SkeletonAnimationTest : public ScreensTest {
protected:
    // The default name pairs with "cover.anim.json", so a test that needs a sidecar writes that
    // file before calling this.
    SkeletonAnimation* addSkeleton(const std::string& file = "cover.skel")
    {
        SkeletonAnimation* skeleton = SkeletonAnimation::createWithBinaryFile(file, "cover.atlas", 1.0f);
        scene->addChild(skeleton);
        return skeleton;
    }

    // Records "start:name", "complete:name", "end:name" with the test frame they came on.
    void listen(SkeletonAnimation* skeleton)
    {
        // Builds one listener per kind. The kind is held as a bare pointer, which stays valid
        // after listen() returns because string literals are passed; the captured fixture supplies
        // the log and the frame.
        auto record = [this](const char* kind) {
            return [this, kind](TrackEntry* entry) {
                log.push_back(std::string(kind) + ":" + entry->getAnimationName() + "@" + std::to_string(frame()));
            };
        };
        skeleton->setStartListener(record("start"));
        skeleton->setCompleteListener(record("complete"));
        skeleton->setEndListener(record("end"));
    }

    std::vector<std::string> log;
};

TEST_F(SkeletonAnimationTest, WithoutASidecarAnyNameLastsOneSecond)
{
    SkeletonAnimation* skeleton = addSkeleton("nowhere/none.skel");
    EXPECT_FLOAT_EQ(skeleton->getAnimationDuration("anything"), 1.0f);
    // Any name is found although the count below is 0, since there is no list to check it against.
    ASSERT_NE(skeleton->findAnimation("idle"), nullptr);
    EXPECT_EQ(skeleton->getAnimationCount(), 0u);
    EXPECT_EQ(skeleton->getAnimationName(0), "");
    listen(skeleton);
    ASSERT_NE(skeleton->setAnimation(0, "open", false), nullptr);
    step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"start:open@0", "complete:open@60"}));
    EXPECT_TRUE(skeleton->setSkin("UnActive"));
}

TEST_F(SkeletonAnimationTest, TheSidecarGivesNamesInOrderLengthsAndSkins)
{
    writeAsset("cover.anim.json", R"({"animations": {"idle": 1.5, "01": 0.5, "win": 2}, "skins": ["1", "2"]})");
    SkeletonAnimation* skeleton = addSkeleton();
    EXPECT_EQ(skeleton->getAnimationCount(), 3u);
    // Index 1 is "01" because the order of the JSON text is kept; sorted by name, "01" would come
    // at index 0.
    EXPECT_EQ(skeleton->getAnimationName(1), "01");
    EXPECT_FLOAT_EQ(skeleton->getAnimationDuration("win"), 2.0f);
    EXPECT_FLOAT_EQ(skeleton->getAnimationDuration("lost"), 0.0f);
    EXPECT_EQ(skeleton->findAnimation("lost"), nullptr);
    // Created after the lookups above, so it counts just the two refused calls below: one line for
    // the unknown animation and one for the unknown skin.
    engine_test::LogCapture lines;
    EXPECT_EQ(skeleton->setAnimation(0, "lost", true), nullptr);
    EXPECT_FALSE(skeleton->setSkin("3"));
    EXPECT_EQ(lines.lines().size(), 2u);
    EXPECT_TRUE(skeleton->setSkin("2"));
    EXPECT_EQ(skeleton->getSkinName(), "2");
    EXPECT_TRUE(skeleton->setSkin(""));
    EXPECT_EQ(skeleton->getSkinName(), "");
}

TEST_F(SkeletonAnimationTest, AQueuedEntryStartsItsDelayAfterTheStartOfTheOneBeforeIt)
{
    writeAsset("cover.anim.json", R"({"animations": {"01": 1.0, "idle": 0.5}})");
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    skeleton->setAnimation(0, "01", false);
    step(10);
    // Queued after 10 frames, it still counts from the start of "01": 0.266667 s = frame 16.
    skeleton->addAnimation(0, "idle", true, 0.266667f);
    step(10);
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "idle");
    // "01" lasts until frame 60 but is replaced at 16, so it gets an end and no complete. The old
    // entry's end comes before the new one's start.
    EXPECT_EQ(log, (std::vector<std::string>{"start:01@0", "end:01@16", "start:idle@16"}));
}

TEST_F(SkeletonAnimationTest, ADelayOfZeroWaitsForTheEntryBeforeToEnd)
{
    writeAsset("cover.anim.json", R"({"animations": {"fire_on": 0.5, "fire": 1.0, "fire_off": 0.25}})");
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    skeleton->setAnimation(0, "fire_on", false);
    skeleton->addAnimation(0, "fire", false, 0.0f);
    // A negative delay behaves like zero here. The entries follow each other at frames 30 and 90,
    // and the last completes at 90 + 15 = 105.
    skeleton->addAnimation(0, "fire_off", false, -1.0f);
    // Runs 15 frames past the last completion to show that a finished entry with nothing queued
    // behind it gets no end call.
    step(120);
    EXPECT_EQ(log, (std::vector<std::string>{"start:fire_on@0", "complete:fire_on@30", "end:fire_on@30",
                                             "start:fire@30", "complete:fire@90", "end:fire@90",
                                             "start:fire_off@90", "complete:fire_off@105"}));
}

TEST_F(SkeletonAnimationTest, ALoopCompletesEveryRoundAndAQueuedEntryWaitsForTheRoundToEnd)
{
    writeAsset("cover.anim.json", R"({"animations": {"idle": 0.5, "win": 1.0}})");
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    skeleton->setAnimation(0, "idle", true);
    step(40);
    // Frame 40 lies inside the second round, which runs from 30 to 60, so "win" has to wait until
    // 60 and neither cuts the round short nor waits for another.
    skeleton->addAnimation(0, "win", false, 0.0f);
    step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"start:idle@0", "complete:idle@30", "complete:idle@60",
                                             "end:idle@60", "start:win@60"}));
}

TEST_F(SkeletonAnimationTest, SettingAnAnimationInterruptsTheCurrentAndDropsTheQueue)
{
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    int interrupts = 0;
    skeleton->setInterruptListener([&](TrackEntry*) { ++interrupts; });
    skeleton->setAnimation(0, "idle", true);
    // Would start at 0.5 s, frame 30, if left alone. Its absence from the log shows that
    // setAnimation() at frame 10 dropped it.
    skeleton->addAnimation(0, "queued", false, 0.5f);
    step(10);
    skeleton->setAnimation(0, "hit", false);
    step(120);
    // The replaced entry gets both an interrupt and an end. "hit" completes at 10 + 60 = 70 and
    // then stays on the track.
    EXPECT_EQ(interrupts, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start:idle@0", "end:idle@10", "start:hit@10", "complete:hit@70"}));
}

TEST_F(SkeletonAnimationTest, ATimeScaleOfZeroFreezesAndOtherScalesSpeedUp)
{
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    skeleton->setAnimation(0, "open", false);
    skeleton->addAnimation(0, "idle", true, 0.5f);
    // The start call has already come at frame 0, inside setAnimation(). With a scale of 0 neither
    // the animation nor the delay of the queued entry moves on.
    skeleton->setTimeScale(0.0f);
    step(120);
    EXPECT_EQ(log, std::vector<std::string>{"start:open@0"});
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "open");
    skeleton->setTimeScale(2.0f);
    // At double speed 15 frames give 0.5 s, just the queued delay, so "idle" starts at 120 + 15 =
    // 135.
    step(15);
    EXPECT_EQ(log.back(), "start:idle@135");
}

TEST_F(SkeletonAnimationTest, OnAnEmptyTrackAQueuedEntryStartsAfterItsDelay)
{
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    // With no entry before it, the delay counts from this call: 0.5 s is 30 frames.
    skeleton->addAnimation(0, "show_up", false, 0.5f);
    EXPECT_TRUE(log.empty());
    step(30);
    EXPECT_EQ(log, std::vector<std::string>{"start:show_up@30"});
}

TEST_F(SkeletonAnimationTest, ListenersMaySetTheNextAnimation)
{
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    // Replaces the complete listener set by listen(), so it writes the log line itself. Setting
    // "idle" from inside the call must still give the end of "open" before the start of "idle",
    // all on frame 60.
    skeleton->setCompleteListener([&](TrackEntry* entry) {
        log.push_back("complete:" + entry->getAnimationName() + "@" + std::to_string(frame()));
        if (entry->getAnimationName() == "open") {
            skeleton->setAnimation(0, "idle", true);
        }
    });
    skeleton->setAnimation(0, "open", false);
    step(120);
    EXPECT_EQ(log, (std::vector<std::string>{"start:open@0", "complete:open@60", "end:open@60", "start:idle@60",
                                             "complete:idle@120"}));
}

TEST_F(SkeletonAnimationTest, EntryListenersAndTheCallRecord)
{
    SkeletonAnimation* skeleton = addSkeleton();
    TrackEntry* entry = skeleton->setAnimation(0, "boom", false);
    int completes = 0;
    skeleton->setTrackCompleteListener(entry, [&](TrackEntry*) { ++completes; });
    skeleton->addAnimation(0, "idle", true, 1.2f);
    skeleton->setTimeScale(1.05f);
    skeleton->setSkin("UnActive");
    // At a scale of 1.05 these frames play 1.05 s: enough for "boom" to complete, but short of the
    // 1.2 s at which "idle" would start.
    step(60);
    EXPECT_EQ(completes, 1);
    const auto& calls = skeleton->getCalls();
    // The record follows call order: set, add, time scale, skin. Attaching the track listener is
    // not recorded.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, SkeletonAnimation::Call::Kind::SET_ANIMATION);
    EXPECT_EQ(calls[0].name, "boom");
    EXPECT_EQ(calls[1].kind, SkeletonAnimation::Call::Kind::ADD_ANIMATION);
    EXPECT_TRUE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[1].delay, 1.2f);
    EXPECT_FLOAT_EQ(calls[2].value, 1.05f);
    EXPECT_EQ(calls[3].name, "UnActive");
}

TEST_F(SkeletonAnimationTest, ClearingEveryTrackIsOneCallAndKeepsTheCallsOfItsListeners)
{
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "idle", true);
    skeleton->setAnimation(1, "blink", true);
    // Runs while clearTracks() is still ending the tracks, and puts a new entry on a third one.
    skeleton->setEndListener([&](TrackEntry* entry) {
        if (entry->getAnimationName() == "idle") {
            skeleton->setAnimation(2, "sad", false);
        }
    });
    // Drops the two setAnimation() records above, so the count below covers the clearing alone.
    skeleton->clearCalls();
    skeleton->clearTracks();
    const auto& calls = skeleton->getCalls();
    // Two tracks are cleared under a single record, made before the listener's own call. The entry
    // that the listener set on track 2 must not be swept away by the clearing in progress.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, SkeletonAnimation::Call::Kind::CLEAR_TRACKS);
    EXPECT_EQ(calls[1].kind, SkeletonAnimation::Call::Kind::SET_ANIMATION);
    EXPECT_EQ(calls[1].name, "sad");
    EXPECT_EQ(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(1), nullptr);
    EXPECT_EQ(skeleton->getCurrentAnimationName(2), "sad") << "set by a listener while the tracks were cleared";
}

TEST_F(SkeletonAnimationTest, ARemovedSkeletonCallsNoMoreListeners)
{
    SkeletonAnimation* skeleton = addSkeleton();
    listen(skeleton);
    skeleton->setAnimation(0, "open", false);
    step(10);
    // The skeleton is not used after this line, as nothing here holds a reference to it. "open"
    // would have completed at frame 60, and removal itself brings no end call either.
    skeleton->removeFromParent();
    step(100);
    EXPECT_EQ(log, std::vector<std::string>{"start:open@0"});
}

} // namespace
} // namespace engine::test
