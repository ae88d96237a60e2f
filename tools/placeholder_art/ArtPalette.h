#pragma once

#include <cstdint>
#include <string>

// The colours of the placeholder art, 0xRRGGBBAA: the bubble colours, a calm colour of its own for
// every other name, and the contrast a text has on a picture (relative luminance as the web's
// accessibility guidelines define it). White text is what the game writes unless a layout says
// otherwise, so a picture that carries a label is kept dark enough for it; one under dark text
// is kept light.
class ArtPalette {
public:
    // What a label needs on its picture, with room for the picture's lighter rim and shine.
    static constexpr float kLabelContrast = 4.5f;

    // The colour of bubble colour 1..8 (red, yellow, green, blue, purple, pink, orange, cyan); grey
    // for any other.
    static std::uint32_t bubble(int colour);
    // A colour of its own for a name: the hue from the name, middling saturation and value.
    static std::uint32_t ofName(const std::string& name);
    // The colour a word of the name says ("red", "gold", "blue" ...); 0 when it says none.
    static std::uint32_t namedIn(const std::string& name);

    static std::uint32_t rgba(float r, float g, float b, float a = 1.0f);
    // The colour with its channels times `factor` (alpha kept).
    static std::uint32_t shade(std::uint32_t colour, float factor);
    // The colour moved toward white by `amount` (0..1).
    static std::uint32_t tint(std::uint32_t colour, float amount);
    static std::uint32_t withAlpha(std::uint32_t colour, float alpha);

    static float luminance(std::uint32_t colour);
    static float contrast(std::uint32_t a, std::uint32_t b);
    // The colour darkened just enough that white text on it reaches `ratio`.
    static std::uint32_t underWhiteText(std::uint32_t colour, float ratio = kLabelContrast);
    // The colour lightened just enough that `text` on it reaches `ratio`.
    static std::uint32_t underDarkText(std::uint32_t colour, std::uint32_t text, float ratio = kLabelContrast);
};
