#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/geometry.h"

namespace lumora {

enum class MaskSet {
    /// Hides live video only.
    Recoverable,
    /// Hides recordings too.
    Unrecoverable,
};

/// In the order in which they are painted and handed out.
inline constexpr std::array kMaskSets{MaskSet::Recoverable, MaskSet::Unrecoverable};

/// A frame to paint in place. Its rows follow each other without gaps.
struct MaskCanvas {
    enum class Format { Yuy2, Rgb24 };

    uint8_t* pixels;
    Size size;
    Format format;
};

/// Fills rectangles that are expressed in the frame `space`, which must not be empty, with the set's colour.
/// Writes nothing outside the canvas, whatever the rectangles.
void PaintMask(const MaskCanvas& canvas, MaskSet set, std::span<const Rect> rects, Size space, bool mirrored);

}  // namespace lumora
