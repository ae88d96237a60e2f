/*
 * Turns one catalogue entry into a placeholder image, drawn from the picture's name, size and
 * flags. paint() first sends bubbles and pictures with a looks-file drawing down a path of their
 * own, then picks the remaining drawings by look; boxes, character strips and symbols may call
 * back into write() for their text. Fonts are opened on demand and kept by size for the painter's
 * lifetime, so one painter can serve many pictures. When no font can be had, shapes are still
 * painted and text is left out.
 */
#include "ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL_ttf.h>

#include "ArtCanvas.h"
#include "ArtPalette.h"
#include "SymbolPainter.h"

namespace {

constexpr std::uint32_t kInk = 0xFFFFFFFF;
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 96;
// A stand-alone picture's name: small, and only a little lighter than the box it is written on.
constexpr float kNameHeightShare = 0.13f;
constexpr float kNameMinHeight = 9.0f;
constexpr float kNameMaxHeight = 14.0f;
constexpr float kNameLift = 0.3f;
// A tile's drawing keeps off its frame; the face keeps a white number or name over it readable.
constexpr float kTileDrawingShare = 0.74f;
constexpr float kTileContrast = 3.2f;
constexpr float kTileShade = 0.85f;
// A caption fills this much of its picture.
constexpr float kCaptionShare = 0.8f;
// A large tile (a board's ground) keeps corners of a tile's size.
constexpr float kTileMaxCorner = 36.0f;
// A bar with a text over it (a counter, a progress) keeps that text readable.
constexpr float kBarContrast = 3.2f;
// The lighter bevel at a box's top edge stays under the game's white text too.
constexpr float kBevelContrast = 3.2f;

// Matches whole words between underscores in the file name without its folder and extension. For
// "back", "bar_back.png" matches, but "background.png" does not, because a 'g' follows the word.
// The search resumes one character after a failed hit, so "background_back" still matches at
// position 11.
bool hasWord(const std::string& name, const char* word)
{
    const std::string stem = std::filesystem::path(name).stem().string();
    const std::string needle(word);
    for (std::size_t at = stem.find(needle); at != std::string::npos; at = stem.find(needle, at + 1)) {
        const bool startOk = at == 0 || stem[at - 1] == '_';
        const bool endOk = at + needle.size() == stem.size() || stem[at + needle.size()] == '_';
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

// A colour named in the picture's name wins; 0 from namedIn() means there was none, and the name
// as a whole then yields one.
std::uint32_t ownColour(const std::string& name)
{
    const std::uint32_t named = ArtPalette::namedIn(name);
    return named != 0 ? named : ArtPalette::ofName(name);
}

} // namespace

ArtPainter::ArtPainter(const std::string& fontFile) : _fontFile(fontFile)
{
    // A failed start is remembered rather than reported: font() then returns null and write()
    // draws nothing.
    _ttfReady = TTF_Init() == 0;
}

ArtPainter::~ArtPainter()
{
    // Fonts must be closed before TTF_Quit(). Null entries are sizes that failed to open.
    for (auto& entry : _fonts) {
        if (entry.second != nullptr) {
            TTF_CloseFont(entry.second);
        }
    }
    if (_ttfReady) {
        TTF_Quit();
    }
}

// Only a labelled box whose texts are all dark gets a light face, tinted first and then fitted to
// the label's colour. Every other box, labelled or not, gets a face that white text can stand on.
std::uint32_t ArtPainter::boxColour(const std::string& name, const ArtCatalog::Entry& entry)
{
    const std::uint32_t own = ownColour(name);
    if (entry.labelled && entry.darkLabel) {
        return ArtPalette::underDarkText(ArtPalette::tint(own, 0.55f), entry.labelColour);
    }
    return ArtPalette::underWhiteText(own);
}

// The painter keeps ownership of the returned font, so callers must not close it. Failures are
// cached as null too, so a size that did not open is not tried again.
TTF_Font* ArtPainter::font(int size)
{
    auto found = _fonts.find(size);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = _ttfReady && !_fontFile.empty() ? TTF_OpenFont(_fontFile.c_str(), size) : nullptr;
    _fonts[size] = opened;
    return opened;
}

// Centres the text on (cx, cy), starting at 70% of the height and stepping down a point at a time
// until it fits. A height of 40 starts at size 28 and may go down to 8; text too wide even at 8 is
// dropped, not clipped.
void ArtPainter::write(engine::Image& image, const std::string& text, float cx, float cy, float width, float height,
                       std::uint32_t colour, bool rim)
{
    if (text.empty() || width < 4.0f || height < 4.0f) {
        return;
    }
    int size = std::clamp(static_cast<int>(height * 0.7f), kMinFontSize, kMaxFontSize);
    TTF_Font* face = nullptr;
    int w = 0, h = 0;
    // The largest size at which the text fits.
    for (; size >= kMinFontSize; size -= 1) {
        face = font(size);
        if (face == nullptr) {
            return;
        }
        // The measured height is that of the whole font line, not just the visible letters, so it
        // may exceed the box by a fifth: a height of 40 accepts a line of 48.
        if (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && w <= width && h <= height * 1.2f) {
            break;
        }
    }
    // When no size fits, the loop ends with a valid face but a size of 7, so the size needs its
    // own check.
    if (face == nullptr || size < kMinFontSize) {
        return;
    }
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), white);
    if (rendered == nullptr) {
        return;
    }
    // RGBA32 fixes the byte order in memory on any platform, which lets the loop below read alpha
    // at offset 3.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (pixels == nullptr) {
        return;
    }
    ArtCanvas canvas(image);
    const int left = static_cast<int>(std::lround(cx - pixels->w / 2.0f));
    const int top = static_cast<int>(std::lround(cy - pixels->h / 2.0f));
    const auto* rows = static_cast<const std::uint8_t*>(pixels->pixels);
    // The first pass lays the whole dark rim, one pixel right and down, so that no letter's rim
    // falls on a neighbour already drawn. Without a rim, only the second pass runs.
    for (int pass = rim ? 0 : 1; pass < 2; ++pass) {
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                // Only the alpha of the white rendering is used, as coverage for the wanted
                // colour. Rows are stepped by pitch because they may be padded.
                const float coverage = rows[y * pixels->pitch + x * 4 + 3] / 255.0f;
                if (pass == 0) {
                    canvas.blend(left + x + 1, top + y + 1, 0x000000B0u, coverage);
                } else {
                    canvas.blend(left + x, top + y, colour, coverage);
                }
            }
        }
    }
    SDL_FreeSurface(pixels);
}

