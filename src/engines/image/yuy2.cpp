/*
 * Converts YUY2 to blue, green and red bytes in integer arithmetic. The two picture functions
 * differ only in row order and leave the work to Yuy2RowToRgb24, which handles eight pixels per
 * step and gives the remainder to the plain version. Both versions must round alike, or a seam
 * would show where one takes over.
 */
#include "engines/image/yuy2.h"

#include <algorithm>

#include "engines/image/sse2.h"

namespace lumora {

using namespace sse2;

void plain::Yuy2RowToRgb24(const uint8_t* yuy2, uint8_t* rgb, size_t pixels) {
    const auto byte = [](int value) { return uint8_t(std::clamp(value, 0, 255)); };
    for (size_t x = 0; x < pixels / 2 * 2; ++x) {
        const int y = yuy2[2 * x];
        // Four bytes hold two lumas and one shared U and V, so x / 2 * 4 finds the pair: pixels 6
        // and 7 both read bytes 13 and 15.
        const int u = yuy2[x / 2 * 4 + 1] - 128;
        const int v = yuy2[x / 2 * 4 + 3] - 128;
        *rgb++ = byte((2 * y + 3 * u + 1) >> 1);
        *rgb++ = byte((8 * y - 6 * v - 3 * u) >> 3);
        *rgb++ = byte((2 * y + 3 * v + 1) >> 1);
    }
}

namespace {

/// Stores four pixels of four bytes as twelve bytes, and two stray bytes after them.
void StoreWithoutFourthBytes(uint8_t* rgb, Vector pixels) {
    // Within each 8 bytes the second pixel moves down one byte onto the first one's spare byte,
    // leaving six useful bytes and two stray ones. The stores must run upwards, as the second
    // overwrites the strays of the first.
    const Vector packed = Select(_mm_set1_epi64x(0xFFFFFF), pixels, _mm_srli_epi64(pixels, 8));
    _mm_storel_epi64(reinterpret_cast<Vector*>(rgb), packed);
    _mm_storel_epi64(reinterpret_cast<Vector*>(rgb + 6), _mm_srli_si128(packed, 8));
}

template <int Order>
Vector ShuffleWords(Vector words) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(words, Order), Order);
}

}  // namespace

void Yuy2RowToRgb24(const uint8_t* yuy2, uint8_t* rgb, size_t pixels) {
    constexpr size_t kStep = kBytes / 2;
    size_t x = 0;
    // A further pair must follow each step, to overwrite its stray bytes.
    for (; x + kStep + 2 <= pixels; x += kStep) {
        const Vector source = Load(yuy2 + 2 * x);
        const Vector y = LowBytesOfWords(source);
        const Vector chroma = _mm_sub_epi16(_mm_srli_epi16(source, 8), _mm_set1_epi16(128));
        // Halving before the luma is added loses nothing, since 2 * y is even: the sum equals the
        // plain version's (2 * y + 3 * u + 1) >> 1.
        const Vector lift =
            _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(chroma, _mm_set1_epi16(3)), _mm_set1_epi16(1)), 1);
        // The 32-bit sums lie within 1152 of zero, so their low words hold them whole, and the
        // shuffle below copies just those words.
        const Vector drop =
            _mm_srai_epi16(_mm_madd_epi16(chroma, _mm_setr_epi16(-3, -6, -3, -6, -3, -6, -3, -6)), 3);

        const Vector blue = _mm_add_epi16(y, ShuffleWords<0b10'10'00'00>(lift));
        const Vector red = _mm_add_epi16(y, ShuffleWords<0b11'11'01'01>(lift));
        const Vector green = _mm_add_epi16(y, ShuffleWords<0b10'10'00'00>(drop));

        const Vector blueRed = _mm_packus_epi16(blue, red);
        const Vector greens = _mm_packus_epi16(green, green);
        const Vector blueGreen = _mm_unpacklo_epi8(blueRed, greens);
        const Vector reds = _mm_unpackhi_epi8(blueRed, greens);
        // Interleaving yields blue, green, red and a second green, the fourth byte that is dropped
        // here.
        StoreWithoutFourthBytes(rgb + 3 * x, _mm_unpacklo_epi16(blueGreen, reds));
        StoreWithoutFourthBytes(rgb + 3 * x + 12, _mm_unpackhi_epi16(blueGreen, reds));
    }
    plain::Yuy2RowToRgb24(yuy2 + 2 * x, rgb + 3 * x, pixels - x);
}

// Rows have no gaps, so the picture is one long run and pixel pairs are counted from its start.
void Yuy2ToRgb24(const uint8_t* yuy2, uint8_t* rgb, int width, int height) {
    Yuy2RowToRgb24(yuy2, rgb, size_t(width) * height);
}

void Yuy2ToRgb24Flip(const uint8_t* yuy2, uint8_t* rgb, int width, int height) {
    for (int y = 0; y < height; ++y) {
        Yuy2RowToRgb24(yuy2 + size_t(height - 1 - y) * width * 2, rgb + size_t(y) * width * 3, width);
    }
}

}  // namespace lumora
