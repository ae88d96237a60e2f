// The placeholder art the build writes for the game's own names, painted in memory and looked at:
// the field reads by drawings, the bubble colours differ by more than their hue, and the game's
// white text reads on every box it may be written on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ArtCatalog.h"
#include "ArtPainter.h"
#include "ArtPalette.h"

namespace {

const std::string kSource = GAME_SOURCE_DIR;

class GameArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        catalog = new ArtCatalog();
        catalog->addAssets(kSource + "/assets");
        catalog->addSources(kSource + "/src");
        catalog->addStringTable();
        catalog->addComposedNames(kSource + "/assets");
        catalog->addColourTables();
        std::string error;
        for (const char* looks : {"field_looks.txt", "screen_looks.txt"}) {
            ASSERT_TRUE(catalog->addLooks(kSource + "/tools/placeholder_art/" + looks, &error)) << error;
        }
        catalog->complete();
    }
    static void TearDownTestSuite()
    {
        delete catalog;
        catalog = nullptr;
    }
    const ArtCatalog::Entry& entry(const std::string& name) const
    {
        const auto found = catalog->entries().find(name);
        EXPECT_NE(found, catalog->entries().end()) << name;
        return found->second;
    }

    static ArtCatalog* catalog;
    ArtPainter painter{GAME_FONT_FILE};
};
ArtCatalog* GameArtTest::catalog = nullptr;

TEST_F(GameArtTest, EveryPictureOfTheFieldsCellsHasADrawingOfItsOwnAndNoName)
{
    int cells = 0;
    for (const auto& [name, picture] : catalog->entries()) {
        if (name.rfind("nearly/active/", 0) != 0 || name.find("banner") != std::string::npos) {
            continue;
        }
        ++cells;
        EXPECT_TRUE(picture.fieldLook || picture.look == ArtCatalog::Look::BUBBLE) << name << " has no drawing";
        EXPECT_EQ(picture.mark, "") << name;
    }
    EXPECT_GT(cells, 150);
}

TEST_F(GameArtTest, TwoDifferentLooksOfTheFieldNeverPaintTheSamePicture)
{
    // One picture for each look the field's pictures have; pictures that share a look on purpose
    // (the iron chain's six turns, two rockets) paint one picture between them.
    std::map<std::tuple<int, int, int, int, int>, std::string> looks;
    for (const auto& [name, picture] : catalog->entries()) {
        if (picture.fieldLook || picture.look == ArtCatalog::Look::BUBBLE) {
            looks.emplace(std::make_tuple(static_cast<int>(picture.symbol), picture.colour, picture.count,
                                          picture.width, picture.height),
                          name);
        }
    }
    ASSERT_GT(looks.size(), 150u);
    std::map<std::vector<std::uint8_t>, std::string> painted;
    for (const auto& [look, name] : looks) {
        const engine::Image image = painter.paint(name, entry(name));
        ASSERT_FALSE(image.isEmpty()) << name;
        const auto [other, fresh] = painted.emplace(image.getPixels(), name);
        EXPECT_TRUE(fresh) << name << " paints the same picture as " << other->second;
    }
}

TEST_F(GameArtTest, TheBubbleColoursDifferByTheShapeOfTheirMarkAsWellAsByHue)
{
    // The mark is darker than the bubble round it: where it lies, seen without colour, is what a
    // player who cannot tell the hues apart still has.
    std::vector<std::vector<bool>> marks;
    for (int colour = 1; colour <= 8; ++colour) {
        ArtCatalog::Entry bubble;
        bubble.look = ArtCatalog::Look::BUBBLE;
        bubble.symbol = Symbol::BUBBLE;
        bubble.colour = colour;
        bubble.width = bubble.height = 120;
        const engine::Image image = painter.paint("t/bubble.png", bubble);
        const float body = ArtPalette::luminance(image.pixelAt(90, 60));
        std::vector<bool> mark;
        for (int y = 40; y < 90; ++y) {
            for (int x = 35; x < 85; ++x) {
                mark.push_back(ArtPalette::luminance(image.pixelAt(x, y)) < body * 0.75f);
            }
        }
        marks.push_back(mark);
    }
    for (std::size_t a = 0; a < marks.size(); ++a) {
        for (std::size_t b = a + 1; b < marks.size(); ++b) {
            int differing = 0;
            for (std::size_t i = 0; i < marks[a].size(); ++i) {
                differing += marks[a][i] != marks[b][i] ? 1 : 0;
            }
            EXPECT_GT(differing, 150) << "colours " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(GameArtTest, TheShootersChargeMetersShowTheirColour)
{
    const std::pair<const char*, int> meters[] = {{"nearly/arm/meter_red.png", 1},
                                                  {"nearly/arm/meter_yellow.png", 2},
                                                  {"nearly/arm/meter_green.png", 3},
                                                  {"nearly/arm/meter_blue.png", 4}};
    for (const auto& [name, colour] : meters) {
        const engine::Image image = painter.paint(name, entry(name));
        // On the ring, a little inside the picture's top edge.
        const int side = std::min(image.getWidth(), image.getHeight());
        EXPECT_EQ(image.pixelAt(image.getWidth() / 2, image.getHeight() / 2 - static_cast<int>(side * 0.42f)),
                  ArtPalette::bubble(colour))
            << name;
    }
}

TEST_F(GameArtTest, EveryPanelButtonBarAndBackgroundKeepsTheGamesWhiteTextReadable)
{
    int boxes = 0;
    for (const auto& [name, picture] : catalog->entries()) {
        using Look = ArtCatalog::Look;
        const bool box = !picture.fieldLook &&
                         ((picture.look == Look::BUTTON && (picture.symbol == Symbol::NONE || picture.titled)) ||
                          (picture.look == Look::PICTURE && picture.symbol == Symbol::NONE) ||
                          picture.look == Look::BACKGROUND || picture.look == Look::BAR);
        if (!box) {
            continue;
        }
        ++boxes;
        const engine::Image image = painter.paint(name, picture);
        // Beside the middle, clear of the emblem a stand-alone box carries; a background at its
        // top, where it is lightest.
        const int x = picture.look == Look::BACKGROUND ? image.getWidth() / 2 : image.getWidth() / 5;
        const int y = picture.look == Look::BACKGROUND ? 0 : image.getHeight() / 2;
        const std::uint32_t face = image.pixelAt(x, y);
        const std::uint32_t text = picture.darkLabel ? picture.labelColour : 0xFFFFFFFF;
        EXPECT_GE(ArtPalette::contrast(face, text), 3.0f) << name << std::hex << " face " << face;
    }
    EXPECT_GT(boxes, 400);
}

} // namespace
