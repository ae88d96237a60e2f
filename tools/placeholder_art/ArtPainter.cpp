#include "ArtPainter.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

namespace {

constexpr std::uint32_t kBubbleColours[] = {
    0xDC3232FF, // 1 red
    0xF0C828FF, // 2 yellow
    0x3CB446FF, // 3 green
    0x326EDCFF, // 4 blue
    0x9646C8FF, // 5 purple
    0xF06EB4FF, // 6 pink
    0xF08C28FF, // 7
    0x3CC8D2FF, // 8
};
constexpr std::uint32_t kInk = 0xFFFFFFFF;
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 96;

std::uint32_t hashOf(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

std::uint32_t rgba(float r, float g, float b, float a = 1.0f)
{
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (channel(r) << 24) | (channel(g) << 16) | (channel(b) << 8) | channel(a);
}

// A calm colour of its own for every name: the hue from the name, middling saturation and value.
std::uint32_t colourOfName(const std::string& name)
{
    const float hue = static_cast<float>(hashOf(name) % 360u) / 60.0f;
    const float s = 0.45f, v = 0.8f;
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    return rgba(r + v - c, g + v - c, b + v - c);
}

std::uint32_t shade(std::uint32_t colour, float factor)
{
    auto channel = [&](int shift) {
        return std::min(255.0f, static_cast<float>((colour >> shift) & 0xFF) * factor) / 255.0f;
    };
    return rgba(channel(24), channel(16), channel(8), static_cast<float>(colour & 0xFF) / 255.0f);
}

// Lays `colour` over the pixel with `coverage` (0..1) of its alpha.
void blend(engine::Image& image, int x, int y, std::uint32_t colour, float coverage)
{
    if (coverage <= 0.0f || x < 0 || y < 0 || x >= image.getWidth() || y >= image.getHeight()) {
        return;
    }
    const float alpha = static_cast<float>(colour & 0xFF) / 255.0f * std::min(coverage, 1.0f);
    const std::uint32_t under = image.pixelAt(x, y);
    const float underAlpha = static_cast<float>(under & 0xFF) / 255.0f;
    const float outAlpha = alpha + underAlpha * (1.0f - alpha);
    if (outAlpha <= 0.0f) {
        return;
    }
    auto mix = [&](int shift) {
        const float top = static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
        const float bottom = static_cast<float>((under >> shift) & 0xFF) / 255.0f;
        return (top * alpha + bottom * underAlpha * (1.0f - alpha)) / outAlpha;
    };
    image.setPixel(x, y, rgba(mix(24), mix(16), mix(8), outAlpha));
}

void fillCircle(engine::Image& image, float cx, float cy, float radius, std::uint32_t colour)
{
    const int top = std::max(0, static_cast<int>(cy - radius - 1));
    const int bottom = std::min(image.getHeight() - 1, static_cast<int>(cy + radius + 1));
    const int left = std::max(0, static_cast<int>(cx - radius - 1));
    const int right = std::min(image.getWidth() - 1, static_cast<int>(cx + radius + 1));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            blend(image, x, y, colour, radius + 0.5f - d);
        }
    }
}

// A rectangle with rounded corners, inset by `inset` from the picture's edges.
void fillRoundedBox(engine::Image& image, float inset, float corner, std::uint32_t colour)
{
    const float left = inset, top = inset;
    const float right = static_cast<float>(image.getWidth()) - inset;
    const float bottom = static_cast<float>(image.getHeight()) - inset;
    corner = std::min({corner, (right - left) / 2.0f, (bottom - top) / 2.0f});
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float qx = std::clamp(px, left + corner, right - corner);
            const float qy = std::clamp(py, top + corner, bottom - corner);
            const float d = std::hypot(px - qx, py - qy);
            const float edge = std::min({px - left, right - px, py - top, bottom - py});
            const float coverage = (qx == px || qy == py) ? edge + 0.5f : corner + 0.5f - d;
            blend(image, x, y, colour, coverage);
        }
    }
}

} // namespace

ArtPainter::ArtPainter(const std::string& fontFile) : _fontFile(fontFile)
{
    _ttfReady = TTF_Init() == 0;
}

ArtPainter::~ArtPainter()
{
    for (auto& entry : _fonts) {
        if (entry.second != nullptr) {
            TTF_CloseFont(entry.second);
        }
    }
    if (_ttfReady) {
        TTF_Quit();
    }
}

std::uint32_t ArtPainter::bubbleColour(int colour)
{
    if (colour < 1 || colour > 8) {
        return 0x808080FF;
    }
    return kBubbleColours[colour - 1];
}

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

