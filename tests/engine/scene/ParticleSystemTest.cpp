/*
 * Checks how a particle system reads its settings and when it ends. Several tests write a small
 * plist, create the system from it and step frames of 1/60 s until emission stops and the last
 * particles have died. A system finishes after its duration plus one lifespan, and then leaves its
 * parent if auto-remove is on.
 */
#include <gtest/gtest.h>

#include "engine/ScreensTestSupport.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ParticleSystem.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public ScreensTest {
protected:
    // Duration and life come as text and are spliced between the pieces of the raw string. The
    // lifespan variance is 0, so the last particle dies in a known frame and the tests can expect
    // exact counts.
    void writeParticles(const std::string& name, const std::string& duration, const std::string& life)
    {
        writeAsset(name, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>duration</key><real>)" + duration + R"(</real>
  <key>maxParticles</key><integer>50</integer>
  <key>positionType</key><integer>2</integer>
  <key>particleLifespan</key><real>)" + life + R"(</real>
  <key>particleLifespanVariance</key><real>0</real>
  <key>textureFileName</key><string>spark.png</string>
  <key>startColorRed</key><real>0.5</real>
</dict></plist>)");
    }
};

TEST_F(ParticleSystemTest, AFileGivesDurationCountPositionTypeAndTheOtherKeys)
{
    writeParticles("option/pla_bin_grandma.plist", "0.5", "0.25");
    ParticleSystemQuad* system = ParticleSystemQuad::create("option/pla_bin_grandma.plist");
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_EQ(system->getTotalParticles(), 50);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(system->getTextureFile(), "spark.png");
    EXPECT_FLOAT_EQ(system->getProperties().at("startColorRed").asFloat(), 0.5f);
}

TEST_F(ParticleSystemTest, CountsAndCodesFarOutsideTheIntRangeSaturate)
{
    // C++ defines no result for converting a double outside the int range, so the values must be
    // clamped first. 1e30 and 1e20 end at 2147483647, the blend factor -5 ends at 0, and the far
    // negative position type gives FREE.
    ValueMap properties{{"maxParticles", Value(1e30)},
                        {"positionType", Value(-1e30)},
                        {"blendFuncSource", Value(-5.0)},
                        {"blendFuncDestination", Value(1e20)}};
    ParticleSystemQuad* system = ParticleSystemQuad::create(properties);
    EXPECT_EQ(system->getTotalParticles(), 2147483647);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
    EXPECT_EQ(system->getBlendFunc().src, 0u);
    EXPECT_EQ(system->getBlendFunc().dst, 2147483647u);
}

TEST_F(ParticleSystemTest, AnAutoRemovingSystemLeavesWhenItsLastParticlesAreGone)
{
    writeParticles("burst.plist", "0.5", "0.25");
    ParticleSystemQuad* system = ParticleSystemQuad::create("burst.plist");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    step(30);
    EXPECT_FALSE(system->isActive()) << "emission ends with the duration";
    EXPECT_EQ(system->getParent(), scene);
    // 30 of the 45 frames have passed, which leaves 15, the life of the particles emitted last.
    int frames = stepUntil([&] { return scene->getChildrenCount() == 0; }, 100);
    EXPECT_EQ(frames, 15) << "duration 0.5 s + lifespan 0.25 s = frame 45";
}

TEST_F(ParticleSystemTest, ASetDurationAndStopSystemEndEmission)
{
    writeParticles("forever.plist", "-1", "1");
    ParticleSystemQuad* forever = ParticleSystemQuad::create("forever.plist");
    RefPtr<ParticleSystemQuad> keep(forever); // checked after it removed itself
    forever->setAutoRemoveOnFinish(true);
    scene->addChild(forever);
    step(600);
    EXPECT_TRUE(forever->isActive());
    forever->stopSystem();
    // The lifespan of 1 s is 60 frames, counted from the stop: after 59 the system is still there,
    // and the next frame removes it.
    step(59);
    EXPECT_EQ(forever->getParent(), scene);
    step(1);
    EXPECT_EQ(forever->getParent(), nullptr);

    ParticleSystemQuad* shortened = ParticleSystemQuad::create("forever.plist");
    shortened->setDuration(3.0f);
    shortened->setAutoRemoveOnFinish(true);
    scene->addChild(shortened);
    // 3 s of emission and 1 s of life make 4 s, or 240 frames.
    EXPECT_EQ(stepUntil([&] { return scene->getChildrenCount() == 0; }, 1000), 240);
}

TEST_F(ParticleSystemTest, AMissingFileGivesASystemThatFinishesAtOnce)
{
    engine_test::LogCapture log;
    // Even without its file the call must give a system that can be used; the failure shows as one
    // log line.
    ParticleSystemQuad* system = ParticleSystemQuad::create("nowhere.plist");
    EXPECT_EQ(log.lines().size(), 1u);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    step(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, ASystemRunsActionsAndAWithoutAutoRemoveStays)
{
    writeParticles("trail.plist", "0.2", "0.1");
    ParticleSystemQuad* system = ParticleSystemQuad::create("trail.plist");
    scene->addChild(system);
    system->runAction(MoveTo::create(0.5f, Vec2(100.0f, 50.0f)));
    // The particles are done after 0.3 s, or 18 frames, while the move needs 30, so the action has
    // to go on after the emission and the last particles have ended.
    step(60);
    EXPECT_EQ(system->getPosition(), Vec2(100.0f, 50.0f));
    EXPECT_FALSE(system->isRunningParticles());
    EXPECT_EQ(system->getParent(), scene);
}

} // namespace
} // namespace engine::test
