// The inner loops over runs of bytes. None needs its pointers aligned or its count even.
// Each SSE2 kernel has a twin in `plain` that defines its result and finishes its last few bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumora {

/// out[i] = yuy2[2 i]
void ExtractLuma(const uint8_t* yuy2, uint8_t* out, size_t count);

/// out[i] = a[i] & b[i]; `out` may be `a`.
void And(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t count);

/// out[i] = 1 where a[i] and b[i] differ by more than `threshold`, else 0.
void MarkDifferences(const uint8_t* a, const uint8_t* b, int threshold, uint8_t* out, size_t count);

/// The same with a threshold per pixel. Returns how many were marked.
size_t MarkOutliers(const uint8_t* a, const uint8_t* b, const uint8_t* thresholds, uint8_t* out,
                    size_t count);

/// The blur's fixed-point reciprocal: a sum of `taps` values times this, shifted by 16, is their mean.
constexpr uint32_t BlurWeight(int taps) {
    return 65'536 / taps + 1;
}

/// out[i] = the mean of in[i], in[i + step], ... over 3 to 255 taps.
void AverageTaps(const uint8_t* in, size_t step, int taps, uint8_t* out, size_t count);

/// out[i] = 1 where more than 2 of the 4 x 4 flags from mask[i] rightwards and downwards are set, else 0.
void MarkDense(const uint8_t* mask, size_t stride, uint8_t* out, size_t count);

/// Bit i tells whether flags[i], which is 0 or 1, is set. `count` is at most 32.
uint32_t PackFlags(const uint8_t* flags, size_t count);

namespace plain {

void ExtractLuma(const uint8_t* yuy2, uint8_t* out, size_t count);
void And(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t count);
void MarkDifferences(const uint8_t* a, const uint8_t* b, int threshold, uint8_t* out, size_t count);
size_t MarkOutliers(const uint8_t* a, const uint8_t* b, const uint8_t* thresholds, uint8_t* out,
                    size_t count);
void AverageTaps(const uint8_t* in, size_t step, int taps, uint8_t* out, size_t count);
void MarkDense(const uint8_t* mask, size_t stride, uint8_t* out, size_t count);
uint32_t PackFlags(const uint8_t* flags, size_t count);

}  // namespace plain
}  // namespace lumora
