/*
 * These tests check effect nodes by running actions on them for a known number of frames and
 * reading back their state, without looking at drawn output. They cover progress bars, streaks,
 * the default camera, a 3D sprite, drawn shapes and a clipping stencil. At 60 frames a second,
 * `step(30)` is half a second, and expected values follow from that.
 */
#include <gtest/gtest.h>

#include "engine/ScreensTestSupport.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove3D.h"
#include "engine/actions/ActionProgress.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite3D.h"
#include "engine/ui/LoadingBar.h"

namespace engine::test {
namespace {

using EffectNodesTest = ScreensTest;

TEST_F(EffectNodesTest, ProgressActionsDriveALoadingBarAlsoPastAHundred)
{
    ui::LoadingBar* bar = ui::LoadingBar::create("nearly/deaf/eart_efficient.png", 20.0f);
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(0.5f, 100.5f));
    step(15);
    // Half way from 20 to 100.5 is 60.25.
    EXPECT_NEAR(bar->getPercent(), 60.25f, 0.01f);
    step(15);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.5f);
    // The percentage keeps the value past a hundred, while the filled part stops at 1.
    EXPECT_FLOAT_EQ(bar->getFilledFraction(), 1.0f);
    bar->loadTexture("can_plane.png");
    EXPECT_EQ(bar->getTextureFile(), "can_plane.png");
}

TEST_F(EffectNodesTest, AMotionStreakSamplesItsPathAndForgetsOldPoints)
{
    MotionStreak* streak = MotionStreak::create(0.3f, 5.0f, 50.0f, Color3B::WHITE, "nearly/arm/user_wait.png");
    streak->setBlendFunc(GL_ONE, GL_ONE);
    scene->addChild(streak);
    EXPECT_EQ(streak->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE}));
    EXPECT_EQ(streak->getTexturePath(), "nearly/arm/user_wait.png");
    // The move lasts 60 frames at 10 units each, so the first check falls in mid-flight and the
    // second comes 30 frames after it stops, longer than the 18 frames a point lives.
    streak->runAction(MoveBy::create(1.0f, Vec2(600.0f, 0.0f)));
    step(30);
    // 10 points a frame, each 0.3 s lived: at most 18 or 19 points stay.
    EXPECT_GE(streak->getPoints().size(), 17u);
    EXPECT_LE(streak->getPoints().size(), 19u);
    step(60);
    EXPECT_EQ(streak->getPoints().size(), 1u) << "standing still, only the head is left";
}

TEST_F(EffectNodesTest, TheDefaultCameraIsTheScenesAndMovesInDepth)
{
    Camera* camera = Camera::getDefaultCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera, Camera::getDefaultCamera());
    EXPECT_EQ(camera->getParent(), scene);
    Vec3 eye = camera->getPosition3D();
    EXPECT_FLOAT_EQ(eye.x, 360.0f);
    EXPECT_FLOAT_EQ(eye.y, 640.0f);
    // The distance at which half the 1280 height fills 30 degrees, about 1108.5, so the plane at
    // depth 0 exactly fits a 60 degree view.
    EXPECT_NEAR(eye.z, 640.0f / std::tan(degreesToRadians(30.0f)), 0.01f);
    camera->runAction(MoveTo3D::create(1.5f, eye + Vec3(0.0f, 0.0f, -300.0f)));
    step(90);
    EXPECT_NEAR(camera->getPosition3D().z, eye.z - 300.0f, 0.01f);

    Sprite3D* die = Sprite3D::create("neck/tf_fas_neck.c3b", "neck/tf_plw_cake.png");
    die->setScale(50.0f);
    die->setRotation3D(Vec3(230.0f, 60.0f, 96.0f));
    die->setGlobalZOrder(1.0f);
    // No model file was written, yet the sprite is still created and keeps its texture path and
    // rotation.
    EXPECT_FALSE(die->isModelFound());
    EXPECT_EQ(die->getTexturePath(), "neck/tf_plw_cake.png");
    EXPECT_EQ(die->getRotation3D(), Vec3(230.0f, 60.0f, 96.0f));
}

TEST_F(EffectNodesTest, DrawNodesKeepTheirShapesAndClippingNodesTheirStencil)
{
    DrawNode* draw = DrawNode::create();
    draw->drawLine(Vec2(0, 0), Vec2(10, 10), Color4F::WHITE);
    draw->drawDot(Vec2(5, 5), 3.0f, Color4F::BLACK);
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    draw->drawPolygon(triangle, 3, Color4F::WHITE, 1.0f, Color4F::BLACK);
    ASSERT_EQ(draw->getPrimitives().size(), 3u);
    // Primitives stay in drawing order, so index 2 is the polygon with its three corners.
    EXPECT_EQ(draw->getPrimitives()[2].points.size(), 3u);
    draw->clear();
    EXPECT_TRUE(draw->getPrimitives().empty());

    DrawNode* mask = DrawNode::create();
    RefPtr<DrawNode> keepMask(mask); // checked after its clipping node is gone
    ClippingNode* clip = ClippingNode::create(mask);
    scene->addChild(clip);
    // The mask is not a child of the scene; its action advances only because the clipping node
    // brings it on stage.
    mask->runAction(MoveTo::create(0.5f, Vec2(10.0f, 0.0f)));
    step(30);
    EXPECT_EQ(mask->getPosition(), Vec2(10.0f, 0.0f)) << "the stencil runs with its clipping node";
    clip->removeFromParent();
    // Removing the clipping node must also clear the stencil's actions, though the mask itself is
    // kept alive here.
    EXPECT_EQ(mask->getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace engine::test
