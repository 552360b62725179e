#pragma once

#include "base/cameras.h"
#include "runtime/exports.h"
#include "runtime/heatmap/heatmap_locations.h"

namespace lumora {

/// The heat maps of all cameras.
struct HeatmapFeature {
    HeatmapLocations locations;

    /// On at start-up whatever is stored; only an answer changes it.
    CameraFlags<kHeatmapCameraCount> m_bHeatmapApply{true};
    CameraFlags<kHeatmapCameraCount> m_bHeatmapCamera;
};

}  // namespace lumora
