// Polygons whose coordinates are those of a picture, and so small enough to multiply.
#pragma once

#include <span>

#include "base/geometry.h"

namespace lumora {

/// By the even-odd rule, in integer arithmetic.
bool PointInPolygon(Point point, std::span<const Point> polygon);

/// Whether any pixel of `area` is inside.
bool OverlapsPolygon(const Rect& area, std::span<const Point> polygon);

/// Orders the points by their angle around their centre, which gives an outline that does not cross itself.
void SortAroundCentre(std::span<Point> polygon);

}  // namespace lumora
