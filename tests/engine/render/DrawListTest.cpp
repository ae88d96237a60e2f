/*
 * Builds small scenes and checks the flat list of draw items that a capture makes of them: order,
 * transforms, colours, clips and texts. The texture cache resolves names inside the fixture's
 * scratch folder, so a test writes its pictures first, then creates nodes from them, then
 * captures. Items are matched to nodes by address, so the nodes have to stay alive until the
 * checks are done. The PNG test stands apart: it works on Image directly, without a scene or the
 * fixture.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/EngineTestFixture.h"
#include "engine/ServiceTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetDrawings.h"

namespace engine::test {
namespace {

using engine_test::LogCapture;
using engine_test::readFile;
using engine_test::ScratchFolder;
using engine_test::writeFile;

// The scratch folder belongs to the fixture, and the resolver handed to the shared texture cache
// reads it through `this`, so the resolver may not outlive the fixture object.
class DrawListTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ui::addWidgetDrawings();
        // A texture keeps its short name as its path ("ball.png") while the bytes come from the
        // scratch folder.
        TextureCache::getInstance()->setPathResolver([this](const std::string& name) { return folder.file(name); });
    }
    void TearDown() override
    {
        // The cache is a singleton that outlives the test. Two tests here use the name "ball.png"
        // with different folders behind it, so textures are dropped before the next test can meet
        // them.
        TextureCache::getInstance()->removeAllTextures();
        TextureCache::getInstance()->setPathResolver(nullptr);
        EngineTest::TearDown();
    }
    // A real picture of that size in the test's folder.
    void picture(const std::string& name, int width, int height) const
    {
        // A name may hold a folder, as "cells/red.png" does, and saving needs that folder to
        // exist.
        std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
        // A failed ASSERT leaves only this helper. The test goes on with the failure recorded, so
        // later errors about a missing picture may have their cause here.
        ASSERT_TRUE(Image(width, height, 0xFF0000FF).saveToPng(folder.file(name)));
    }
    // Returns the layer so that a test can compare its address with an item's node.
    LayerColor* colour(Node* parent, int z, const Color4B& c)
    {
        LayerColor* layer = LayerColor::create(c, 10, 10);
        parent->addChild(layer, z);
        return layer;
    }
    // Returns the fixture's own list, not a copy: a second capture changes what an earlier
    // reference shows.
    const DrawList& capture()
    {
        list.capture();
        return list;
    }

    ScratchFolder folder;
    LogCapture log;
    DrawList list;
};

TEST_F(DrawListTest, FollowsSceneOrderAndLeavesOutWhatCannotBeSeen)
{
    // Six layers give three items. Negative z draws before the parent and positive z after it,
    // hence back, parent, front. The differing red values only tell the layers apart.
    LayerColor* parent = colour(scene, 0, Color4B(1, 0, 0, 255));
    LayerColor* front = colour(parent, 1, Color4B(2, 0, 0, 255));
    LayerColor* back = colour(parent, -1, Color4B(3, 0, 0, 255));
    LayerColor* hidden = colour(parent, 2, Color4B(4, 0, 0, 255));
    // This child is itself visible and opaque, so its absence from the list shows that hiding a
    // node takes its whole subtree out.
    colour(hidden, 0, Color4B(5, 0, 0, 255));
    hidden->setVisible(false);
    // Visible but with alpha 0, which also keeps a layer out of the list.
    colour(parent, 3, Color4B(6, 0, 0, 0));
    const DrawList& drawn = capture();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.items()[0].node, back);
    EXPECT_EQ(drawn.items()[1].node, parent);
    EXPECT_EQ(drawn.items()[2].node, front);
}

TEST_F(DrawListTest, CarriesTheWorldTransformAndTheShownColour)
{
    picture("ball.png", 40, 20);
    Node* holder = addNode();
    holder->setPosition(100, 50);
    holder->setScale(2.0f);
    // Both cascades are switched on so that the holder's opacity and colour reach the sprite; the
    // expected colour below depends on them.
    holder->setCascadeOpacityEnabled(true);
    holder->setCascadeColorEnabled(true);
    holder->setOpacity(128);
    holder->setColor(Color3B(255, 0, 255));
    Sprite* ball = Sprite::create("ball.png");
    ball->setColor(Color3B(128, 255, 255));
    holder->addChild(ball);
    const DrawList& drawn = capture();
    // The holder has nothing of its own to draw, so only the sprite makes an item.
    ASSERT_EQ(drawn.size(), 1u);
    const DrawItem& item = drawn.items()[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::IMAGE);
    EXPECT_EQ(item.texture->getPath(), "ball.png");
    EXPECT_EQ(item.rect, Rect(0, 0, 40, 20));
    // The sprite's centre sits on the holder's origin, twice as large.
    const Vec2 centre = item.transform.apply(Vec2(20, 10));
    EXPECT_FLOAT_EQ(centre.x, 100.0f);
    EXPECT_FLOAT_EQ(centre.y, 50.0f);
    // The middle of the right edge lies 20 units from the centre; doubled that is 40, so x is 100
    // + 40 = 140.
    EXPECT_FLOAT_EQ(item.transform.apply(Vec2(40, 10)).x, 140.0f);
    // Holder and sprite colours multiply per channel: 255 x 128 / 255 = 128 for red, 0 x 255 / 255
    // = 0 for green, 255 for blue. Alpha is the holder's 128 times the sprite's full 255 over 255,
    // so 128.
    EXPECT_EQ(item.colour, Color4B(128, 0, 255, 128));
}

TEST_F(DrawListTest, AClippingPanelClipsItsChildrenAndANestedOneClipsToBoth)
{
    auto* outer = ui::Layout::create();
    outer->setContentSize(Size(100, 100));
    outer->setPosition(Vec2(10, 10));
    outer->setClippingEnabled(true);
    scene->addChild(outer);
    auto* inner = ui::Layout::create();
    inner->setContentSize(Size(100, 100));
    // Positions are relative to the parent: the inner panel starts at 10 + 50 = 60 in the world
    // and would reach 160. The outer one ends at 110, so the shared part is 50 wide and 50 high.
    inner->setPosition(Vec2(50, 50));
    inner->setClippingEnabled(true);
    outer->addChild(inner);
    // The inner panel was added to the outer one before this layer, so at equal z the inner
    // panel's child is item 0 and this layer item 1. The panels themselves add no items.
    colour(outer, 0, Color4B::WHITE);
    colour(inner, 0, Color4B::WHITE);
    colour(scene, 1, Color4B::WHITE);
    const DrawList& drawn = capture();
    ASSERT_EQ(drawn.size(), 3u);
    // A clip is an index into clips(), with -1 for none. These asserts stop the test before the
    // cast below could turn -1 into a huge index.
    ASSERT_GE(drawn.items()[0].clip, 0);
    ASSERT_GE(drawn.items()[1].clip, 0);
    EXPECT_EQ(drawn.clips()[static_cast<std::size_t>(drawn.items()[0].clip)], Rect(60, 60, 50, 50));
    EXPECT_EQ(drawn.clips()[static_cast<std::size_t>(drawn.items()[1].clip)], Rect(10, 10, 100, 100));
    EXPECT_EQ(drawn.items()[2].clip, -1);
}

TEST_F(DrawListTest, WidgetsDrawTheirStateTheirTextAndTheirFill)
{
    picture("normal.png", 200, 80);
    picture("bar.png", 300, 30);
    ui::Button* button = ui::Button::create("normal.png");
    button->setTitleText("Play");
    button->setTitleFontSize(30);
    scene->addChild(button);
    ui::LoadingBar* bar = ui::LoadingBar::create("bar.png", 25.0f);
    bar->setDirection(ui::LoadingBar::Direction::RIGHT);
    scene->addChild(bar);
    ui::Text* text = ui::Text::create("hello", "", 20);
    text->setTextColor(Color4B(255, 0, 0, 255));
    text->setOpacity(51);
    scene->addChild(text);

    const DrawList& drawn = capture();
    // The button gives two items, its picture and its title, followed by one for the bar and one
    // for the text.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.items()[0].texture->getPath(), "normal.png");
    EXPECT_EQ(drawn.items()[0].rect, Rect(0, 0, 200, 80));
    // Asserted rather than expected, so that textOf is not asked about an item that is no text.
    ASSERT_EQ(drawn.items()[1].kind, DrawItem::Kind::TEXT);
    EXPECT_EQ(drawn.textOf(drawn.items()[1]).text, "Play");
    EXPECT_EQ(drawn.textOf(drawn.items()[1]).hAlignment, TextHAlignment::CENTER);
    // A right-filled bar at a quarter shows the right quarter of its picture.
    EXPECT_EQ(drawn.items()[2].rect, Rect(225, 0, 75, 30));
    // The bar takes 25 percent of 300, so 75, starting at 300 - 75 = 225. Both rectangles move
    // together, which cuts the picture instead of squeezing it.
    EXPECT_EQ(drawn.items()[2].textureRect, Rect(225, 0, 75, 30));
    // Opacity 51 shows up in alpha alone; red stays 255, so the item's colour is not
    // premultiplied.
    EXPECT_EQ(drawn.items()[3].colour, Color4B(255, 0, 0, 51));
}

TEST_F(DrawListTest, AGlobalZOrderDrawsAfterEverythingOfALowerOne)
{
    // This layer has the lowest local z and would come first; its global order of 5 against the
    // others' default puts it last.
    LayerColor* top = colour(scene, 0, Color4B::WHITE);
    top->setGlobalZOrder(5.0f);
    LayerColor* first = colour(scene, 1, Color4B::WHITE);
    LayerColor* second = colour(scene, 2, Color4B::WHITE);
    const DrawList& drawn = capture();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.items()[0].node, first);
    EXPECT_EQ(drawn.items()[1].node, second);
    EXPECT_EQ(drawn.items()[2].node, top);
}

TEST_F(DrawListTest, AFrameWithoutItsAtlasShowsTheImageFileOfItsName)
{
    picture("cells/red.png", 120, 120);
    Sprite* shown = Sprite::createWithSpriteFrameName("cells/red.png");
    // No file of this name is written. The sprite is still created, with a placeholder texture
    // that also sets its size, so callers get a usable node rather than null.
    Sprite* missing = Sprite::createWithSpriteFrameName("cells/none.png");
    EXPECT_EQ(shown->getContentSize(), Size(120, 120));
    EXPECT_FALSE(shown->getTexture()->isPlaceholder());
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_EQ(missing->getContentSize(), Size(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize));
}

TEST(Image, WritesAndReadsPngsWhateverTheirNameAndRefusesOtherBytes)
{
    ScratchFolder folder;
    Image picture(3, 2, 0x11223344);
    // The changed pixel is the last corner of a picture that is wider than high, so swapped axes
    // or a wrong row length would show up in the reads below.
    picture.setPixel(2, 1, 0xAABBCCDD);
    ASSERT_TRUE(picture.saveToPng(folder.file("p.jpg")));
    Image read;
    ASSERT_TRUE(read.initWithFile(folder.file("p.jpg")));
    EXPECT_EQ(read.getWidth(), 3);
    EXPECT_EQ(read.getHeight(), 2);
    EXPECT_EQ(read.pixelAt(0, 0), 0x11223344u);
    EXPECT_EQ(read.pixelAt(2, 1), 0xAABBCCDDu);
    // Column 3 is one past the end of a row of 3. The read gives 0 and does not run on into the
    // next row.
    EXPECT_EQ(read.pixelAt(3, 0), 0u);

    std::string bytes = readFile(folder.file("p.jpg"));
    writeFile(folder.file("cut.png"), bytes.substr(0, bytes.size() / 2));
    writeFile(folder.file("text.png"), "not a picture");
    const unsigned char jpegStart[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
    // The length is passed explicitly because the bytes contain a zero, where a plain C string
    // would end.
    writeFile(folder.file("cut.jpg"), std::string(reinterpret_cast<const char*>(jpegStart), sizeof jpegStart));
    for (const char* name : {"cut.png", "text.png", "cut.jpg", "absent.png"}) {
        // A fresh image per name, so isEmpty tells about this failure and not about an earlier
        // round.
        Image bad;
        EXPECT_FALSE(bad.initWithFile(folder.file(name))) << name;
        EXPECT_TRUE(bad.isEmpty()) << name;
    }
}

// A snapshot shown above a dimming mask: the player must see the snapshot's nodes undimmed where
// they stand, not a placeholder square.
TEST_F(DrawListTest, ASpriteOfARenderTextureShowsTheNodesDrawnIntoItWhereTheyStand)
{
    picture("ball.png", 40, 20);
    Sprite* ball = Sprite::create("ball.png");
    ball->setPosition(100, 50);
    scene->addChild(ball);
    LayerColor* mask = colour(scene, 1, Color4B(0, 0, 0, 200));
    // Held by a RefPtr so that the test itself decides when the snapshot goes.
    RefPtr<RenderTexture> snapshot = RenderTexture::create(720, 1280);
    snapshot->begin();
    ball->visit();
    snapshot->end();
    // The new sprite gets only the texture, so the capture has to find the recorded nodes by way
    // of it.
    Sprite* shown = Sprite::createWithTexture(snapshot->getSprite()->getTexture());
    // The centre of a 720 x 1280 area, so the snapshot covers it one to one and its nodes land
    // where they stood.
    shown->setPosition(360, 640);
    shown->setFlippedY(true);
    scene->addChild(shown, 2);

    const DrawList& drawn = capture();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.items()[1].node, mask);
    for (std::size_t i : {0u, 2u}) {
        const DrawItem& item = drawn.items()[i];
        // The item from the snapshot names the ball, not the sprite that shows it.
        EXPECT_EQ(item.node, ball);
        const Vec2 centre = item.transform.apply(Vec2(20, 10));
        EXPECT_FLOAT_EQ(centre.x, 100.0f) << i;
        EXPECT_FLOAT_EQ(centre.y, 50.0f) << i;
    }

    // Unflipped, the picture is upside down; gone, it shows nothing.
    shown->setFlippedY(false);
    list.clear();
    // Mirrored over the height of 1280, the ball's y of 50 becomes 1280 - 50 = 1230.
    EXPECT_FLOAT_EQ(capture().items()[2].transform.apply(Vec2(20, 10)).y, 1230.0f);
    snapshot = nullptr;
    // Dropping the RefPtr may not be enough, as the autorelease pool can still hold a reference
    // from creation. The ball and the mask survive the clearing because the scene holds them,
    // which leaves two items.
    AutoreleasePool::getInstance().clear();
    list.clear();
    EXPECT_EQ(capture().size(), 2u);
}

} // namespace
} // namespace engine::test
