// Shorthand for the kernels.
#pragma once

#include <emmintrin.h>

#include <cstddef>

namespace lumora::sse2 {

using Vector = __m128i;
constexpr size_t kBytes = sizeof(Vector);

// The unaligned form, because the kernels accept pointers at any offset.
inline Vector Load(const void* from) {
    return _mm_loadu_si128(static_cast<const Vector*>(from));
}

inline void Store(void* to, Vector value) {
    _mm_storeu_si128(static_cast<Vector*>(to), value);
}

// Clears the upper byte of each word: 0xAB12 becomes 0x0012.
inline Vector LowBytesOfWords(Vector words) {
    return _mm_and_si128(words, _mm_set1_epi16(0x00FF));
}

// Chooses bit by bit, so a mask may split a lane at any bit.
inline Vector Select(Vector mask, Vector ifSet, Vector ifClear) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

}  // namespace lumora::sse2
