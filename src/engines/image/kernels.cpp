/*
 * Turns runs of bytes into luma, marks, means and bit masks, sixteen bytes at a time. Apart from
 * PackFlags, which picks one version by count, the vector kernels loop over whole registers and
 * pass the rest, with all pointers moved on, to their twin in `plain`, so both must agree byte for
 * byte. Marks are bytes of 0 or 1, and MarkDense and PackFlags rely on that in their input.
 */
#include "engines/image/kernels.h"

#include <algorithm>
#include <cstdlib>

#include "engines/image/sse2.h"

namespace lumora {

void plain::ExtractLuma(const uint8_t* yuy2, uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = yuy2[2 * i];
}

void plain::And(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = a[i] & b[i];
}

void plain::MarkDifferences(const uint8_t* a, const uint8_t* b, int threshold, uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = std::abs(a[i] - b[i]) > threshold;
}

size_t plain::MarkOutliers(const uint8_t* a, const uint8_t* b, const uint8_t* thresholds, uint8_t* out,
                           size_t count) {
    size_t marked = 0;
    // The inner assignment yields the stored 0 or 1, and that is what is counted.
    for (size_t i = 0; i < count; ++i) marked += out[i] = std::abs(a[i] - b[i]) > thresholds[i];
    return marked;
}

void plain::AverageTaps(const uint8_t* in, size_t step, int taps, uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t sum = 0;
        for (int tap = 0; tap < taps; ++tap) sum += in[i + tap * step];
        // The extra 1 in the weight makes up for its truncated division: 10, 11 and 12 add up to
        // 33, and 33 * 21846 >> 16 is 11, where 21845 would give 10. Fractions are dropped.
        out[i] = sum * BlurWeight(taps) >> 16;
    }
}

void plain::MarkDense(const uint8_t* mask, size_t stride, uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        int sum = 0;
        // Takes four cells from each of four rows, so the mask must be readable three rows and
        // columns beyond the run.
        for (size_t cell = 0; cell < 16; ++cell) sum += mask[i + cell / 4 * stride + cell % 4];
        out[i] = sum > 2;
    }
}

uint32_t plain::PackFlags(const uint8_t* flags, size_t count) {
    uint32_t bits = 0;
    for (size_t i = 0; i < count; ++i) bits |= uint32_t{flags[i]} << i;
    return bits;
}

using namespace sse2;

namespace {

/// 1 where a byte is above its threshold, else 0.
Vector Exceeds(Vector bytes, Vector thresholds) {
    // The subtraction stops at 0, so 5 against 5 gives 0, while 7 against 5 gives 2, which is cut
    // to 1.
    return _mm_min_epu8(_mm_subs_epu8(bytes, thresholds), _mm_set1_epi8(1));
}

Vector Distance(Vector a, Vector b) {
    // At least one of the saturated differences is 0, so the OR leaves the absolute difference.
    return _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
}

}  // namespace

void ExtractLuma(const uint8_t* yuy2, uint8_t* out, size_t count) {
    size_t i = 0;
    for (; i + kBytes <= count; i += kBytes) {
        const uint8_t* pixels = yuy2 + 2 * i;
        Store(out + i,
              _mm_packus_epi16(LowBytesOfWords(Load(pixels)), LowBytesOfWords(Load(pixels + kBytes))));
    }
    plain::ExtractLuma(yuy2 + 2 * i, out + i, count - i);
}

void And(const uint8_t* a, const uint8_t* b, uint8_t* out, size_t count) {
    size_t i = 0;
    for (; i + kBytes <= count; i += kBytes) Store(out + i, _mm_and_si128(Load(a + i), Load(b + i)));
    plain::And(a + i, b + i, out + i, count - i);
}

void MarkDifferences(const uint8_t* a, const uint8_t* b, int threshold, uint8_t* out, size_t count) {
    // No distance exceeds 255, so the cap changes no result; without it 256 would wrap to 0.
    const Vector thresholds = _mm_set1_epi8(static_cast<char>(std::min(threshold, 255)));
    size_t i = 0;
    // A negative threshold does not fit an unsigned byte, so the plain loop takes the whole run
    // and marks every pixel.
    for (; threshold >= 0 && i + kBytes <= count; i += kBytes) {
        Store(out + i, Exceeds(Distance(Load(a + i), Load(b + i)), thresholds));
    }
    plain::MarkDifferences(a + i, b + i, threshold, out + i, count - i);
}

size_t MarkOutliers(const uint8_t* a, const uint8_t* b, const uint8_t* thresholds, uint8_t* out,
                    size_t count) {
    Vector sums = _mm_setzero_si128();
    size_t i = 0;
    for (; i + kBytes <= count; i += kBytes) {
        const Vector marks = Exceeds(Distance(Load(a + i), Load(b + i)), Load(thresholds + i));
        Store(out + i, marks);
        // Sums the marks of each half into its own 64-bit lane; byte counters could overflow after
        // 255 rounds.
        sums = _mm_add_epi32(sums, _mm_sad_epu8(marks, _mm_setzero_si128()));
    }
    return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)) +
           plain::MarkOutliers(a + i, b + i, thresholds + i, out + i, count - i);
}

void AverageTaps(const uint8_t* in, size_t step, int taps, uint8_t* out, size_t count) {
    const Vector weight = _mm_set1_epi16(static_cast<short>(BlurWeight(taps)));
    size_t i = 0;
    for (; i + kBytes <= count; i += kBytes) {
        // Even and odd bytes are summed apart in 16-bit words: 255 taps of 255 make 65025, which
        // still fits.
        Vector even = _mm_setzero_si128();
        Vector odd = _mm_setzero_si128();
        const auto add = [&](int tap) {
            const Vector bytes = Load(in + i + tap * step);
            even = _mm_add_epi16(even, LowBytesOfWords(bytes));
            odd = _mm_add_epi16(odd, _mm_srli_epi16(bytes, 8));
        };
        add(0), add(1), add(2);
        for (int tap = 3; tap < taps; ++tap) add(tap);
        // Keeping the high half of each product is the shift by 16; the odd means then return to
        // the upper bytes.
        Store(out + i,
              _mm_or_si128(_mm_mulhi_epu16(even, weight), _mm_slli_epi16(_mm_mulhi_epu16(odd, weight), 8)));
    }
    plain::AverageTaps(in + i, step, taps, out + i, count - i);
}

void MarkDense(const uint8_t* mask, size_t stride, uint8_t* out, size_t count) {
    size_t i = 0;
    for (; i + kBytes <= count; i += kBytes) {
        Vector sum = _mm_setzero_si128();
#pragma GCC unroll 16
        for (size_t cell = 0; cell < 16; ++cell)
            sum = _mm_add_epi8(sum, Load(mask + i + cell / 4 * stride + cell % 4));
        Store(out + i, Exceeds(sum, _mm_set1_epi8(2)));
    }
    plain::MarkDense(mask + i, stride, out + i, count - i);
}

uint32_t PackFlags(const uint8_t* flags, size_t count) {
    if (count < 2 * kBytes) return plain::PackFlags(flags, count);
    const auto bits = [](const uint8_t* from) -> uint32_t {
        // Moves each flag from bit 0 to bit 7 of its byte, where movemask collects it.
        return _mm_movemask_epi8(_mm_slli_epi16(Load(from), 7));
    };
    return bits(flags) | bits(flags + kBytes) << kBytes;
}

}  // namespace lumora
