#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ArtCatalog.h"
#include "engine/render/Image.h"

typedef struct _TTF_Font TTF_Font;

// Paints one placeholder picture: a bubble as a circle of its colour (with a mark for its kind),
// another cell as a circle of a colour of its own with its kind written on it, a button as a
// framed box with its name, a background as a plain gradient, a bar as a rounded strip, a
// character map as its characters, anything else as a framed box with its name. The same name
// always gives the same picture.
class ArtPainter {
public:
    // Without a readable font the pictures carry no writing.
    explicit ArtPainter(const std::string& fontFile);
    ~ArtPainter();
    ArtPainter(const ArtPainter&) = delete;
    ArtPainter& operator=(const ArtPainter&) = delete;

    engine::Image paint(const std::string& name, const ArtCatalog::Entry& entry);

    // The colour a bubble of colour 1..8 is painted in, 0xRRGGBBAA.
    static std::uint32_t bubbleColour(int colour);

private:
    void paintBubble(engine::Image& image, std::uint32_t colour, const std::string& mark);
    void paintBox(engine::Image& image, std::uint32_t colour, const std::string& text, float corner);
    void paintGradient(engine::Image& image, std::uint32_t colour);
    void paintCharacters(engine::Image& image, const ArtCatalog::Entry& entry);
    // Writes `text` centred on (cx, cy), as large as fits in width x height.
    void write(engine::Image& image, const std::string& text, float cx, float cy, float width, float height,
               std::uint32_t colour);
    TTF_Font* font(int size);

    std::string _fontFile;
    bool _ttfReady = false;
    std::map<int, TTF_Font*> _fonts;
};
