#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <span>

#include "engines/image/image.h"

namespace lumora {

constexpr Size kMotionMapCells{40, 30};

/// One bit per cell, row by row, the first cell in the highest bit.
using MotionMapBitmap = std::array<uint8_t, kMotionMapCells.width * kMotionMapCells.height / 8>;

/// Objects that the host's own detector found, in a frame of the given size.
struct DetectedObjects {
    Size frame;
    std::span<const Rect> boxes;
};

/// Where there has been motion since the map was last taken. Marking and taking may be on different threads.
class MotionMap {
public:
    explicit MotionMap(Size working) : m_working(working) {}

    /// Marks the cells of the changed pixels in the box, unless the host supplies the objects.
    void MarkChanges(const Plane& difference, const Rect& box);

    /// Returns the map, with the objects marked, and clears it. Given objects, the map ignores changes
    /// until it is next taken without any.
    MotionMapBitmap Take(const std::optional<DetectedObjects>& objects);

private:
    void MarkCells(const Rect& box, auto wanted);

    const Size m_working;
    std::mutex m_mutex;
    MotionMapBitmap m_bitmap = {};
    bool m_hostSuppliesObjects = false;
};

}  // namespace lumora
