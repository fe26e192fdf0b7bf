/*
 * Decodes a PNG held in memory with stb_image and repacks its pixels into 32-bit values, reporting
 * a decoding failure as text in the result.
 */
#include "platform/win32/png_decoder.h"

#include <climits>
#include <memory>

// Debian's stb_image, built here for PNG from memory only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

DecodedPicture DecodePng(const void* data, std::size_t size) {
    DecodedPicture picture;
    // stb_image takes the length as an int, so a larger size must be turned away before the cast.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        picture.failure = "too large";
        return picture;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    constexpr int kRgba = 4;
    // Four channels are asked for whatever the file holds, so the loop below can step by four
    // bytes.
    const std::unique_ptr<stbi_uc, StbFree> rgba(
        stbi_load_from_memory(static_cast<const stbi_uc*>(data), static_cast<int>(size), &width,
                              &height, &channels, kRgba));
    if (!rgba) {
        picture.failure = stbi_failure_reason();
        return picture;
    }
    picture.width = width;
    picture.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    picture.pixels.resize(count);
    const stbi_uc* source = rgba.get();
    for (std::size_t i = 0; i < count; ++i, source += kRgba) {
        // Bytes 0x12, 0x34, 0x56 become 0x00123456; the fourth, alpha, is skipped.
        picture.pixels[i] = (std::uint32_t{source[0]} << 16) | (std::uint32_t{source[1]} << 8) |
                            std::uint32_t{source[2]};
    }
    return picture;
}
