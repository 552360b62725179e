// YUY2 to 24-bit pictures (blue, green, red; rows without gaps), for previews.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumora {

/// Converts whole pixel pairs; an odd last pixel is left alone.
void Yuy2RowToRgb24(const uint8_t* yuy2, uint8_t* rgb, size_t pixels);

void Yuy2ToRgb24(const uint8_t* yuy2, uint8_t* rgb, int width, int height);

/// Last row first, so that a bottom-up bitmap shows the frame upright.
void Yuy2ToRgb24Flip(const uint8_t* yuy2, uint8_t* rgb, int width, int height);

namespace plain {

void Yuy2RowToRgb24(const uint8_t* yuy2, uint8_t* rgb, size_t pixels);

}  // namespace plain
}  // namespace lumora
