#include "engines/heatmap/heat_counts.h"

#include <climits>

namespace lumora {
namespace {

/// For the sum of two ints that are not negative. Free of branches, like the loops, so that they vectorise.
int Capped(uint32_t sum) {
    return (sum | -(sum >> 31)) & INT_MAX;
}

}  // namespace

void CountDwell(const DwellPixels& pixels, size_t count, int stepMs, int dwellMs) {
    const uint8_t* covered = pixels.covered;
    const uint8_t* coveredBefore = pixels.coveredBefore;
    int* times = pixels.timesMs;
    int* counts = pixels.counts;
#pragma omp simd
    for (size_t i = 0; i < count; ++i) {
        const int before = times[i];
        const int resumed = Capped(uint32_t(before < 0 ? -before : before) + stepMs);
        const int fading = before > 0 ? -before : 0;
        const int uncovered = coveredBefore[i] ? before : fading;
        const int time = covered[i] ? resumed : uncovered;
        times[i] = time;
        counts[i] = Capped(uint32_t(counts[i]) + (time > dwellMs));
    }
}

void FoldCounts(const int* upper, const int* lower, int* cells, size_t cellCount) {
#pragma omp simd
    for (size_t i = 0; i < cellCount; ++i) {
        const uint32_t left = uint32_t(upper[2 * i]) + lower[2 * i];
        const uint32_t right = uint32_t(upper[2 * i + 1]) + lower[2 * i + 1];
        // Half their sum, which itself may not fit.
        cells[i] = ((left & right) + (left ^ right) / 2) / 2;
    }
}

}  // namespace lumora
