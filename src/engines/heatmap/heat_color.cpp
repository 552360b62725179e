#include "engines/heatmap/heat_color.h"

namespace lumora {

Rgb CHeatColor::operator()(int value) const {
    if (m_max <= 0 || value <= 0 || value < m_floor) return {};
    return m_scale == HeatScale::FullSpectral ? FullSpectral(value) : SingleHue(value);
}

Rgb CHeatColor::FullSpectral(int value) const {
    const double x = static_cast<float>(double(value) / m_max);
    if (x <= 0.25) return {0, uint8_t(127 + int(512 * x)), 255};
    if (x <= 0.5) return {0, 255, uint8_t((0.5 - x) * 4 * 255)};
    if (x <= 0.75) return {uint8_t((1 - (0.75 - x) * 4) * 255), 255, 0};
    if (x <= 1) return {255, uint8_t((1 - x) * 4 * 255), 0};
    return {255, 0, 0};
}

Rgb CHeatColor::SingleHue(int value) const {
    const auto intensity = uint8_t(std::max(1.0, 255 * (1 - double(value) / m_max) + 0.5));
    return {255, intensity, intensity};
}

int AutomaticThreshold(int hottest) {
    constexpr int kLowest = 50;
    return std::max(kLowest, Rescale(hottest, 9, 10));
}

CHeatColor HeatStyle::OverlayColors(int hottest) const {
    const int max = Maximum(hottest);
    return {scale, max, (automatic ? max : std::min(max, hottest)) / 100};
}

}  // namespace lumora
