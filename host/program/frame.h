/*
 * Carries one picture between the player and the features, two bytes to a pixel.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace host {

constexpr int kFramesPerSecond = 10;

/// Top-down YUY2.
struct Frame {
    int width = 640;
    int height = 480;
    std::vector<uint8_t> yuy2 = std::vector<uint8_t>(width * height * 2);
};

}  // namespace host
