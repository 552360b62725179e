#pragma once

#include "engines/image/image.h"

namespace lumora {

/// Each pixel's mean and standard deviation over 20 images. Keeps running sums, not the images.
class BackgroundLearner {
public:
    static constexpr int kImages = 20;
    static constexpr uint8_t kMinDeviation = 10;

    struct Statistics {
        uint8_t mean;
        uint8_t deviation;  // 10 to 127
    };

    explicit BackgroundLearner(Size size) : m_sums(size), m_squares(size) {}

    void Restart() { m_imagesLeft = kImages; }
    bool IsLearning() const { return m_imagesLeft > 0; }

    /// Only while learning. True for the last image, after which the statistics are valid.
    bool Learn(const Plane& image);

    Statistics At(size_t pixel) const;

private:
    int m_imagesLeft = kImages;
    Image<uint16_t> m_sums;
    Image<uint32_t> m_squares;
};

}  // namespace lumora
