#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A picture decoded from PNG data: `width` x `height` pixels, row by row
// from the top, each 0x00RRGGBB as a 32-bit DIB holds it (any transparency
// is dropped). When decoding fails, `failure` says why and the rest is empty.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::string failure;
};

DecodedPicture DecodePng(const void* data, std::size_t size);
