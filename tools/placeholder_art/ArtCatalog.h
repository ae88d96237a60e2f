#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "SymbolPainter.h"

// Every image the game names, with what the placeholder for it should look like: found in the
// string table, in the layout files and particle files of the assets, in the game's sources, and
// in the names the game composes at run time.
class ArtCatalog {
public:
    enum class Look { BUBBLE, CELL, BUTTON, BACKGROUND, BAR, CHARACTERS, PICTURE };

    struct Entry {
        Look look = Look::PICTURE;
        int width = 0;
        int height = 0;
        // The bubble colour (1 red .. 8) the picture shows; 0 for none, 9 for every colour.
        int colour = 0;
        // CHARACTERS: the first character and the item size.
        char startChar = '0';
        int itemWidth = 0;
        int itemHeight = 0;
        // The drawing the picture shows; NONE leaves the look's own.
        Symbol symbol = Symbol::NONE;
        // The number a counter shows.
        int count = 0;
        // A looks file gives the drawing (the field's looks, the screens' looks): it is drawn alone
        // on a clear picture, or on its tile.
        bool fieldLook = false;
        // The drawing stands on a rounded tile of the picture's colour (a board's cell, a map
        // icon), a little smaller than the picture.
        bool tile = false;
        // Words the picture carries across its middle, as a title picture of the real art carries
        // its title (the looks file's "caption", its underscores read as blanks).
        std::string caption;
        // A layout writes a text over the picture: it shows no name and keeps that text readable.
        bool labelled = false;
        // A text is written across its middle (a button's title), not only in a corner.
        bool titled = false;
        // Every text written over it is dark (the colour of the first): the picture stays light.
        bool darkLabel = false;
        std::uint32_t labelColour = 0xFFFFFFFF;
        // The name written small in a corner of a picture that stands alone; empty for none.
        std::string mark;
    };

    // Layout files (any file whose text is a JSON object with node fields) and particle files
    // under `assetsDir`.
    void addAssets(const std::string& assetsDir);
    // Image names quoted in the sources under `sourcesDir` (.cpp and .h files).
    void addSources(const std::string& sourcesDir);
    void addStringTable();
    // The pictures the game names by a pattern, and the pages of the atlases and bitmap fonts
    // under `assetsDir`.
    void addComposedNames(const std::string& assetsDir);
    // The pictures of the bubble colours, taken from the cells' own colour tables.
    void addColourTables();
    // A looks file (`field_looks.txt`, `screen_looks.txt`): the drawing, colour and size of each
    // picture it names (a size there wins over the layouts'). False, with the line's number and
    // text, for a line that does not read.
    bool addLooks(const std::string& path, std::string* error = nullptr);
    // Gives every entry its look, size, drawing and name where nothing said them; call after the
    // adds.
    void complete();

    const std::map<std::string, Entry>& entries() const { return _entries; }

    // True for a relative image path that stays inside the resource tree.
    static bool isImageName(const std::string& name);

private:
    // Adds or refines the entry of `name`: a size or look given by a layout wins over a guess.
    void note(const std::string& name, Look look, int width = 0, int height = 0);
    void noteLabel(const std::string& name, std::uint32_t colour, bool centred);
    void scanLayoutNode(const void* node, int depth);
    // Marks the pictures among the children of `node` that a text is written over.
    void scanLabels(const void* node);
    void finish(Entry& entry, const std::string& name) const;

    std::map<std::string, Entry> _entries;
    // The sizes the layouts give each picture, with how often: a sprite shows its picture at the
    // picture's own size, so the size most layouts ask for is the one painted.
    std::map<std::string, std::map<std::pair<int, int>, int>> _sizes;
};
