// What stands in for a skeleton and a particle emitter in the draw list: quiet shapes that leave
// what lies under them readable, and never a word.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ScreensTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine::test {
namespace {

class StandInDrawingTest : public ScreensTest {
protected:
    const DrawList& capture()
    {
        list.capture();
        return list;
    }
    // The extent of every point the items put on the screen.
    Rect extentOf(const DrawList& drawn) const
    {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const DrawItem& item : drawn.items()) {
            for (const Vec2& corner : {item.rect.origin, Vec2(item.rect.getMaxX(), item.rect.getMaxY())}) {
                const Vec2 at = PointApplyAffineTransform(corner, item.transform);
                minX = std::min(minX, at.x);
                minY = std::min(minY, at.y);
                maxX = std::max(maxX, at.x);
                maxY = std::max(maxY, at.y);
            }
        }
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }

    DrawList list;
};

TEST_F(StandInDrawingTest, ASkeletonShowsAFaintOvalOfItsSizeAndNeverItsAnimationsName)
{
    writeAsset("creature.anim.json", R"({"animations": {"idle": 1.0}, "size": [120, 160]})");
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithBinaryFile("creature.skel", "creature.atlas", 1.0f);
    skeleton->setPosition(300.0f, 400.0f);
    scene->addChild(skeleton);
    skeleton->setAnimation(0, "idle", true);
    step(1);

    const DrawList& drawn = capture();
    ASSERT_GT(drawn.size(), 0u);
    for (const DrawItem& item : drawn.items()) {
        EXPECT_NE(item.kind, DrawItem::Kind::TEXT);
        // Light enough that a bubble under it keeps its colour.
        EXPECT_LE(item.colour.a, 64);
    }
    // Its size, standing on its origin.
    const Rect extent = extentOf(drawn);
    EXPECT_NEAR(extent.origin.x, 240.0f, 2.0f);
    EXPECT_NEAR(extent.origin.y, 400.0f, 2.0f);
    EXPECT_NEAR(extent.size.width, 120.0f, 4.0f);
    EXPECT_NEAR(extent.size.height, 160.0f, 4.0f);

    // Fading the skeleton fades its stand-in; a hidden one shows nothing.
    skeleton->setOpacity(0);
    EXPECT_EQ(capture().size(), 0u);
}

TEST_F(StandInDrawingTest, AParticleEmitterShowsASmallFaintRingWhileItPlays)
{
    writeAsset("burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>duration</key><real>-1</real>
  <key>maxParticles</key><integer>50</integer>
  <key>particleLifespan</key><real>1</real>
  <key>particleLifespanVariance</key><real>0</real>
</dict></plist>)");
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    burst->setPosition(360.0f, 640.0f);
    scene->addChild(burst);
    for (int frame = 0; frame < 60; frame += 10) {
        step(10);
        const DrawList& drawn = capture();
        ASSERT_GT(drawn.size(), 0u) << "frame " << frame;
        for (const DrawItem& item : drawn.items()) {
            EXPECT_NE(item.kind, DrawItem::Kind::TEXT);
            EXPECT_LE(item.colour.a, 160);
        }
        // Within a cell or so of where it plays.
        const Rect extent = extentOf(drawn);
        EXPECT_LE(extent.size.width, 80.0f);
        EXPECT_LE(extent.size.height, 80.0f);
        EXPECT_TRUE(extent.containsPoint(Vec2(360.0f, 640.0f)));
    }
}

} // namespace
} // namespace engine::test
