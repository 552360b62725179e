// The inner loops over heat counts. Times and counts stop at INT_MAX.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumora {

struct DwellPixels {
    const uint8_t* covered;
    const uint8_t* coveredBefore;
    int* timesMs;
    int* counts;
};

/// Adds `stepMs`, which is not negative, to the time of each covered pixel, and counts each pixel whose time
/// is above `dwellMs`. An uncovered pixel keeps its time for one pass, holds it negated for another, and then
/// loses it.
void CountDwell(const DwellPixels& pixels, size_t count, int stepMs, int dwellMs);

/// Each cell becomes the mean of two counts of either row.
void FoldCounts(const int* upper, const int* lower, int* cells, size_t cellCount);

}  // namespace lumora
