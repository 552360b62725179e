// The shapes that the mouse draws over a preview, in the preview's coordinates.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas.h"

namespace lumora {

/// A rectangle dragged from corner to corner; both corners belong to it.
class RubberBand {
public:
    void Start(Point point);
    void MoveTo(Point point);

    /// Nothing if no drag was under way, or if it ends where it began.
    std::optional<Rect> Finish(Point point);
    void Cancel() { *this = {}; }

    bool IsDragging() const { return m_start.has_value(); }

    /// Nothing until the pointer has moved.
    std::optional<Rect> Shape() const;
    void Draw(Canvas& canvas, COLORREF colour) const;

private:
    std::optional<Point> m_start;
    std::optional<Point> m_end;
};

/// A polygon drawn click by click.
class PolygonTool {
public:
    /// Points beyond the capacity are dropped.
    explicit PolygonTool(size_t capacity) : m_capacity(capacity) {}

    void Add(Point point);
    void AddUnlessLast(Point point);

    /// Where the line from the last point ends.
    void MoveTo(Point point);

    /// Whether a click here is close enough to the first point to close the polygon.
    bool IsNearStart(Point point) const;

    /// Takes back the last point if it is this one.
    void RemoveIfLast(Point point);
    void Clear();

    bool IsDrawing() const { return !m_points.empty(); }
    const std::vector<Point>& Points() const { return m_points; }
    void Draw(Canvas& canvas) const;

private:
    size_t m_capacity;
    std::vector<Point> m_points;
    std::optional<Point> m_pointer;
};

}  // namespace lumora
