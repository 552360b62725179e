// Colour conversion for the stand-ins: full-range BT.601.
#pragma once

#include <algorithm>
#include <cstdint>

namespace host {

struct Yuv {
    uint8_t y, u, v;
};

/// In the order of a 24-bit Windows bitmap.
struct Bgr {
    uint8_t blue, green, red;
};

inline Yuv PixelAt(const uint8_t* yuy2Row, int x) {
    const uint8_t* pair = yuy2Row + x / 2 * 4;
    return {yuy2Row[x * 2], pair[1], pair[3]};
}

inline Bgr ToBgr(Yuv pixel) {
    const auto channel = [&](int difference) {
        return uint8_t(std::clamp(pixel.y + difference / 256, 0, 255));
    };
    const int u = pixel.u - 128;
    const int v = pixel.v - 128;
    return {channel(454 * u), channel(-88 * u - 183 * v), channel(359 * v)};
}

}  // namespace host
