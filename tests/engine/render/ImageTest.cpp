/*
 * Checks that JPEGs are decoded from memory, using inputs that libjpeg encodes on the spot. One
 * helper makes a tiny grey picture and can overwrite the size in its header, so it serves both the
 * good case and a header claiming far more than the data holds. Both tests run sequential and
 * progressive data, and the second compares the process's peak memory around the decode.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <sys/resource.h>

#include "engine/render/Image.h"

namespace engine::test {
namespace {

// An 8 x 8 grey JPEG; its frame header then claims `side` x `side` when `side` is not 8.
std::vector<unsigned char> greyJpeg(bool progressive, unsigned int side)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler has to be in place before the compressor is created, since creation can
    // already report errors through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (progressive) {
        // Has to follow jpeg_set_defaults, which would discard the progressive scan script.
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    unsigned char row[8 * 3];
    for (unsigned char& channel : row) {
        channel = 128;
    }
    JSAMPROW rows[1] = {row};
    for (int y = 0; y < 8; ++y) {
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // libjpeg allocated the buffer, and its pointer and size are final only after finishing. The
    // bytes are copied here, and freeing the buffer is left to the caller.
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
            // Height and then width, high byte first: 65000 becomes 253 and 232, as 253 x 256 +
            // 232 = 65000. The loop's bound keeps the write at i + 8 inside the data.
            bytes[i + 5] = bytes[i + 7] = static_cast<unsigned char>(side >> 8);
            bytes[i + 6] = bytes[i + 8] = static_cast<unsigned char>(side & 0xFF);
            break;
        }
    }
    return bytes;
}

// A high-water mark that does not fall when memory is freed, so a difference shows only growth
// beyond the earlier peak.
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ImageTest, AJpegDecodesToItsPixels)
{
    for (bool progressive : {false, true}) {
        const std::vector<unsigned char> bytes = greyJpeg(progressive, 8);
        Image image;
        ASSERT_TRUE(image.initWithData(bytes.data(), bytes.size())) << progressive;
        EXPECT_EQ(image.getWidth(), 8);
        EXPECT_EQ(image.getHeight(), 8);
        ASSERT_EQ(image.getPixels().size(), 8u * 8u * 4u);
        // JPEG is lossy, hence the tolerance; it carries no alpha, so that byte is expected to be
        // opaque.
        EXPECT_NEAR(image.getPixels()[0], 128, 2);
        EXPECT_EQ(image.getPixels()[3], 255);
    }
}

TEST(ImageTest, AJpegClaimingASideBeyondTheLimitIsRefusedBeforeItsMemoryIsTaken)
{
    // A progressive decoder would hold 65000 x 65000 coefficients: some 8 GB, of which it touches
    // gigabytes before it finds the data missing.
    for (bool progressive : {false, true}) {
        const std::vector<unsigned char> bytes = greyJpeg(progressive, 65000);
        const long before = peakResidentKilobytes();
        Image image;
        EXPECT_FALSE(image.initWithData(bytes.data(), bytes.size())) << progressive;
        EXPECT_TRUE(image.isEmpty());
        EXPECT_LT(peakResidentKilobytes() - before, 256L * 1024) << progressive;
    }
}

} // namespace
} // namespace engine::test
