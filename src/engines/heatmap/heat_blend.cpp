#include "engines/heatmap/heat_blend.h"

#include <cstring>

#include "engines/image/sse2.h"

namespace lumora {
namespace {

using namespace sse2;

constexpr size_t kVectorPixels = kBytes / 2;

// Every term is truncated on its own.
uint8_t BlendThreeEighths(uint8_t d, uint8_t s) {
    return s / 8 + s / 4 + d / 8 + d / 2;
}

uint8_t BlendQuarter(uint8_t d, uint8_t s) {
    return s / 4 + d / 4 + d / 2;
}

uint8_t BlendEighth(uint8_t d, uint8_t s) {
    return s / 8 + d / 8 + d / 4 + d / 2;
}

uint8_t BlendSixteenth(uint8_t d, uint8_t s) {
    return s / 16 + d / 16 + d / 8 + d / 4 + d / 2;
}

constexpr decltype(&BlendQuarter) kBlendByDepth[] = {BlendSixteenth, BlendEighth, BlendQuarter,
                                                     BlendThreeEighths};

void BlendPixel(const uint8_t* heat, uint8_t depth, uint8_t* pixel) {
    if (depth == kOutside || heat[0] == 0) return;
    const auto blend = kBlendByDepth[depth - 1];
    pixel[0] = blend(pixel[0], heat[0]);
    pixel[1] = blend(pixel[1], heat[1]);
}

template <int Bits>
Vector ShiftBytes(Vector bytes) {
    return _mm_and_si128(_mm_srli_epi16(bytes, Bits), _mm_set1_epi8(0xFF >> Bits));
}

/// Leaves a stretch without heat untouched, which is most of most frames.
inline void BlendVector(const uint8_t* heat, uint8_t* frame) {
    const Vector s = Load(heat);
    const Vector cold = _mm_cmpeq_epi16(LowBytesOfWords(s), _mm_setzero_si128());
    const int coldBytes = _mm_movemask_epi8(cold);
    if (coldBytes == 0xFFFF) return;

    const Vector d = Load(frame);
    const Vector blended = _mm_add_epi8(_mm_add_epi8(ShiftBytes<3>(s), ShiftBytes<2>(s)),
                                        _mm_add_epi8(ShiftBytes<3>(d), ShiftBytes<1>(d)));
    Store(frame, coldBytes ? Select(cold, d, blended) : blended);
}

}  // namespace

void RgbToYuy2(const Rgb* pairs, uint8_t* yuy2, size_t pixels) {
    for (size_t i = 0; i < pixels; i += 2) {
        const auto [r, g, b] = pairs[i / 2];
        uint8_t* pair = yuy2 + 2 * i;
        pair[0] = (3 * r + 6 * g + b) / 10;
        pair[1] = ((112 * b - 74 * g - 38 * r + 128) >> 8) + 128;
        if (i + 1 == pixels) break;
        pair[2] = pair[0];
        pair[3] = ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
    }
}

void RgbToGrey(const Rgb* pairs, uint8_t* grey, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) {
        const auto [r, g, b] = pairs[i / 2];
        grey[i] = (r + 2 * g + b) >> 2;
    }
}

void BlendHeatBgr(const Rgb* pairs, uint8_t* bgr, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, bgr += 3) {
        const Rgb heat = pairs[i / 2];
        if (heat == Rgb{}) continue;
        bgr[0] = BlendThreeEighths(bgr[0], heat.blue);
        bgr[1] = BlendThreeEighths(bgr[1], heat.green);
        bgr[2] = BlendThreeEighths(bgr[2], heat.red);
    }
}

void plain::BlendHeatYuy2(const uint8_t* heat, uint8_t* frame, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) BlendPixel(heat + 2 * i, kInside, frame + 2 * i);
}

void BlendHeatYuy2(const uint8_t* heat, uint8_t* frame, size_t pixels) {
    size_t i = 0;
    for (; i + kVectorPixels <= pixels; i += kVectorPixels) BlendVector(heat + 2 * i, frame + 2 * i);
    plain::BlendHeatYuy2(heat + 2 * i, frame + 2 * i, pixels - i);
}

void plain::BlendHeatYuy2(const uint8_t* heat, const uint8_t* outline, uint8_t* frame, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) BlendPixel(heat + 2 * i, outline[i], frame + 2 * i);
}

void BlendHeatYuy2(const uint8_t* heat, const uint8_t* outline, uint8_t* frame, size_t pixels) {
    constexpr uint64_t kEveryByte = 0x0101'0101'0101'0101;
    size_t i = 0;
    for (; i + kVectorPixels <= pixels; i += kVectorPixels) {
        uint64_t depths;
        std::memcpy(&depths, outline + i, sizeof(depths));
        if (depths == kInside * kEveryByte) {
            BlendVector(heat + 2 * i, frame + 2 * i);
        } else if (depths != kOutside * kEveryByte) {
            plain::BlendHeatYuy2(heat + 2 * i, outline + i, frame + 2 * i, kVectorPixels);
        }
    }
    plain::BlendHeatYuy2(heat + 2 * i, outline + i, frame + 2 * i, pixels - i);
}

void BlendHeatGrey(const uint8_t* heat, uint8_t* frame, size_t pixels) {
#pragma omp simd
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t s = heat[i], d = frame[i];
        frame[i] = s ? uint8_t((s + d) / 2) : d;
    }
}

}  // namespace lumora
