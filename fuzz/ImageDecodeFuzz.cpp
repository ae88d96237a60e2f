// libFuzzer target: the renderer's image decoding (PNG and JPEG) on any bytes. A picture that
// decodes has the pixels its size promises, within the size limit, and survives a PNG round trip.
#include <cstdint>
#include <cstdlib>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Image image;
    if (!image.initWithData(data, size)) {
        if (!image.isEmpty()) {
            std::abort();
        }
        return 0;
    }
    const int w = image.getWidth();
    const int h = image.getHeight();
    if (w <= 0 || h <= 0 || w > engine::Image::kMaxSide || h > engine::Image::kMaxSide ||
        image.getPixels().size() != static_cast<std::size_t>(w) * h * 4) {
        std::abort();
    }
    const std::vector<unsigned char> png = image.encodePng();
    engine::Image again;
    if (!again.initWithData(png.data(), png.size()) || again.getPixels() != image.getPixels()) {
        std::abort();
    }
    return 0;
}
