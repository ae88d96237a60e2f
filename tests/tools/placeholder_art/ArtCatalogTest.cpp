// What the catalog decides about a picture from the layouts it stands in and from its name: whether
// a text is written over it (then it carries no name of its own), what that text's colour asks of
// it, and the drawing the field's looks file gives it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ArtCatalog.h"
#include "ArtPainter.h"
#include "ArtPalette.h"
#include "engine/ServiceTestSupport.h"

namespace {

class ArtCatalogTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the catalog reads it.
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder.file(name)) << text;
    }
    // Runs the catalog in the order it needs: the layout has to be on disk before addAssets reads
    // the folder, and complete() comes last, once all the assets are known.
    ArtCatalog catalogOfLayout(const std::string& json) const
    {
        write("screen.csb", json);
        ArtCatalog catalog;
        catalog.addAssets(folder.path());
        catalog.complete();
        return catalog;
    }

    engine_test::ScratchFolder folder;
};

// One screen with a picture of every kind of place: under a button's text, under a title, under
// a sibling text, under a text of a sibling group, standing alone, a panel by its name, and an
// icon whose only text is its timer below it.
constexpr const char* kScreen = R"({"name": "Screen", "children": [
  {"name": "Ok", "type": "Button", "image": "t/evid_quartz.png", "position": [200, 100], "size": [200, 80],
   "children": [{"name": "Text", "type": "Text", "position": [100, 40]}]},
  {"name": "Go", "type": "Button", "image": "t/evid_amber.png", "position": [500, 100], "title": "Go"},
  {"name": "Back", "type": "ImageView", "image": "t/evid_cobalt.png", "position": [300, 300], "size": [200, 100]},
  {"name": "Caption", "type": "Text", "position": [320, 290]},
  {"name": "Badge", "type": "Sprite", "image": "t/evid_jade.png", "position": [300, 600]},
  {"name": "Group", "position": [300, 600], "children": [{"name": "Count", "type": "Text", "position": [10, -5]}]},
  {"name": "Alone", "type": "ImageView", "image": "t/evid_onyx.png", "position": [600, 1000], "size": [120, 120]},
  {"name": "Far", "type": "Text", "position": [100, 1200]},
  {"name": "Daily", "type": "ImageView", "image": "t/evid_daily_panel.png", "position": [360, 800], "size": [300, 200]},
  {"name": "Event", "type": "Button", "image": "t/evid_topaz.png", "position": [600, 400], "size": [110, 110],
   "children": [{"name": "Timer", "type": "Text", "position": [55, -12]}]}
]})";

TEST_F(ArtCatalogTest, APictureUnderATextCarriesNoNameAndOnlyOneThatStandsAloneShowsItsOwn)
{
    const ArtCatalog catalog = catalogOfLayout(kScreen);
    struct Case {
        const char* picture;
        bool labelled;
        bool titled;
        const char* mark;
    };
    // Cobalt lies at (300, 300) with a size of 200 by 100, and the caption at (320, 290) falls
    // inside it. Jade's text adds its group's position to its own, (310, 595), so it falls on the
    // badge although it is no child of it. Topaz does have a text as a child, but at y = -12,
    // below the button, so it is not labelled. It gets no mark either, and neither does the panel;
    // onyx alone shows the last part of its file name.
    const Case cases[] = {
        {"t/evid_quartz.png", true, true, ""},   {"t/evid_amber.png", true, true, ""},
        {"t/evid_cobalt.png", true, true, ""},   {"t/evid_jade.png", true, true, ""},
        {"t/evid_onyx.png", false, false, "onyx"}, {"t/evid_daily_panel.png", false, false, ""},
        {"t/evid_topaz.png", false, false, ""},
    };
    ArtPainter painter(GAME_FONT_FILE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Stops with a clear message if the picture was not found; at() below would throw instead.
        ASSERT_EQ(catalog.entries().count(c.picture), 1u);
        const ArtCatalog::Entry& entry = catalog.entries().at(c.picture);
        EXPECT_EQ(entry.labelled, c.labelled);
        EXPECT_EQ(entry.titled, c.titled);
        EXPECT_EQ(entry.mark, c.mark);
        // Against the same picture without a name: only the one that stands alone has name pixels.
        ArtCatalog::Entry unnamed = entry;
        // Only the mark is taken out of the copy, so a difference in pixels can come from nothing
        // but the drawn name.
        unnamed.mark.clear();
        // Relies on paint() giving the same pixels for the same path and entry. The path stays the
        // same in both calls, so it cannot cause a difference.
        const bool samePixels = painter.paint(c.picture, entry).getPixels() == painter.paint(c.picture, unnamed).getPixels();
        EXPECT_EQ(samePixels, std::string(c.mark).empty());
    }
}

TEST_F(ArtCatalogTest, APictureUnderDarkTextStaysLightAndOneUnderWhiteTextIsDark)
{
    // The first text names its colour and the second does not; a text without a colour counts as
    // white.
    const ArtCatalog catalog = catalogOfLayout(R"({"name": "Popup", "children": [
      {"name": "Note", "type": "ImageView", "image": "t/evid_sand.png", "position": [360, 640], "size": [300, 200],
       "children": [{"name": "Text", "type": "Text", "position": [150, 100], "textColor": "#4A2C12"}]},
      {"name": "Sign", "type": "ImageView", "image": "t/evid_dusk.png", "position": [360, 240], "size": [300, 200],
       "children": [{"name": "Text", "type": "Text", "position": [150, 100]}]}
    ]})");
    ArtPainter painter(GAME_FONT_FILE);
    struct Case {
        const char* picture;
        // Colour as red, green, blue and alpha, one byte each: "#4A2C12" in the layout becomes
        // 0x4A2C12FF, fully opaque.
        std::uint32_t text;
        bool light;
    };
    for (const Case& c : {Case{"t/evid_sand.png", 0x4A2C12FF, true}, Case{"t/evid_dusk.png", 0xFFFFFFFF, false}}) {
        SCOPED_TRACE(c.picture);
        const ArtCatalog::Entry& entry = catalog.entries().at(c.picture);
        // One flag serves both checks, since dark text asks for a light picture: darkLabel is true
        // exactly where the face has to be light.
        EXPECT_EQ(entry.darkLabel, c.light);
        const engine::Image image = painter.paint(c.picture, entry);
        // The middle of the picture is where its text is centred, so that pixel has to contrast
        // with the text.
        const std::uint32_t face = image.pixelAt(image.getWidth() / 2, image.getHeight() / 2);
        // Contrast alone would not tell which way the picture was shaded, so the next check also
        // fixes its side of 0.3 luminance.
        EXPECT_GE(ArtPalette::contrast(face, c.text), 3.0f) << std::hex << face;
        EXPECT_EQ(ArtPalette::luminance(face) > 0.3f, c.light) << std::hex << face;
    }
}

TEST_F(ArtCatalogTest, ALooksFileGivesDrawingColourCountSizeAndTileAndRefusesWhatItCannotDraw)
{
    // Covers what the format skips, a comment line, an empty line and a comment after an entry,
    // and then each word it takes: count, colour, size, tile and caption.
    write("good.txt", "# comment\n\nt/evid_a.png  counter count 3  # a trailing comment\n"
                      "t/evid_b.png gem colour 5 size 60x40\n"
                      "t/board_cell.png dice tile colour 3\n"
                      "t/sale_title.png plain tile caption Flower_Sale\n");
    ArtCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.addLooks(folder.file("good.txt"), &error)) << error;
    // Completing comes after the looks are added and must leave what they set in place.
    catalog.complete();
    const ArtCatalog::Entry& counter = catalog.entries().at("t/evid_a.png");
    EXPECT_EQ(counter.symbol, Symbol::COUNTER);
    EXPECT_EQ(counter.count, 3);
    EXPECT_TRUE(counter.fieldLook);
    // A picture with a drawing from the looks file shows no name, although the layouts put no text
    // over it here.
    EXPECT_EQ(counter.mark, "");
    const ArtCatalog::Entry& gem = catalog.entries().at("t/evid_b.png");
    EXPECT_EQ(gem.symbol, Symbol::GEM);
    EXPECT_EQ(gem.colour, 5);
    EXPECT_EQ(gem.width, 60);
    EXPECT_EQ(gem.height, 40);
    EXPECT_FALSE(gem.tile);
    EXPECT_TRUE(catalog.entries().at("t/board_cell.png").tile);
    // Words are split at spaces, so a caption writes an underscore where a space should appear.
    EXPECT_EQ(catalog.entries().at("t/sale_title.png").caption, "Flower Sale");

    // In order: an unknown drawing, a colour out of range, a size with one number, a width of 0,
    // an unknown word, an absolute path, no drawing at all, a count without its number and a
    // caption without its text.
    const char* bad[] = {
        "t/evid_c.png sparkles\n", "t/evid_c.png gem colour 12\n", "t/evid_c.png gem size 60\n",
        "t/evid_c.png gem size 0x40\n", "t/evid_c.png gem shiny\n", "/etc/evid_c.png gem\n",
        "t/evid_c.png\n", "t/evid_c.png counter count\n", "t/evid_c.png plain caption\n",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        write("bad.txt", std::string("t/evid_d.png stone\n") + line);
        // A new catalog for each line, so that nothing taken from an earlier file can affect the
        // result.
        ArtCatalog refused;
        EXPECT_FALSE(refused.addLooks(folder.file("bad.txt"), &error));
        EXPECT_NE(error.find("bad.txt:2:"), std::string::npos) << error;
    }
    // A file that cannot be opened is a failure, not an empty list of looks.
    EXPECT_FALSE(ArtCatalog().addLooks(folder.file("missing.txt"), &error));
}

} // namespace
