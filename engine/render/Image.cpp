/*
 * Turns the bytes of a PNG or JPEG into a flat vector of RGBA bytes, and that vector back into a
 * PNG. Loading from a file goes through loading from memory, which empties the image, picks a
 * decoder by signature and empties the image again if the decoder fails. The decoders may
 * therefore return false with the size already written. Width, height and the pixel vector must
 * agree at four bytes a pixel, since pixel access checks coordinates against the size and not
 * against the vector.
 */
#include "engine/render/Image.h"

#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

bool isPng(const unsigned char* data, std::size_t size)
{
    // The size test comes first so that a buffer shorter than the signature is not read.
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool isJpeg(const unsigned char* data, std::size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps back here.
struct JpegError {
    // Must stay the first member: libjpeg only hands back the address of this manager, and
    // onJpegError casts that address to the JpegError around it to reach the jump buffer.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info)
{
    // The 1 becomes the result of setjmp in decodeJpeg, which sends it into its cleanup branch.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

} // namespace

Image::Image(int width, int height, std::uint32_t rgba)
{
    // Returning here keeps the default members, so a refused size gives an empty image.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return;
    }
    _width = width;
    _height = height;
    _pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        // Red is the top byte: 0x11223344 is stored as 0x11, 0x22, 0x33, 0x44, whatever the byte
        // order of the machine.
        _pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        _pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        _pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        _pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
}

bool Image::initWithFile(const std::string& filePath)
{
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        *this = Image();
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return initWithData(bytes.data(), bytes.size());
}

bool Image::initWithData(const unsigned char* data, std::size_t size)
{
    *this = Image();
    bool ok = false;
    if (data != nullptr && isPng(data, size)) {
        ok = decodePng(data, size);
    } else if (data != nullptr && isJpeg(data, size)) {
        ok = decodeJpeg(data, size);
    }
    if (!ok) {
        *this = Image();
    }
    return ok;
}

bool Image::decodePng(const unsigned char* data, std::size_t size)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads the header only, so the size can be checked before any pixel memory is asked for.
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        png_image_free(&image);
        return false;
    }
    // Asking for RGBA makes libpng convert grey, palette and 16-bit pictures to four 8-bit
    // channels, so a 3 x 2 picture takes 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which the index arithmetic in pixelAt and
    // setPixel relies on.
    if (!png_image_finish_read(&image, nullptr, _pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, std::size_t size)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onJpegError;
    error.manager.output_message = ignoreJpegMessage;
    // Nothing with a destructor may be created between here and the end of the decode: a jump
    // back from libjpeg would skip it. The row is volatile because it is set after the jump point
    // and freed after a jump back: without it the compiler may keep a stale copy of it.
    std::uint8_t* volatile row = nullptr;
    // The direct call returns 0 and decoding goes on; any later libjpeg error arrives here a
    // second time with 1.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        std::free(row);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Refused before the decoder sets up: a progressive picture keeps all of its coefficients in
    // memory, so a header that claims 65000 x 65000 would ask for gigabytes.
    if (info.image_width > static_cast<JDIMENSION>(kMaxSide) || info.image_height > static_cast<JDIMENSION>(kMaxSide)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // With RGB output a greyscale file also yields three components, as the copy loop expects; a
    // colour space libjpeg cannot convert to RGB ends in the error branch.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    _width = width;
    _height = height;
    // The fill supplies the alpha, since JPEG has none and the loop writes three bytes of each
    // four: in a 2 x 1 picture bytes 3 and 7 stay 255.
    _pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    row = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(width) * 3));
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline and the row
        // would land one line too low.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint8_t* out = &_pixels[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            out[x * 4] = row[x * 3];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(row);
    return true;
}

std::vector<unsigned char> Image::encodePng() const
{
    std::vector<unsigned char> bytes;
    if (isEmpty()) {
        return bytes;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only measures. The second call takes size as the capacity and
    // sets it to the bytes written, to which the vector is then cut.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, _pixels.data(), 0, nullptr)) {
        return bytes;
    }
    bytes.resize(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        bytes.clear();
        return bytes;
    }
    bytes.resize(size);
    return bytes;
}

bool Image::saveToPng(const std::string& filePath) const
{
    // Encoded before the file is opened, because opening truncates it: an empty image or a failed
    // encoding leaves an existing file as it was.
    const std::vector<unsigned char> bytes = encodePng();
    if (bytes.empty()) {
        return false;
    }
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::uint32_t Image::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    // In a picture 3 pixels wide, pixel (1, 2) starts at byte (2 * 3 + 1) * 4 = 28.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

void Image::setPixel(int x, int y, std::uint32_t rgba)
{
    // On an empty image this rejects every coordinate, so the vector is not indexed.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

} // namespace engine
