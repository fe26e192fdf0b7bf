/*
 * Builds the spark and shell ranges; equal bounds, such as the shells' y or size, give
 * RandomInRange zero steps, so those fields cost no random draw.
 */
#include "fireworks/fireworks_config.h"

TFireworksConfig FireworksConfiguration(int outerHeight) {
    const auto launchY = static_cast<float>(outerHeight);
    TFireworksConfig config;
    config.sparkRanges.vx = {-5, 5};
    config.sparkRanges.vy = {-5, 5};
    config.sparkRanges.size = {4, 6};
    config.sparkRanges.life = {700, 1400};
    config.shellRanges.x = {150, 450};
    config.shellRanges.y = {launchY, launchY};
    config.shellRanges.vx = {-2, 2};
    config.shellRanges.vy = {-20, -15};
    config.shellRanges.size = {7, 7};
    config.shellRanges.life = {1000, 2000};
    return config;
}
