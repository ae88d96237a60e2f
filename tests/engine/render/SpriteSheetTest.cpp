/*
 * These tests drive the shared sprite frame cache with plist sheets built as text, written as
 * assets and then loaded by path. They check how the numbered sheet formats become frames, how the
 * texture path is chosen, what is refused, and who owns a frame when two sheets use one name. The
 * cache outlives a single test, so the fixture empties it in teardown. The number returned by a
 * load is how many frames that call added, and zero covers both a refused sheet and one already
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ScreensTestSupport.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// Wraps entry text in a whole plist. `frames` lands inside the frames dict, while `metadata` must
// bring its own key because it is pasted in as a sibling of that dict.
std::string sheet(const std::string& frames, const std::string& metadata)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>" +
           frames + "</dict>\n" + metadata + "</dict>\n</plist>\n";
}

std::string metadata(int format, const std::string& texture)
{
    std::string text = "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) + "</integer>";
    // An empty name omits the key altogether instead of writing an empty string, which lets a test
    // reach the case where the sheet names no texture.
    if (!texture.empty()) {
        text += "<key>textureFileName</key><string>" + texture + "</string>";
    }
    return text + "</dict>\n";
}

class SpriteSheetTest : public ScreensTest {
protected:
    void TearDown() override
    {
        // The frames go before the base fixture tears down, so no frame or loaded-sheet mark leaks
        // into the next test.
        cache()->removeSpriteFrames();
        ScreensTest::TearDown();
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteSheetTest, EveryFormatGivesTheSameFramesOnTheTextureBesideTheSheet)
{
    struct Case {
        int format;
        const char* gem;  // a trimmed, rotated frame
        const char* coin; // an untrimmed frame
    };
    // Each row describes the same two frames in the keys of its format, so one set of expectations
    // serves them all. Format 0 spells out single numbers and gives the original height as -46,
    // yet 46 is expected, so the sign must be dropped. The format 1 coin has spaces inside its
    // braces, which the parser has to accept.
    const Case cases[] = {
        {0,
         "<key>x</key><integer>2</integer><key>y</key><integer>4</integer><key>width</key><integer>30</integer>"
         "<key>height</key><integer>40</integer><key>offsetX</key><real>1.5</real><key>offsetY</key><real>-2</real>"
         "<key>originalWidth</key><integer>34</integer><key>originalHeight</key><integer>-46</integer>",
         "<key>x</key><integer>40</integer><key>y</key><integer>0</integer><key>width</key><integer>16</integer>"
         "<key>height</key><integer>16</integer>"},
        {1, "<key>frame</key><string>{{2,4},{30,40}}</string><key>offset</key><string>{1.5,-2}</string>"
            "<key>sourceSize</key><string>{34,46}</string>",
         "<key>frame</key><string>{{40, 0}, {16, 16}}</string>"},
        {2, "<key>frame</key><string>{{2,4},{30,40}}</string><key>offset</key><string>{1.5,-2}</string>"
            "<key>rotated</key><true/><key>sourceSize</key><string>{34,46}</string>",
         "<key>frame</key><string>{{40,0},{16,16}}</string><key>rotated</key><false/>"},
        {3, "<key>textureRect</key><string>{{2,4},{30,40}}</string><key>spriteOffset</key><string>{1.5,-2}</string>"
            "<key>textureRotated</key><true/><key>spriteSourceSize</key><string>{34,46}</string>"
            "<key>aliases</key><array><string>gem_alias.png</string></array>",
         "<key>textureRect</key><string>{{40,0},{16,16}}</string>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Each round reuses the same path. Without this the second load would find the sheet
        // already loaded and return 0 instead of 2.
        cache()->removeSpriteFrames();
        std::string frames = std::string("<key>gem.png</key><dict>") + c.gem + "</dict><key>coin.png</key><dict>" +
                             c.coin + "</dict>";
        writeAsset("ui/items.plist", sheet(frames, metadata(c.format, "items_sheet.png")));
        EXPECT_EQ(cache()->addSpriteFramesWithFile("ui/items.plist"), 2);
        EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("ui/items.plist"));

        SpriteFrame* gem = cache()->getSpriteFrameByName("gem.png");
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->getRect(), Rect(2, 4, 30, 40));
        // Formats 0 and 1 have no rotation key in their rows, so the gem is upright there and
        // rotated only in 2 and 3.
        EXPECT_EQ(gem->isRotated(), c.format >= 2);
        EXPECT_EQ(gem->getOffset(), Vec2(1.5f, -2.0f));
        EXPECT_EQ(gem->getOriginalSize(), Size(34, 46));
        // The metadata names just `items_sheet.png`; the folder comes from the sheet's own path,
        // `ui/`.
        EXPECT_EQ(gem->getTexture()->getPath(), "ui/items_sheet.png");
        SpriteFrame* coin = cache()->getSpriteFrameByName("coin.png");
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->getRect(), Rect(40, 0, 16, 16));
        EXPECT_FALSE(coin->isRotated());
        EXPECT_EQ(coin->getOriginalSize(), Size(16, 16)) << "an untrimmed frame is its own size";
        // An alias yields the very same frame object, not a copy, and does not add to the count of
        // 2 checked above. Only the format 3 row declares one.
        EXPECT_EQ(cache()->getSpriteFrameByName("gem_alias.png"), c.format == 3 ? gem : nullptr);
    }
    // The gem left by the last round has a 30 by 40 rect, but the sprite takes the untrimmed 34 by
    // 46, so trimming does not alter layout.
    Sprite* sprite = Sprite::createWithSpriteFrameName("gem.png");
    EXPECT_EQ(sprite->getContentSize(), Size(34, 46));
}

TEST_F(SpriteSheetTest, ASheetThatNamesNoTextureUsesItsOwnNameAndLoadsOnce)
{
    const std::string frames = "<key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>";
    writeAsset("fx/sparks.plist", sheet(frames, metadata(2, "")));
    EXPECT_EQ(cache()->addSpriteFramesWithFile("fx/sparks.plist"), 1);
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png")->getTexture()->getPath(), "fx/sparks.png");

    // Removing one frame by name leaves the sheet marked as loaded, so the next load adds nothing
    // and the frame stays gone.
    cache()->removeSpriteFrameByName("a.png");
    EXPECT_EQ(cache()->addSpriteFramesWithFile("fx/sparks.plist"), 0) << "a loaded sheet is not read again";
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png"), nullptr);

    // The sheet does not exist yet. The failed load must not mark it as loaded, or the retry after
    // the file is written would return 0.
    EXPECT_EQ(cache()->addSpriteFramesWithFile("fx/other.plist", "fx/given.png"), 0);
    writeAsset("fx/other.plist", sheet(frames, metadata(2, "ignored.png")));
    EXPECT_EQ(cache()->addSpriteFramesWithFile("fx/other.plist", "fx/given.png"), 1)
        << "a sheet that was missing is read once it is there";
    // A texture passed by the caller wins over the name in the metadata, here `ignored.png`.
    EXPECT_EQ(cache()->getSpriteFrameByName("a.png")->getTexture()->getPath(), "fx/given.png");
}

TEST_F(SpriteSheetTest, BadSheetsAddNothingAndBadFramesAreLeftOut)
{
    engine_test::LogCapture lines;
    writeAsset("broken.plist", "<plist><dict><key>frames</key>");
    writeAsset("noframes.plist", "<plist><dict><key>texture</key><string>a.png</string></dict></plist>");
    // The frame itself is well formed, so the format number 4 is the sole reason for refusing this
    // sheet.
    writeAsset("future.plist",
               sheet("<key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>", metadata(4, "")));
    for (const char* file : {"missing.plist", "broken.plist", "noframes.plist", "future.plist"}) {
        SCOPED_TRACE(file);
        lines.clear();
        EXPECT_EQ(cache()->addSpriteFramesWithFile(file), 0);
        // Each refused sheet logs exactly one line; the log is cleared per file so that the counts
        // don't add up.
        EXPECT_EQ(lines.lines().size(), 1u);
    }
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);

    lines.clear();
    // One usable frame and four faulty ones: no rect, a size with one number, a word for a number,
    // and a negative width. A faulty frame is skipped without spoiling its sheet.
    const std::string frames =
        "<key>good.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
        "<key>noRect.png</key><dict><key>offset</key><string>{0,0}</string></dict>"
        "<key>badRect.png</key><dict><key>frame</key><string>{{0,0},{8}}</string></dict>"
        "<key>words.png</key><dict><key>frame</key><string>{{0,0},{eight,8}}</string></dict>"
        "<key>negative.png</key><dict><key>frame</key><string>{{0,0},{-8,8}}</string></dict>";
    writeAsset("mixed.plist", sheet(frames, metadata(2, "")));
    EXPECT_EQ(cache()->addSpriteFramesWithFile("mixed.plist"), 1);
    EXPECT_TRUE(cache()->isSpriteFrameAvailable("good.png"));
    int leftOut = 0;
    for (const std::string& line : lines.lines()) {
        leftOut += line.find("left out") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(leftOut, 4);
}

TEST_F(SpriteSheetTest, RemovingASheetTakesOnlyTheFramesThatAreStillItsOwn)
{
    // The x coordinate doubles as a label: it tells which sheet a frame of a given name came from.
    auto frame = [](const char* name, int x) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
               ",0},{8,8}}</string></dict>";
    };
    writeAsset("first.plist", sheet(frame("shared.png", 1) + frame("first.png", 2), metadata(2, "")));
    writeAsset("second.plist", sheet(frame("shared.png", 3) + frame("second.png", 4), metadata(2, "")));
    cache()->addSpriteFramesWithFile("first.plist");
    cache()->addSpriteFramesWithFile("second.plist");
    EXPECT_EQ(cache()->getSpriteFrameByName("shared.png")->getRect().origin.x, 3.0f) << "the later sheet wins";

    // `shared.png` was replaced by the second sheet, so removing the first takes `first.png`
    // alone. Removing by name only would wrongly take the second sheet's frame as well.
    cache()->removeSpriteFramesFromFile("first.plist");
    EXPECT_FALSE(cache()->isSpriteFrameAvailable("first.png"));
    EXPECT_TRUE(cache()->isSpriteFrameAvailable("shared.png"));
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded("first.plist"));
    cache()->removeSpriteFramesFromFile("second.plist");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
}

} // namespace
} // namespace engine::test
