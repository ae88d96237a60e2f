/*
 * Checks where a Sprite gets its size, texture and displayed frame: from an image file's header,
 * from a named frame in the cache, or from a running Animate action. The image files are written
 * into a scratch folder as header bytes without pixels, so the expected sizes depend on the header
 * alone. The fixture collects the texture cache's reports of unusable images, which lets tests
 * tell a real texture from a placeholder and count the reports. The animation tests use a
 * placeholder texture and tell frames apart by their rectangles.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using engine::test::EngineTest;

namespace {

// The first 24 bytes of a PNG: signature, then the IHDR chunk's length, type, width and height.
void writePngHeader(const std::string& path, unsigned int width, unsigned int height)
{
    // Elements without an initializer are zero. The loop fills 16 to 19 with the width and 20 to
    // 23 with the height; the rest stays zero, so the file suits a reader that stops after the
    // size.
    unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        // Highest byte first: a width of 512 is stored as 0, 0, 2, 0.
        bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A JPEG start, an APP0 segment to skip, then a baseline start-of-frame.
void writeJpegHeader(const std::string& path, unsigned int width, unsigned int height)
{
    std::vector<unsigned char> bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F', 0xFF, 0xC0, 0x00, 0x11, 8};
    // A start-of-frame stores the height before the width, the reverse of PNG, each as two bytes
    // with the high one first. 1356 becomes 0x05, 0x4C; values above 65535 would lose their upper
    // bits.
    bytes.push_back(static_cast<unsigned char>(height >> 8));
    bytes.push_back(static_cast<unsigned char>(height));
    bytes.push_back(static_cast<unsigned char>(width >> 8));
    bytes.push_back(static_cast<unsigned char>(width));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class SpriteTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The reporter captures this fixture, while the cache is a shared instance that the
        // fixture does not own. TearDown() therefore has to take it out again, or a later report
        // would reach a destroyed object.
        TextureCache::getInstance()->setMissingImageReporter([this](const std::string& line) { reports.push_back(line); });
    }
    void TearDown() override
    {
        TextureCache::getInstance()->setMissingImageReporter(nullptr);
        EngineTest::TearDown();
    }
    // One line per report, in the order they came; tests rely on the count.
    std::vector<std::string> reports;
    engine_test::ScratchFolder folder;
};

} // namespace

TEST_F(SpriteTest, SizeComesFromThePngHeader)
{
    std::string path = folder.file("icon.png");
    writePngHeader(path, 120, 45);
    Sprite* sprite = Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(120, 45));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 120, 45));
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SpriteTest, SizeComesFromTheJpegHeader)
{
    std::string path = folder.file("back.jpg");
    // Both sizes need their high byte, and they differ, so a reader that swaps bytes or swaps
    // width and height fails here.
    writeJpegHeader(path, 768, 1356);
    Size size;
    ASSERT_TRUE(TextureCache::readImageSize(path, &size));
    EXPECT_EQ(size, Size(768, 1356));
}

TEST_F(SpriteTest, AMissingImageIsAPlaceholderReportedOnce)
{
    // A missing file still gives a usable sprite and not null. The second request for the same
    // path adds no report.
    Sprite* first = Sprite::create("nearly/arm/missing.png");
    Sprite* second = Sprite::create("nearly/arm/missing.png");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getContentSize(), Size(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize));
    EXPECT_TRUE(first->getTexture()->isPlaceholder());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("nearly/arm/missing.png"), std::string::npos);

    // Not an image at all: same outcome.
    std::string path = folder.file("garbage.png");
    // The file exists but has no readable header. Its path is new, so it brings the second report.
    engine_test::writeFile(path, "not an image");
    Sprite* garbage = Sprite::create(path);
    ASSERT_NE(garbage, nullptr);
    EXPECT_TRUE(garbage->getTexture()->isPlaceholder());
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SpriteTest, SpriteFramesByName)
{
    std::string path = folder.file("sheet.png");
    writePngHeader(path, 512, 512);
    // The frame covers 30 x 40 in the sheet but stands for an original of 34 x 44. The sprite
    // takes its content size from the original and its texture rectangle from the sheet.
    SpriteFrame* frame = SpriteFrame::create(path, Rect(10, 20, 30, 40), false, Vec2(1, 2), Size(34, 44));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "nearly/active/star.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("nearly/active/star.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(34, 44)) << "the untrimmed size";
    EXPECT_EQ(sprite->getTextureRect(), Rect(10, 20, 30, 40));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getResourceName(), "nearly/active/star.png");

    // An unknown frame name is handled like a missing file: a placeholder sprite and one report.
    Sprite* missing = Sprite::createWithSpriteFrameName("nearly/active/none.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_EQ(reports.size(), 1u);

    // The placeholder sprite is reused from here on. Each change replaces what it shows, and the
    // content size follows: the whole 512 x 512 image first, then the 16 x 8 rectangle.
    missing->setSpriteFrame("nearly/active/star.png");
    EXPECT_TRUE(missing->isFrameDisplayed(frame));
    missing->setTexture(path);
    EXPECT_EQ(missing->getContentSize(), Size(512, 512));
    missing->setTextureRect(Rect(0, 0, 16, 8));
    EXPECT_EQ(missing->getContentSize(), Size(16, 8));
    missing->setFlippedX(true);
    EXPECT_TRUE(missing->isFlippedX());
    EXPECT_FALSE(missing->isFlippedY());
}

TEST_F(SpriteTest, AnimateShowsEachFrameInTurnAndLoops)
{
    std::vector<SpriteFrame*> frames;
    Texture2D* texture = TextureCache::getInstance()->getPlaceholder("atlas");
    for (int i = 0; i < 4; ++i) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(i * 16.0f, 0, 16, 16));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, "coin" + std::to_string(i + 1) + ".png");
        frames.push_back(frame);
    }
    // Four frames of 0.1 s give the animation 0.4 s, which leaves out the loop count of 2. The
    // Animate action below includes it and lasts 0.8 s.
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f, 2);
    AnimationCache::getInstance()->addAnimation(animation, "coin");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("coin"), animation);
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("none"), nullptr);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);

    Sprite* sprite = Sprite::createWithSpriteFrame(frames[0]);
    scene->addChild(sprite);
    Animate* animate = Animate::create(AnimationCache::getInstance()->getAnimation("coin"));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    sprite->runAction(animate);
    // afterFrames counts from the start of the action, not from the row before, so the rows must
    // be in rising order.
    struct Check {
        int afterFrames;
        int frameIndex;
    };
    // 6 frames of the game per animation frame.
    const Check checks[] = {{1, 0}, {6, 1}, {11, 1}, {12, 2}, {18, 3}, {24, 0}, {42, 3}, {48, 3}};
    int stepped = 0;
    for (const Check& c : checks) {
        // Steps just the difference to the row before. After 11 frames (0.183 s) index 1 still
        // shows, and at 12 (0.2 s) index 2. At 24 the second loop begins with index 0, and at 48
        // the action ends on its last frame, index 3.
        step(c.afterFrames - stepped);
        stepped = c.afterFrames;
        SCOPED_TRACE(c.afterFrames);
        EXPECT_TRUE(sprite->isFrameDisplayed(frames[c.frameIndex]));
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteTest, AnimateCanRestoreTheOriginalFrame)
{
    Texture2D* texture = TextureCache::getInstance()->getPlaceholder("atlas");
    SpriteFrame* original = SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8));
    SpriteFrame* other = SpriteFrame::createWithTexture(texture, Rect(8, 0, 8, 8));
    // A single frame of 0.5 s, so the action is over after 30 game frames.
    Animation* animation = Animation::createWithSpriteFrames({other}, 0.5f);
    animation->setRestoreOriginalFrame(true);
    Sprite* sprite = Sprite::createWithSpriteFrame(original);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    step(1);
    EXPECT_TRUE(sprite->isFrameDisplayed(other));
    // Brings the total to 31 frames, past the end of the action, when the frame shown before it
    // started has to be back.
    step(30);
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
}
