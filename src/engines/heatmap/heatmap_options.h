#pragma once

#include "engines/object_rules.h"

namespace lumora {

constexpr int kDefaultHeatThreshold = 500;

/// What counts as an object.
struct HeatmapOptions {
    int blurRadius = 0;
    int minDurSec = MinimumDuration::kOff;
    ObjectLimits limits = {};
};

}  // namespace lumora
