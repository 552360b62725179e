#pragma once

namespace lumora {

/// The privacy masks of all cameras.
struct MaskFeature {};

}  // namespace lumora
