/*
 * Resizes and flips packed YUY2 frames whose rows follow each other without padding. Pixels move
 * in pairs because two neighbours share their colour bytes.
 */
#include "engines/preview_pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace lumora {

void SampleYuy2(const uint8_t* source, Size sourceSize, uint8_t* target, Size targetSize) {
    constexpr int kPairBytes = 4;
    const float stepX = static_cast<float>(sourceSize.width) / targetSize.width;
    const float stepY = static_cast<float>(sourceSize.height) / targetSize.height;
    for (int y = 0; y < targetSize.height; ++y) {
        // Truncating to a whole row before multiplying keeps the pointer at a row's start.
        const uint8_t* row = source + static_cast<size_t>(y * stepY) * sourceSize.width * 2;
        for (int x = 0; x < targetSize.width; x += 2, target += kPairBytes) {
            // An odd width ends in half a pair.
            const int pair = std::min(static_cast<int>(x * stepX) / 2, sourceSize.width / 2 - 1);
            std::memcpy(target, row + pair * kPairBytes, kPairBytes);
        }
    }
}

// The buffers must not overlap. With three rows, the target receives rows 2, 1 and 0.
void FlipYuy2(const uint8_t* source, uint8_t* target, Size size) {
    const size_t rowBytes = size.width * 2;
    for (int y = 0; y < size.height; ++y) {
        std::memcpy(target + y * rowBytes, source + (size.height - 1 - y) * rowBytes, rowBytes);
    }
}

}  // namespace lumora
