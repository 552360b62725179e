// The rectangles in which a REST camera detects motion by itself, and the JSON that carries them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace lumora {

/// A camera's coordinates run from 0 to this on both axes.
constexpr int kLapiExtent = 9999;

struct LapiMotionArea {
    static constexpr int kNotSet = -1;
    static constexpr int kMaxLevel = 10;

    /// The sensitivity, 0 to kMaxLevel, or kNotSet.
    int level = kNotSet;
    /// A disabled area is a free slot, which keeps the camera's values until it is used.
    bool enabled = false;

    // The camera's own values, passed through.
    int duration = 1;
    int targetSize = 1;

    /// In the camera's coordinates.
    Rect corners{0, 0, kLapiExtent, kLapiExtent};

    /// The same rectangle in the dialog's preview.
    Rect preview{};

    friend bool operator==(const LapiMotionArea&, const LapiMotionArea&) = default;
};

using LapiMotionAreas = std::array<LapiMotionArea, 4>;

/// The body of the request that writes the areas.
std::string FormatMotionAreas(const LapiMotionAreas& areas);

/// Takes what a camera's reply says into `areas`. False, with nothing changed, if it is not such a reply.
bool ParseMotionAreas(std::string_view body, Size preview, LapiMotionAreas& areas);

/// If no area is enabled, makes the first one watch the whole picture.
void EnsureEnabledArea(Size preview, LapiMotionAreas& areas);

}  // namespace lumora
