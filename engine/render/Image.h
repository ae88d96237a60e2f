#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels of a PNG or JPEG file: 8-bit RGBA, straight (not premultiplied) alpha, rows from
// the top. The format is told by the file's first bytes, not by its name, so a PNG saved under a
// ".jpg" name still loads. What the renderer uploads, what screenshots and placeholder art save.
class Image {
public:
    Image() = default;
    // A picture of the given size, every pixel `rgba` (0xRRGGBBAA).
    Image(int width, int height, std::uint32_t rgba = 0);

    // False (and the image left empty) for a missing, truncated or unknown file.
    bool initWithFile(const std::string& filePath);
    bool initWithData(const unsigned char* data, std::size_t size);

    // Writes a PNG; false when the file cannot be written or the image is empty.
    bool saveToPng(const std::string& filePath) const;
    // The PNG file's bytes, empty for an empty image.
    std::vector<unsigned char> encodePng() const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _width == 0 || _height == 0; }
    const std::vector<std::uint8_t>& getPixels() const { return _pixels; }
    std::vector<std::uint8_t>& pixels() { return _pixels; }
    // 0xRRGGBBAA of a pixel, x from the left, y from the top; 0 outside the picture.
    std::uint32_t pixelAt(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgba);

    // Pictures larger than this on either side are refused: a damaged header must not ask for
    // gigabytes.
    static constexpr int kMaxSide = 8192;

private:
    bool decodePng(const unsigned char* data, std::size_t size);
    bool decodeJpeg(const unsigned char* data, std::size_t size);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine
