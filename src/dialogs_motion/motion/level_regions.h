#pragma once

#include <array>
#include <vector>

#include "engines/object_rules.h"
#include "platform/region.h"

namespace lumora {

/// One point for each separate piece of a region, where the preview names it. Rectangles that share as
/// little as a corner are one piece. `rects` are in the region's own order.
std::vector<Point> ComputeRegionLabelPoints(std::span<const Rect> rects);

/// Where a camera watches for motion: a region for each of the ten sensitivity levels, and the mask.
/// No edit makes two of them overlap, and a region with nothing in it is absent.
class LevelRegions {
public:
    static constexpr int kHighestLevel = 9;
    static constexpr int kMask = 10;
    static constexpr int kCount = 11;

    /// Covers a new camera's frame, and takes back whatever is cut from another region.
    static constexpr int kDefaultLevel = kDefaultSensitivity;

    static constexpr size_t kMaxPieces = 10;

    /// The whole frame at the default level.
    static LevelRegions Whole(Size frame);

    const Region& operator[](int index) const { return m_regions[index]; }
    const std::vector<Point>& LabelPoints(int index) const { return m_labelPoints[index]; }

    /// The highest level that has the point inside it or on its edge.
    std::optional<int> LevelAt(Point point) const;

    void Set(int index, Region region);

    /// Both refuse, and change nothing, if any region would be left with too many pieces.
    [[nodiscard]] bool Add(int index, const Region& shape);
    [[nodiscard]] bool Cut(int index, const Region& shape);

    /// Empties one region into another.
    void Merge(int from, int into);

private:
    using Regions = std::array<Region, kCount>;

    bool TryToBecome(Regions regions);

    Regions m_regions;
    std::array<std::vector<Point>, kCount> m_labelPoints;
};

}  // namespace lumora
