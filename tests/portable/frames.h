// Pictures to feed the engines with, natively and through the DLL.
#pragma once

#include <random>

#include "base/bytes.h"
#include "base/geometry.h"
#include "portable/printers.h"

namespace lumora::test {

/// A YUY2 frame without colour.
struct TestFrame {
    explicit TestFrame(Size frameSize = kStandardSize, uint8_t luma = 100)
        : size(frameSize), bytes(size.width * size.height * 2, 128) {
        Paint(RectOf(size), luma);
    }

    TestFrame& Paint(const Rect& rect, uint8_t luma = 220) {
        const Rect inside = Intersection(rect, RectOf(size));
        for (int y = inside.top; y < inside.bottom; ++y) {
            for (int x = inside.left; x < inside.right; ++x) Luma(x, y) = luma;
        }
        return *this;
    }

    /// Squares of the given side, in dark and light.
    TestFrame& Chequer(int side, Point offset = {}, uint8_t dark = 20, uint8_t light = 235) {
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                Luma(x, y) = ((x + offset.x) / side + (y + offset.y) / side) % 2 ? light : dark;
        }
        return *this;
    }

    uint8_t& Luma(int x, int y) { return bytes[(y * size.width + x) * 2]; }
    uint8_t* data() { return bytes.data(); }

    Size size;
    Bytes bytes;
};

inline Bytes RandomBytes(std::mt19937& random, size_t count, unsigned limit = 256) {
    Bytes bytes(count);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() % limit);
    return bytes;
}

}  // namespace lumora::test