void ArtPainter::paintBox(engine::Image& image, SymbolPainter& symbols, const std::string& name,
                          const ArtCatalog::Entry& entry, float corner)
{
    ArtCanvas canvas(image);
    const float w = static_cast<float>(image.getWidth());
    const float h = static_cast<float>(image.getHeight());
    const std::uint32_t face = boxColour(name, entry);
    const bool light = entry.labelled && entry.darkLabel;
    // Three boxes are stacked, each covering most of the last. In a 100 by 50 picture the frame is
    // 3 wide, the bevel starts at y = 3 and the face at 4.5, leaving a 1.5 strip of bevel along
    // the top.
    const float frame = std::max(2.0f, std::min(w, h) * 0.06f);
    canvas.fillRoundedBox(0.0f, 0.0f, w, h, corner, ArtPalette::shade(face, light ? 0.7f : 0.55f));
    const std::uint32_t bevel =
        light ? ArtPalette::tint(face, 0.3f) : ArtPalette::underWhiteText(ArtPalette::tint(face, 0.15f), kBevelContrast);
    canvas.fillRoundedBox(frame, frame, w - frame, h - frame, std::max(0.0f, corner - frame), bevel);
    canvas.fillRoundedBox(frame, frame + std::max(1.0f, frame * 0.5f), w - frame, h - frame,
                          std::max(0.0f, corner - frame), face);
    if (entry.labelled) {
        return;
    }
    SymbolPainter::Style style;
    style.own = face;
    symbols.draw(SymbolPainter::emblemOf(name), style);
    if (!entry.mark.empty()) {
        // A picture 100 high gives a name 13 high; one 40 high would give 5.2 and is raised to 9,
        // one 200 high would give 26 and is held at 14.
        const float textHeight = std::clamp(h * kNameHeightShare, kNameMinHeight, kNameMaxHeight);
        write(image, entry.mark, w / 2.0f, h - frame - textHeight * 0.75f, w - 4.0f * frame, textHeight,
              ArtPalette::tint(face, kNameLift), false);
    }
}

// Fills the strip with consecutive characters, one centred in each cell: from '0', with cells 20
// wide, a strip 200 wide holds '0' to '9'. It stops early at the first code outside printable
// ASCII.
void ArtPainter::paintCharacters(engine::Image& image, const ArtCatalog::Entry& entry)
{
    for (int i = 0; i * entry.itemWidth < image.getWidth(); ++i) {
        const char c = static_cast<char>(entry.startChar + i);
        if (c < 32 || c > 126) {
            break;
        }
        const float cx = static_cast<float>(i * entry.itemWidth) + entry.itemWidth / 2.0f;
        write(image, std::string(1, c), cx, entry.itemHeight / 2.0f, static_cast<float>(entry.itemWidth),
              static_cast<float>(entry.itemHeight), kInk);
    }
}

