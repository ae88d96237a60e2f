/*
 * Turns bubble numbers, names and contrast targets into packed colours. The shade and tint steps
 * unpack each channel to 0..1, change it and pack it again through rgba, which clamps and rounds
 * to whole bytes. The two label methods repeat such a step and measure the contrast before each
 * one, so they work on the rounded colours a picture really gets. Nothing is kept between calls,
 * so equal input gives equal colours.
 */
#include "ArtPalette.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr std::uint32_t kBubbleColours[] = {
    0xDC3232FF, // 1 red
    0xF0C828FF, // 2 yellow
    0x3CB446FF, // 3 green
    0x326EDCFF, // 4 blue
    0x9646C8FF, // 5 purple
    0xF06EB4FF, // 6 pink
    0xF08C28FF, // 7 orange
    0x3CC8D2FF, // 8 cyan
};
constexpr std::uint32_t kGrey = 0x808080FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// Each step of darkening or lightening moves this far; a few dozen steps reach any ratio.
constexpr float kDarkenStep = 0.94f;
constexpr float kLightenStep = 0.08f;
constexpr int kMaxSteps = 80;

struct NamedColour {
    const char* word;
    std::uint32_t colour;
};
constexpr NamedColour kNamedColours[] = {
    {"red", 0xDC3232FF},    {"yellow", 0xF0C828FF}, {"green", 0x3CB446FF}, {"blue", 0x326EDCFF},
    {"purple", 0x9646C8FF}, {"pink", 0xF06EB4FF},   {"orange", 0xF08C28FF}, {"gold", 0xE0B030FF},
    {"grey", 0x8C8C96FF},   {"gray", 0x8C8C96FF},   {"silver", 0xB4BCC8FF}, {"brown", 0x8C5A32FF},
    {"white", 0xF0F0F0FF},  {"black", 0x282828FF},
};

// FNV-1a over the bytes of the text, relying on unsigned wrap-around. Reading them as unsigned
// char gives non-ASCII names the same hash whether or not char is signed. A change here recolours
// the names that go through ofName.
std::uint32_t hashOf(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

float channelOf(std::uint32_t colour, int shift)
{
    return static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
}

float linear(float value)
{
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

} // namespace

std::uint32_t ArtPalette::bubble(int colour)
{
    if (colour < 1 || colour > 8) {
        return kGrey;
    }
    return kBubbleColours[colour - 1];
}

std::uint32_t ArtPalette::rgba(float r, float g, float b, float a)
{
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (channel(r) << 24) | (channel(g) << 16) | (channel(b) << 8) | channel(a);
}

std::uint32_t ArtPalette::ofName(const std::string& name)
{
    // The hue runs from 0 to just under 6, one unit for each sixth of the colour circle. A
    // remainder of 90 gives 1.5, so x is 0.18, half of c; adding v - c = 0.44 makes 0.62, 0.80,
    // 0.44, which packs to 0x9ECC70FF.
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

std::uint32_t ArtPalette::namedIn(const std::string& name)
{
    const std::string stem = std::filesystem::path(name).stem().string();
    std::size_t start = 0;
    // Words must match whole and in lower case, and the earliest in the name wins: "red_gold.png"
    // gives red, "redraw.png" gives 0. A trailing separator only adds an empty word, which matches
    // nothing.
    while (start <= stem.size()) {
        std::size_t end = stem.find_first_of("_-. ", start);
        if (end == std::string::npos) {
            end = stem.size();
        }
        const std::string word = stem.substr(start, end - start);
        for (const NamedColour& named : kNamedColours) {
            if (word == named.word) {
                return named.colour;
            }
        }
        start = end + 1;
    }
    return 0;
}

std::uint32_t ArtPalette::shade(std::uint32_t colour, float factor)
{
    return rgba(channelOf(colour, 24) * factor, channelOf(colour, 16) * factor, channelOf(colour, 8) * factor,
                channelOf(colour, 0));
}

std::uint32_t ArtPalette::tint(std::uint32_t colour, float amount)
{
    auto toward = [amount](float v) { return v + (1.0f - v) * amount; };
    return rgba(toward(channelOf(colour, 24)), toward(channelOf(colour, 16)), toward(channelOf(colour, 8)),
                channelOf(colour, 0));
}

std::uint32_t ArtPalette::withAlpha(std::uint32_t colour, float alpha)
{
    return (colour & 0xFFFFFF00u) | static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

float ArtPalette::luminance(std::uint32_t colour)
{
    return 0.2126f * linear(channelOf(colour, 24)) + 0.7152f * linear(channelOf(colour, 16)) +
           0.0722f * linear(channelOf(colour, 8));
}

float ArtPalette::contrast(std::uint32_t a, std::uint32_t b)
{
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Mid grey 0x808080FF has a contrast of 3.95 with white. Two steps take its channels from 128 to
// 120 (4.42) and then to 113 (4.88), which passes 4.5.
std::uint32_t ArtPalette::underWhiteText(std::uint32_t colour, float ratio)
{
    for (int step = 0; step < kMaxSteps && contrast(colour, kWhite) < ratio; ++step) {
        colour = shade(colour, kDarkenStep);
    }
    return colour;
}

std::uint32_t ArtPalette::underDarkText(std::uint32_t colour, std::uint32_t text, float ratio)
{
    // The step limit also ends the loop when the ratio is out of reach, as with white text, whose
    // contrast falls as the colour lightens.
    for (int step = 0; step < kMaxSteps && contrast(colour, text) < ratio; ++step) {
        colour = tint(colour, kLightenStep);
    }
    return colour;
}
