#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engines/image/image.h"

namespace lumora {

enum class MaskSet {
    /// Hides live video only.
    Recoverable,
    /// Hides recordings too.
    Unrecoverable,
};

/// In the order in which they are painted and handed out.
inline constexpr std::array kMaskSets{MaskSet::Recoverable, MaskSet::Unrecoverable};

/// Fills rectangles that are expressed in the frame `space`, which must not be empty, with the set's colour.
/// The canvas is YUY2 or 24-bit. Writes nothing outside it, whatever the rectangles.
void PaintMask(const FrameView& canvas, MaskSet set, std::span<const Rect> rects, Size space, bool mirrored);

}  // namespace lumora
