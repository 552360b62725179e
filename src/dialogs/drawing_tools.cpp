/*
 * Turns mouse points into a rectangle or a polygon and draws the shape so far. A RubberBand goes
 * from Start through MoveTo to Finish, while a PolygonTool gathers points until its owner takes
 * them and calls Clear. An empty m_start or m_points means that nothing is being drawn.
 */
#include "dialogs/drawing_tools.h"

#include <cstdlib>

namespace lumora {
namespace {

constexpr int kClosingDistance = 5;
constexpr COLORREF kPolygonColour = RGB(255, 125, 0);
constexpr int kPolygonThickness = 2;

// One-pixel boxes keep both corners inside whatever the direction of the drag: (10, 10) and (4, 6)
// give left 4, top 6, right 11, bottom 11.
Rect Spanning(Point a, Point b) {
    return Bounds({a.x, a.y, a.x + 1, a.y + 1}, {b.x, b.y, b.x + 1, b.y + 1});
}

}  // namespace

void RubberBand::Start(Point point) {
    m_start = point;
    m_end.reset();
}

void RubberBand::MoveTo(Point point) {
    if (m_start && point != m_start) m_end = point;
}

std::optional<Rect> RubberBand::Finish(Point point) {
    // Copied first, because Cancel clears m_start.
    const std::optional<Point> start = m_start;
    Cancel();
    if (!start || point == start) return std::nullopt;
    return Spanning(*start, point);
}

std::optional<Rect> RubberBand::Shape() const {
    if (!m_start || !m_end) return std::nullopt;
    return Spanning(*m_start, *m_end);
}

void RubberBand::Draw(Canvas& canvas, COLORREF colour) const {
    if (const auto shape = Shape()) canvas.FrameAndHatch(Region(*shape), colour);
}

void PolygonTool::Add(Point point) {
    if (m_points.size() < m_capacity) m_points.push_back(point);
    m_pointer.reset();
}

void PolygonTool::AddUnlessLast(Point point) {
    if (m_points.empty() || m_points.back() != point) Add(point);
}

void PolygonTool::MoveTo(Point point) {
    if (IsDrawing()) m_pointer = point;
}

bool PolygonTool::IsNearStart(Point point) const {
    // Strictly less: 4 pixels away on both axes is near, 5 on either is not.
    return IsDrawing() && std::abs(point.x - m_points[0].x) < kClosingDistance &&
           std::abs(point.y - m_points[0].y) < kClosingDistance;
}

void PolygonTool::RemoveIfLast(Point point) {
    if (IsDrawing() && m_points.back() == point) m_points.pop_back();
}

void PolygonTool::Clear() {
    m_points.clear();
    m_pointer.reset();
}

void PolygonTool::Draw(Canvas& canvas) const {
    std::vector<Point> outline = m_points;
    if (m_pointer) outline.push_back(*m_pointer);
    if (outline.size() > 1) canvas.Lines(outline, kPolygonColour, kPolygonThickness);
}

}  // namespace lumora
