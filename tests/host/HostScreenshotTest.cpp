#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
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

    // Level 1 teaches its first shot under the guide's dimmed cover, which has a clear hole: a
    // cell's pixel is its art, dimmed or not. What the cover keeps is the hue, so each cell's pixel
    // lies nearest in hue to its own picture among the pictures on the field.
    struct Seen {
        std::string picture;
        std::uint32_t shown;
    };
    std::vector<Seen> seen;
    std::map<std::string, std::uint32_t> artColour;
    for (int index = 0; index < board->field.cellCount(); ++index) {
        NodeBubble* cell = board->nodeAt(board->field.cellOf(index));
        const engine::Sprite* picture = cell != nullptr ? pictureOf(cell) : nullptr;
        if (picture == nullptr || !cell->isVisible()) {
            continue;
        }
        const engine::Vec2 centre = cell->getParent()->convertToWorldSpace(cell->getPosition());
        seen.push_back({picture->getResourceName(),
                        shot.pixelAt(static_cast<int>(centre.x), 1280 - static_cast<int>(centre.y))});
        if (artColour.count(picture->getResourceName()) == 0) {
            engine::Image art;
            ASSERT_TRUE(art.initWithFile(std::string(GAME_RES_DIR) + "/" + picture->getResourceName()));
            artColour[picture->getResourceName()] = art.pixelAt(art.getWidth() / 2, art.getHeight() / 2);
        }
    }
    EXPECT_EQ(seen.size(), 63u);
    // Level 1 opens with red, yellow and green bubbles.
    ASSERT_GE(artColour.size(), 3u);
    const auto hue = [](std::uint32_t colour) {
        const float r = static_cast<float>((colour >> 24) & 0xFF);
        const float g = static_cast<float>((colour >> 16) & 0xFF);
        const float b = static_cast<float>((colour >> 8) & 0xFF);
        const float sum = std::max(r + g + b, 1.0f);
        return std::pair<float, float>(r / sum, g / sum);
    };
    int ownHue = 0;
    for (const Seen& cell : seen) {
        const auto [r, g] = hue(cell.shown);
        std::string nearest;
        float best = 1e9f;
        for (const auto& [name, colour] : artColour) {
            const auto [ar, ag] = hue(colour);
            const float distance = (r - ar) * (r - ar) + (g - ag) * (g - ag);
            if (distance < best) {
                best = distance;
                nearest = name;
            }
        }
        ownHue += nearest == cell.picture ? 1 : 0;
    }
    // The HUD at the top of the screen (the goal, the star bar) covers a few cells of the first row.
    EXPECT_GE(ownHue, static_cast<int>(seen.size()) - 6);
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
    EXPECT_TRUE(near(shot.pixelAt(360 - 260, 1280 - (640 - 210)), 0x3B2A5CFF, 2)) << std::hex
                                                                                  << shot.pixelAt(100, 850);
    // The message is written in the middle of the panel: some of its pixels are not the panel's.
    int written = 0;
    for (int y = 1280 - 700; y < 1280 - 580; ++y) {
        for (int x = 150; x < 570; ++x) {
            const std::uint32_t p = shot.pixelAt(x, y);
            written += (p >> 8) != 0x3B2A5Cu ? 1 : 0;
        }
    }
    EXPECT_GT(written, 200);
}

} // namespace
