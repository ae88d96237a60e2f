#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "board/LayerBubbleBoard.h"
#include "board/nodes/NodeBubble.h"
#include "level_flow/ScenePlay.h"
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

bool near(std::uint32_t shown, std::uint32_t expected, int tolerance)
{
    for (int shift : {24, 16, 8}) {
        const int a = static_cast<int>((shown >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            return false;
        }
    }
    return true;
}

TEST(HostScreenshot, TheGameStartsOnLevelOneAndEachCellShowsItsPictureAtItsCentre)
{
    HeadlessHost host;
    ASSERT_TRUE(host.started);
    // The field has slid in and settled.
    host->stepFrames(240);
    const engine::Image shot = host->drawFrame();
    ASSERT_EQ(shot.getWidth(), 720);
    ASSERT_EQ(shot.getHeight(), 1280);
    auto* scene = dynamic_cast<ScenePlay*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr) << "a saved game on level 1 starts in its play scene";
    LayerBubbleBoard* board = scene->playLayer();
    ASSERT_NE(board, nullptr);

    // Level 1 teaches its first shot under the guide's dimmed cover, so a cell's pixel is its art
    // seen through the cover: every cell of one picture shows one colour, and pictures apart show
    // colours apart.
    std::map<std::string, std::map<std::uint32_t, int>> shownByPicture;
    int cells = 0;
    for (int index = 0; index < board->field.cellCount(); ++index) {
        NodeBubble* cell = board->nodeAt(board->field.cellOf(index));
        const engine::Sprite* picture = cell != nullptr ? pictureOf(cell) : nullptr;
        if (picture == nullptr || !cell->isVisible()) {
            continue;
        }
        const engine::Vec2 centre = cell->getParent()->convertToWorldSpace(cell->getPosition());
        const std::uint32_t shown = shot.pixelAt(static_cast<int>(centre.x), 1280 - static_cast<int>(centre.y));
        ++shownByPicture[picture->getResourceName()][shown];
        ++cells;
    }
    EXPECT_EQ(cells, 63);
    // Level 1 opens with red, yellow and green bubbles.
    ASSERT_GE(shownByPicture.size(), 3u);
    std::vector<std::uint32_t> colours;
    int shownAlike = 0;
    for (const auto& [name, shown] : shownByPicture) {
        auto most = std::max_element(shown.begin(), shown.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        for (std::uint32_t other : colours) {
            EXPECT_FALSE(near(most->first, other, 8)) << name << " shows the colour of another picture";
        }
        colours.push_back(most->first);
        shownAlike += most->second;
    }
    // The goal counter at the top of the screen covers a few cells of the first row.
    EXPECT_GE(shownAlike, cells - 4);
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
    EXPECT_TRUE(near(shot.pixelAt(360 - 260, 1280 - (640 - 210)), 0xF6E7C8FF, 2)) << std::hex
                                                                                  << shot.pixelAt(100, 850);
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
