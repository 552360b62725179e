#pragma once

namespace lumora {

/// The heat maps of all cameras.
struct HeatmapFeature {};

}  // namespace lumora
