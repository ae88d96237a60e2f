#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "HostFieldScene.h"
#include "HostTestSupport.h"
#include "board/nodes/NodeBubble.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

using host_test::HeadlessHost;

// The picture a cell shows: its first sprite with a resource name, depth first.
const engine::Sprite* pictureOf(const engine::Node* node)
{
    for (const engine::Node* child : node->getChildren()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            if (!sprite->getResourceName().empty()) {
                return sprite;
            }
        }
        if (const engine::Sprite* found = pictureOf(child)) {
            return found;
        }
    }
    return nullptr;
}

engine::Image artOf(const std::string& name)
{
    engine::Image art;
    EXPECT_TRUE(art.initWithFile(std::string(GAME_RES_DIR) + "/" + name)) << name;
    return art;
}

void expectNear(std::uint32_t shown, std::uint32_t expected, int tolerance, const std::string& where)
{
    for (int shift : {24, 16, 8}) {
        const int a = static_cast<int>((shown >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        EXPECT_LE(std::abs(a - b), tolerance) << where << ": shown " << std::hex << shown << ", expected " << expected;
    }
}

TEST(HostScreenshot, EachCellShowsItsPictureAtItsCentreAndAnEmptyCellTheBackground)
{
    HeadlessHost host;
    ASSERT_TRUE(host.started);
    host->stepFrames(2);
    const engine::Image shot = host->drawFrame();
    ASSERT_EQ(shot.getWidth(), 720);
    ASSERT_EQ(shot.getHeight(), 1280);
    auto* scene = dynamic_cast<HostFieldScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr);

    std::set<std::uint32_t> colours;
    int checked = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < scene->columnCount() - row % 2; ++column) {
            NodeBubble* cell = scene->cellAt(column, row);
            ASSERT_NE(cell, nullptr) << column << "," << row;
            const engine::Sprite* picture = pictureOf(cell);
            ASSERT_NE(picture, nullptr);
            const engine::Image art = artOf(picture->getResourceName());
            const std::uint32_t expected = art.pixelAt(art.getWidth() / 2, art.getHeight() / 2);
            const engine::Vec2 centre = scene->cellCentre(column, row);
            const std::uint32_t shown =
                shot.pixelAt(static_cast<int>(centre.x), 1280 - static_cast<int>(centre.y));
            expectNear(shown, expected, 2, picture->getResourceName());
            colours.insert(expected);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 11 + 10 + 11);
    // Level 1 opens with red, yellow and green bubbles.
    EXPECT_GE(colours.size(), 3u);

    // Where no cell is, the level's background shows, drawn at half brightness.
    const engine::Image background = artOf("reach/boldtype0.jpg");
    for (int y : {700, 900, 1200}) {
        const std::uint32_t art = background.pixelAt(360, y);
        const std::uint32_t half = ((((art >> 24) & 0xFF) * 128 / 255) << 24) |
                                   ((((art >> 16) & 0xFF) * 128 / 255) << 16) | ((((art >> 8) & 0xFF) * 128 / 255) << 8);
        expectNear(shot.pixelAt(360, y), half, 2, "background at " + std::to_string(y));
    }
}

TEST(HostScreenshot, AScriptWritesItsScreenshotsAfterTheirFrames)
{
    HeadlessHost host("frames 12\nshot 5 early.png\nshot 12 late.png\n");
    ASSERT_TRUE(host.started);
    EXPECT_EQ(host->runHeadless(), 0);
    EXPECT_EQ(host->frame(), 12);
    for (const char* name : {"early.png", "late.png"}) {
        engine::Image shot;
        EXPECT_TRUE(shot.initWithFile(host.folder.path() + "shots/" + name)) << name;
        EXPECT_EQ(shot.getWidth(), 720);
    }
}

} // namespace

#include "common/LayerMessage.h"

namespace {

TEST(HostScreenshot, APopupShowsItsPanelColourAndItsTextsInTheFace)
{
    host_test::HeadlessHost host;
    ASSERT_TRUE(host.started);
    LayerMessage* popup = LayerMessage::create();
    engine::Director::getInstance()->getRunningScene()->addChild(popup, 10);
    ASSERT_TRUE(popup->init("come/smar_qualifier.csb", 303, 305, 302, 2));
    host->stepFrames(LayerMessage::kOpeningEndFrame + 5);
    const engine::Image shot = host->drawFrame();
    

    // The panel's background (560 x 460 about the centre) in its own colour, away from any text.
    expectNear(shot.pixelAt(360 - 260, 1280 - (640 - 210)), 0xF6E7C8FF, 2, "panel");
    // The message is written in the middle of the panel: some of its pixels are not the panel's.
    int written = 0;
    for (int y = 1280 - 700; y < 1280 - 580; ++y) {
        for (int x = 150; x < 570; ++x) {
            const std::uint32_t p = shot.pixelAt(x, y);
            written += (p >> 8) != 0xF6E7C8u ? 1 : 0;
        }
    }
    EXPECT_GT(written, 200);
}

} // namespace
