#pragma once

#include <cstdint>

// A rectangle as left, top, right, bottom. Which edges belong to it is up to
// the user: the canvas fills up to but not including right and bottom.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