void ArtPainter::write(engine::Image& image, const std::string& text, float cx, float cy, float width, float height,
                       std::uint32_t colour)
{
    if (text.empty() || width < 4.0f || height < 4.0f) {
        return;
    }
    int size = std::clamp(static_cast<int>(height * 0.7f), kMinFontSize, kMaxFontSize);
    TTF_Font* face = nullptr;
    int w = 0, h = 0;
    // The largest size at which the text fits.
    for (; size >= kMinFontSize; size -= 2) {
        face = font(size);
        if (face == nullptr) {
            return;
        }
        if (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 && w <= width && h <= height * 1.2f) {
            break;
        }
    }
    if (face == nullptr || size < kMinFontSize) {
        return;
    }
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), white);
    if (rendered == nullptr) {
        return;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (pixels == nullptr) {
        return;
    }
    const int left = static_cast<int>(std::lround(cx - pixels->w / 2.0f));
    const int top = static_cast<int>(std::lround(cy - pixels->h / 2.0f));
    const auto* rows = static_cast<const std::uint8_t*>(pixels->pixels);
    // A dark rim first, so the writing reads on any colour.
    const std::uint32_t rim = 0x00000000u | 0x000000B0u;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < pixels->h; ++y) {
            for (int x = 0; x < pixels->w; ++x) {
                const float coverage = rows[y * pixels->pitch + x * 4 + 3] / 255.0f;
                if (pass == 0) {
                    blend(image, left + x + 1, top + y + 1, rim, coverage);
                } else {
                    blend(image, left + x, top + y, colour, coverage);
                }
            }
        }
    }
    SDL_FreeSurface(pixels);
}

void ArtPainter::paintBubble(engine::Image& image, std::uint32_t colour, const std::string& mark)
{
    const float w = static_cast<float>(image.getWidth());
    const float h = static_cast<float>(image.getHeight());
    const float radius = std::min(w, h) / 2.0f - 2.0f;
    fillCircle(image, w / 2, h / 2, radius, shade(colour, 0.6f));
    fillCircle(image, w / 2, h / 2, radius - std::max(2.0f, radius * 0.08f), colour);
    // The shine sits off the centre, so the centre shows the bubble's own colour.
    fillCircle(image, w * 0.35f, h * 0.32f, radius * 0.16f, 0xFFFFFFA0);
    write(image, mark, w / 2, h * 0.62f, radius, radius * 0.6f, kInk);
}

void ArtPainter::paintBox(engine::Image& image, std::uint32_t colour, const std::string& text, float corner)
{
    fillRoundedBox(image, 0.0f, corner, shade(colour, 0.55f));
    const float frame = std::max(2.0f, std::min(image.getWidth(), image.getHeight()) * 0.06f);
    fillRoundedBox(image, frame, std::max(0.0f, corner - frame), colour);
    const float w = static_cast<float>(image.getWidth());
    const float h = static_cast<float>(image.getHeight());
    write(image, text, w / 2, h / 2, w - 4 * frame, std::min(h - 4 * frame, 48.0f), kInk);
}

void ArtPainter::paintGradient(engine::Image& image, std::uint32_t colour)
{
    const std::uint32_t top = shade(colour, 1.1f);
    const std::uint32_t bottom = shade(colour, 0.35f);
    const int h = image.getHeight();
    for (int y = 0; y < h; ++y) {
        const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
        auto channel = [&](int shift) {
            const float a = static_cast<float>((top >> shift) & 0xFF);
            const float b = static_cast<float>((bottom >> shift) & 0xFF);
            return (a + (b - a) * t) / 255.0f;
        };
        const std::uint32_t row = rgba(channel(24), channel(16), channel(8));
        for (int x = 0; x < image.getWidth(); ++x) {
            image.setPixel(x, y, row);
        }
    }
}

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
    const std::uint32_t own = colourOfName(name);
    const float shortSide = static_cast<float>(std::min(entry.width, entry.height));
    switch (entry.look) {
    case ArtCatalog::Look::BUBBLE:
        paintBubble(image, bubbleColour(entry.colour), entry.mark);
        break;
    case ArtCatalog::Look::CELL:
        paintBubble(image, own, entry.mark);
        break;
    case ArtCatalog::Look::BUTTON:
        paintBox(image, own, entry.mark, shortSide * 0.3f);
        break;
    case ArtCatalog::Look::BACKGROUND:
        paintGradient(image, own);
        break;
    case ArtCatalog::Look::BAR:
        fillRoundedBox(image, 0.0f, shortSide / 2.0f, shade(own, 1.15f));
        break;
    case ArtCatalog::Look::CHARACTERS:
        paintCharacters(image, entry);
        break;
    case ArtCatalog::Look::PICTURE:
        paintBox(image, own, entry.mark, shortSide * 0.15f);
        break;
    }
    return image;
}
