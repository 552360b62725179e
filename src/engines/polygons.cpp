/*
 * Tests pixels against polygons and puts loose corner points into outline order. The overlap test
 * relies on the point test, trying shared pixels until one is inside.
 */
#include "engines/polygons.h"

#include <cmath>
#include <numbers>

namespace lumora {
namespace {

Rect PixelAt(Point point) {
    return {point.x, point.y, point.x + 1, point.y + 1};
}

}  // namespace

bool PointInPolygon(Point point, std::span<const Point> polygon) {
    if (polygon.empty()) return false;
    bool inside = false;
    Point from = polygon.back();
    for (const Point to : polygon) {
        const bool spansRow = (to.y > point.y) != (from.y > point.y);
        // An edge that spans the row has two different heights, so the division cannot be by zero.
        // With corners at 0 and 4, a square contains (0, 0) but not (4, 0) or (0, 4).
        if (spansRow && point.x < to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

bool OverlapsPolygon(const Rect& area, std::span<const Point> polygon) {
    if (polygon.empty()) return false;
    Rect bounds = PixelAt(polygon.front());
    for (const Point point : polygon) bounds = Bounds(bounds, PixelAt(point));

    // Limits the scan to pixels that could be inside.
    const Rect shared = Intersection(area, bounds);
    for (int y = shared.top; y < shared.bottom; ++y) {
        for (int x = shared.left; x < shared.right; ++x) {
            if (PointInPolygon({x, y}, polygon)) return true;
        }
    }
    return false;
}

void SortAroundCentre(std::span<Point> polygon) {
    if (polygon.empty()) return;
    Point sum;
    for (const Point point : polygon) sum = {sum.x + point.x, sum.y + point.y};
    const Point centre{sum.x / int(polygon.size()), sum.y / int(polygon.size())};

    // Angles run from 0 to 360 degrees; points at equal angles keep their order.
    std::ranges::stable_sort(polygon, {}, [centre](Point point) {
        using std::numbers::pi;
        return float((std::atan2(point.y - centre.y, point.x - centre.x) + pi) * 180 / pi);
    });
}

}  // namespace lumora
