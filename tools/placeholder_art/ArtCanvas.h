#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

// Draws smooth shapes on a picture: each shape is a signed distance (negative inside, in pixels)
// whose edge is blended over a pixel's width, so the art stays clean when the game scales it.
// Points are in the picture's pixels, x from the left and y from the top. Colours are 0xRRGGBBAA
// and laid over what is there; a clip circle, while set, limits every shape to its inside.
class ArtCanvas {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    explicit ArtCanvas(engine::Image& image) : _image(image) {}

    int width() const { return _image.getWidth(); }
    int height() const { return _image.getHeight(); }

    void fillCircle(Point centre, float radius, std::uint32_t colour);
    void fillEllipse(Point centre, float rx, float ry, std::uint32_t colour);
    void ring(Point centre, float radius, float lineWidth, std::uint32_t colour);
    // An arc of a circle from `from` to `to` degrees (0 to the right, clockwise on the picture).
    void arc(Point centre, float radius, float from, float to, float lineWidth, std::uint32_t colour);
    // A line with round ends.
    void line(Point a, Point b, float lineWidth, std::uint32_t colour);
    void polyline(const std::vector<Point>& points, float lineWidth, std::uint32_t colour, bool closed = false);
    void fillPolygon(const std::vector<Point>& points, std::uint32_t colour);
    void fillRoundedBox(float left, float top, float right, float bottom, float corner, std::uint32_t colour);
    // Every pixel from the top row's colour to the bottom row's.
    void verticalGradient(std::uint32_t top, std::uint32_t bottom);

    void clipToCircle(Point centre, float radius);
    void clearClip() { _clipped = false; }

    // Lays `colour` over the pixel with `coverage` (0..1) of its alpha.
    void blend(int x, int y, std::uint32_t colour, float coverage);

    static constexpr float kPi = 3.14159265358979f;
    static float radians(float degrees) { return degrees * kPi / 180.0f; }

    // A regular polygon of `sides` corners, the first at `startDegrees`.
    static std::vector<Point> regular(Point centre, float radius, int sides, float startDegrees = -90.0f);
    // A star of `points` tips between two radii.
    static std::vector<Point> star(Point centre, float outer, float inner, int points, float startDegrees = -90.0f);

private:
    struct Bounds {
        float left, top, right, bottom;
    };
    static Bounds boundsOf(const std::vector<Point>& points);
    // Fills the pixels of the box [left, right) x [top, bottom) by the signed distance `inside`.
    template <typename Distance>
    void fill(float left, float top, float right, float bottom, const Distance& distance, std::uint32_t colour);

    engine::Image& _image;
    bool _clipped = false;
    Point _clipCentre;
    float _clipRadius = 0.0f;
};
