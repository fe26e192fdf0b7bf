#pragma once

#include <cstdint>

// Where a window of `windowExtent` starts when centred on a display of
// `displayExtent` along one axis: the difference halved by an arithmetic
// shift, so that an odd difference loses its half pixel and a negative one
// rounds toward minus infinity (-5 gives -3).
constexpr std::int32_t CenteredOrigin(std::int32_t displayExtent, std::int32_t windowExtent) {
    return (displayExtent - windowExtent) >> 1;
}
