/*
 * Keeps a region and its label points for each sensitivity level and for the mask. Add and Cut
 * edit a copy of all regions and hand it to TryToBecome, which replaces the current state only if
 * every region stays within kMaxPieces. Set and Merge skip that check, and Set does not look for
 * overlaps either, so its caller must keep the regions apart.
 */
#include "dialogs_motion/motion/level_regions.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr size_t kMaxEditableRegionBytes = 102'399;
// Rectangles beyond this number are left out, so a piece made only of them gets no label point and
// does not count towards kMaxPieces.
constexpr size_t kMaxLabelledRects = 511;

bool Touch(const Rect& a, const Rect& b) {
    return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}

}  // namespace

std::vector<Point> ComputeRegionLabelPoints(std::span<const Rect> rects) {
    RectList rest(rects.begin(), rects.begin() + std::min(rects.size(), kMaxLabelledRects));
    std::vector<Point> points;
    for (auto pieceEnd = rest.begin(); pieceEnd != rest.end();) {
        // Bands run from the top down, so no rectangle of a piece lies higher than its first.
        points.push_back({pieceEnd->left, pieceEnd->top});
        // The range from member to pieceEnd is a queue of rectangles whose neighbours are still to
        // be found. With A {0,0,10,10}, B {30,0,40,10} and C {10,10,20,20}, A pulls C forward by
        // their shared corner, C finds nothing more, and B starts the second piece: the points are
        // (0,0) and (30,0). The partition is stable to keep the remaining rectangles in band
        // order.
        for (auto member = pieceEnd++; member != pieceEnd; ++member) {
            pieceEnd = std::stable_partition(pieceEnd, rest.end(),
                                             [&](const Rect& rect) { return Touch(rect, *member); });
        }
    }
    return points;
}

LevelRegions LevelRegions::Whole(Size frame) {
    LevelRegions regions;
    regions.Set(kDefaultLevel, Region(RectOf(frame)));
    return regions;
}

std::optional<int> LevelRegions::LevelAt(Point point) const {
    const auto holdsPoint = [&](const Rect& rect) {
        return Touch(rect, {point.x, point.y, point.x, point.y});
    };
    // Starts at the top so that the higher level wins on a shared edge. The mask's index lies
    // above kHighestLevel and is never tested.
    for (int level = kHighestLevel; level >= 0; --level) {
        if (std::ranges::any_of(m_regions[level].Rects(), holdsPoint)) return level;
    }
    return std::nullopt;
}

void LevelRegions::Set(int index, Region region) {
    const RectList rects = region.Rects();
    // A region that IsStorable turns down becomes empty along with its label points, so the two
    // always match.
    const bool kept = IsStorable(rects, kMaxEditableRegionBytes);
    m_labelPoints[index] = kept ? ComputeRegionLabelPoints(rects) : std::vector<Point>();
    m_regions[index] = kept ? std::move(region) : Region();
}

bool LevelRegions::Add(int index, const Region& shape) {
    Regions regions = m_regions;
    // Taking the shape out of every region first keeps them from overlapping once it is added to
    // one.
    for (Region& region : regions) region.Subtract(shape);
    regions[index].Add(shape);
    return TryToBecome(std::move(regions));
}

bool LevelRegions::Cut(int index, const Region& shape) {
    Regions regions = m_regions;
    Region removed = regions[index];
    // Only what the region really held may move to the default level; the rest of the shape may
    // belong to other regions. Cutting from the default level itself puts the same part straight
    // back.
    removed.Intersect(shape);
    regions[index].Subtract(removed);
    regions[kDefaultLevel].Add(removed);
    return TryToBecome(std::move(regions));
}

void LevelRegions::Merge(int from, int into) {
    // Otherwise the last Set would empty the region that was just merged.
    if (from == into) return;
    Region merged = m_regions[into];
    merged.Add(m_regions[from]);
    Set(into, std::move(merged));
    Set(from, {});
}

bool LevelRegions::TryToBecome(Regions regions) {
    LevelRegions result;
    for (int index = 0; index < kCount; ++index) {
        result.Set(index, std::move(regions[index]));
        if (result.LabelPoints(index).size() > kMaxPieces) return false;
    }
    *this = std::move(result);
    return true;
}

}  // namespace lumora
