#pragma once

#include <cstdint>

#include "engines/heatmap/heatmap_options.h"

namespace lumora {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    friend bool operator==(Rgb, Rgb) = default;
};
static_assert(sizeof(Rgb) == 3);

enum class HeatScale { SingleHue, FullSpectral };

/// Colours heat relative to a maximum. Black stands for no heat: neither scale contains it.
class CHeatColor {
public:
    /// Values below `floor` count as no heat.
    CHeatColor(HeatScale scale, int max, int floor = 0) : m_scale(scale), m_max(max), m_floor(floor) {}

    Rgb operator()(int value) const;

private:
    Rgb FullSpectral(int value) const;
    Rgb SingleHue(int value) const;

    HeatScale m_scale;
    int m_max;
    int m_floor;
};

/// The maximum that suits heat which peaks at `hottest`.
int AutomaticThreshold(int hottest);

/// How the user wants heat coloured.
struct HeatStyle {
    HeatScale scale = HeatScale::FullSpectral;
    bool automatic = true;
    int threshold = kDefaultHeatThreshold;

    int Maximum(int hottest) const { return automatic ? AutomaticThreshold(hottest) : threshold; }

    /// For blending into a picture, where the faintest hundredth is left out.
    CHeatColor OverlayColors(int hottest) const;
};

}  // namespace lumora
