#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ArtCatalog.h"
#include "engine/render/Image.h"

typedef struct _TTF_Font TTF_Font;

// Paints one placeholder picture: a bubble as a circle of its colour with a mark of its colour's
// own shape, a field picture as the drawing of its cell kind, layer or mark, a button as a framed
// box (with its sign when its name gives one and no label sits on it), a background as a dark
// gradient, a bar as a rounded strip, a character map as its characters, an icon as the drawing
// its name says, and anything else as a framed box with a plain emblem and, when it stands alone,
// its name in small quiet type at its foot. Panels, buttons and backgrounds are dark enough for
// the game's white text, light under a dark one. The same name always gives the same picture.
class ArtPainter {
public:
    // Without a readable font the pictures carry no writing.
    explicit ArtPainter(const std::string& fontFile);
    ~ArtPainter();
    ArtPainter(const ArtPainter&) = delete;
    ArtPainter& operator=(const ArtPainter&) = delete;

    engine::Image paint(const std::string& name, const ArtCatalog::Entry& entry);

    // The colour of the face of a box (a panel, a button, a title bar) that carries the entry's
    // label, or stands alone.
    static std::uint32_t boxColour(const std::string& name, const ArtCatalog::Entry& entry);

private:
    void paintBox(engine::Image& image, SymbolPainter& symbols, const std::string& name, const ArtCatalog::Entry& entry,
                  float corner);
    void paintCharacters(engine::Image& image, const ArtCatalog::Entry& entry);
    // Writes `text` centred on (cx, cy), as large as fits in width x height; `rim` lays a dark
    // shadow under it so that it reads on any colour.
    void write(engine::Image& image, const std::string& text, float cx, float cy, float width, float height,
               std::uint32_t colour, bool rim = true);
    TTF_Font* font(int size);

    std::string _fontFile;
    bool _ttfReady = false;
    std::map<int, TTF_Font*> _fonts;
};
