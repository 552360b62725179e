// How a privacy mask's stored rectangles are fitted to a frame. Every receiver has a rule of its own, and
// hosts and cameras rely on the differences.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace lumora {

struct MaskScale {
    float x = 1;
    float y = 1;
    /// If set, the scaled rectangle is flipped within this width.
    std::optional<int> mirrorWidth = {};

    /// From one frame to another. `from` must not be empty.
    static MaskScale Between(Size from, Size to);

    Rect operator()(const Rect& stored) const;
};

/// The frame in which the rectangles of a stored size are expressed: 320 or 360 by 240 or 288.
constexpr Size ReferenceSize(Size stored) {
    return {stored.width == 360 || stored.width == 720 ? 360 : 320,
            stored.height == 288 || stored.height == 576 ? 288 : 240};
}

/// For the lists that are read straight from the files.
MaskScale RereadScale(Size stored, Size frame);

/// For cameras, which take masks at no more than 360 x 288.
MaskScale HardwareScale(Size stored, Size frame, bool mirrored);

}  // namespace lumora
