/*
 * Sums each pixel's values and their squares over a round of images, then derives mean and
 * deviation on demand.
 */
#include "engines/image/background_learner.h"

#include <cmath>

namespace lumora {

bool BackgroundLearner::Learn(const Plane& image) {
    if (m_imagesLeft == kImages) {
        m_sums.Fill(0);
        m_squares.Fill(0);
    }
    const uint8_t* __restrict values = image.data();
    uint16_t* __restrict sums = m_sums.data();
    uint32_t* __restrict squares = m_squares.data();
#pragma omp simd
    for (size_t i = 0; i < image.size(); ++i) {
        sums[i] += values[i];
        squares[i] += uint16_t(values[i] * values[i]);
    }
    return --m_imagesLeft == 0;
}

BackgroundLearner::Statistics BackgroundLearner::At(size_t pixel) const {
    const int sum = m_sums[pixel];
    const int mean = sum / kImages;
    // Ten values of 100 and ten of 130 give sum 2300, mean 115 and squares 269 000, hence variance
    // 4500 / 20 = 225 and deviation 15. Up to a variance of 100 the deviation is 10.
    const int variance = (int(m_squares[pixel]) - 2 * mean * sum + kImages * mean * mean) / kImages;
    const bool steady = variance <= kMinDeviation * kMinDeviation;
    return {uint8_t(mean), steady ? kMinDeviation : uint8_t(std::sqrt(float(variance)))};
}

}  // namespace lumora