engine::Image ArtPainter::paint(const std::string& name, const ArtCatalog::Entry& entry)
{
    engine::Image image(entry.width, entry.height, 0);
    if (image.isEmpty()) {
        return image;
    }
    ArtCanvas canvas(image);
    // The symbol painter writes its text through this callback, which holds a reference to the
    // local image, so it must not outlive this call.
    SymbolPainter symbols(canvas, [this, &image](const std::string& text, float cx, float cy, float height,
                                                 std::uint32_t colour) {
        write(image, text, cx, cy, static_cast<float>(image.getWidth()), height, colour);
    });
    SymbolPainter::Style style;
    style.colour = entry.colour;
    style.count = entry.count;
    style.own = ownColour(name);
    // A looks file's drawing keeps its own colours: a text written over it has a back of its own.
    style.underLabel = entry.labelled && !entry.darkLabel && !entry.fieldLook;
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    const float shortSide = std::min(w, h);
    // A looks-file drawing takes this path whatever the entry's look, so a button or bar listed
    // there never reaches the switch.
    if (entry.fieldLook || entry.look == ArtCatalog::Look::BUBBLE) {
        if (entry.tile) {
            // A tile that carries a text is kept dark enough for it; one without stays bright.
            const std::uint32_t own =
                entry.colour >= 1 && entry.colour <= 8 ? ArtPalette::bubble(entry.colour) : style.own;
            const bool carriesText = entry.labelled || !entry.caption.empty();
            const std::uint32_t face =
                carriesText ? ArtPalette::underWhiteText(own, kTileContrast) : ArtPalette::shade(own, kTileShade);
            const float frame = std::max(2.0f, shortSide * 0.06f);
            // The corner grows with the tile up to a short side of 180: 100 gives 20, while 300
            // gives 36 instead of 60.
            const float corner = std::min(shortSide * 0.2f, kTileMaxCorner);
            canvas.fillRoundedBox(0.0f, 0.0f, w, h, corner, ArtPalette::shade(face, 0.55f));
            canvas.fillRoundedBox(frame, frame, w - frame, h - frame, corner - frame, ArtPalette::tint(face, 0.25f));
            canvas.fillRoundedBox(frame, frame + frame * 0.6f, w - frame, h - frame, corner - frame, face);
            // Must come before the draw below, which it confines to the middle of the tile.
            symbols.keepToMiddle(kTileDrawingShare);
        }
        symbols.draw(entry.symbol, style);
        // Written after the drawing so that it lies on top.
        if (!entry.caption.empty()) {
            write(image, entry.caption, w / 2.0f, h / 2.0f, w * kCaptionShare, h * kCaptionShare, kInk);
        }
        return image;
    }
    switch (entry.look) {
    case ArtCatalog::Look::BUBBLE:
        break;
    case ArtCatalog::Look::CELL:
        // A field picture with no drawing of its own: a quiet disc with a plain emblem.
        canvas.fillCircle({w / 2, h / 2}, shortSide * 0.46f, ArtPalette::withAlpha(style.own, 0.85f));
        symbols.draw(SymbolPainter::emblemOf(name), style);
        break;
    case ArtCatalog::Look::BUTTON:
        // A sign under its title would fight with it; a counter in a corner leaves it be.
        if (entry.symbol != Symbol::NONE && !entry.titled) {
            symbols.draw(entry.symbol, style);
        } else {
            paintBox(image, symbols, name, entry, shortSide * 0.3f);
        }
        break;
    case ArtCatalog::Look::BACKGROUND: {
        const std::uint32_t top = ArtPalette::underWhiteText(style.own);
        canvas.verticalGradient(top, ArtPalette::shade(top, 0.35f));
        break;
    }
    case ArtCatalog::Look::BAR: {
        // A bar's back part is darkened before the contrast step, so it stands apart from the
        // filling bar drawn over it in the same colour.
        const bool back = hasWord(name, "back") || hasWord(name, "bg");
        const std::uint32_t fill = back ? ArtPalette::shade(style.own, 0.45f) : style.own;
        // A radius of half the short side makes the ends fully round.
        canvas.fillRoundedBox(0.0f, 0.0f, w, h, shortSide / 2.0f, ArtPalette::underWhiteText(fill, kBarContrast));
        break;
    }
    case ArtCatalog::Look::CHARACTERS:
        paintCharacters(image, entry);
        break;
    case ArtCatalog::Look::PICTURE:
        if (entry.symbol != Symbol::NONE) {
            symbols.draw(entry.symbol, style);
        } else {
            paintBox(image, symbols, name, entry, shortSide * 0.15f);
        }
        break;
    }
    return image;
}
