#pragma once

namespace lumora {

/// Motion detection for all cameras.
struct MotionFeature {};

}  // namespace lumora
