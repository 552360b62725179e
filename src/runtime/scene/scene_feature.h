#pragma once

namespace lumora {

/// Video-change detection for all cameras.
struct SceneFeature {};

}  // namespace lumora
