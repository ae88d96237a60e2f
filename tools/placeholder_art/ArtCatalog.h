#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
        // BUBBLE: the bubble colour (1 red .. 8); 0 for none.
        int colour = 0;
        // CHARACTERS: the first character and the item size.
        char startChar = '0';
        int itemWidth = 0;
        int itemHeight = 0;
        // A short text the picture carries (a button's name, a cell's kind).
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
    // Gives every entry its look, size and mark where nothing said them; call after the adds.
    void complete();

    const std::map<std::string, Entry>& entries() const { return _entries; }

    // True for a relative image path that stays inside the resource tree.
    static bool isImageName(const std::string& name);

private:
    // Adds or refines the entry of `name`: a size or look given by a layout wins over a guess.
    void note(const std::string& name, Look look, int width = 0, int height = 0);
    void scanLayoutNode(const void* node, int depth);
    void finish(Entry& entry, const std::string& name) const;

    std::map<std::string, Entry> _entries;
};
