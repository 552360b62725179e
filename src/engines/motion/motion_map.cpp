/*
 * Collects motion in a grid of bits until the host takes it. Changed pixels and the host's own
 * objects both go through the same cell walk, under one mutex, and the presence of objects at one
 * taking decides whether changes count until the next.
 */
#include "engines/motion/motion_map.h"

#include <cstring>
#include <utility>

#include "base/saturate.h"

namespace lumora {

/// Sets each cell for whose share of the box `wanted` holds.
void MotionMap::MarkCells(const Rect& box, auto wanted) {
    // The box must lie within the working image, as the cell index is not checked.
    if (box.IsEmpty()) return;
    // Cells are square: a width of 320 gives 8 pixels, so a box from column 10 to 17 touches cells
    // 1 and 2.
    const int side = m_working.width / kMotionMapCells.width;
    for (int row = box.top / side; row * side < box.bottom; ++row) {
        for (int column = box.left / side; column * side < box.right; ++column) {
            const int cell = row * kMotionMapCells.width + column;
            // Row 2, column 3 is cell 83: byte 10, bit 0x10.
            const uint8_t bit = 0x80 >> cell % 8;
            const Rect pixels{column * side, row * side, (column + 1) * side, (row + 1) * side};
            if (!(m_bitmap[cell / 8] & bit) && wanted(Intersection(box, pixels))) m_bitmap[cell / 8] |= bit;
        }
    }
}

void MotionMap::MarkChanges(const Plane& difference, const Rect& box) {
    std::scoped_lock lock(m_mutex);
    if (m_hostSuppliesObjects) return;
    MarkCells(box, [&](const Rect& share) {
        for (int y = share.top; y < share.bottom; ++y) {
            if (std::memchr(difference.Row(y) + share.left, 1, share.Width())) return true;
        }
        return false;
    });
}

MotionMapBitmap MotionMap::Take(const std::optional<DetectedObjects>& objects) {
    std::scoped_lock lock(m_mutex);
    m_hostSuppliesObjects = objects.has_value();
    if (objects && !objects->frame.IsEmpty()) {
        const float x = float(m_working.width) / objects->frame.width;
        const float y = float(m_working.height) / objects->frame.height;
        for (const Rect& box : objects->boxes) {
            MarkCells(Intersection(Scaled(box, x, y), RectOf(m_working)), [](const Rect&) { return true; });
        }
    }
    return std::exchange(m_bitmap, {});
}

}  // namespace lumora
