/*
 * Keeps the mask's polygons and the two size squares, and turns mouse input into edits. The
 * constructor scales stored points to the picture and Stored scales a copy back; everything
 * between works in picture coordinates. Press picks what a drag acts on, MoveTo carries it out,
 * and Release or EndDrag finishes it. A place whose point count is 0 is free, so deleting a
 * polygon just clears its count, and a lower place lies on top of a higher one.
 */
#include "dialogs/pvd_mask/pvd_mask_model.h"

#include <cstdlib>
#include <utility>

#include "base/saturate.h"
#include "engines/polygons.h"

namespace lumora {
namespace {

constexpr int kPlaces = PVDMaskSetting::kMaxPolygons;

/// A vertex is hit from less than this far, and a dragged polygon keeps this far from the picture's edge.
constexpr int kReach = 6;

void ScalePolygons(PVDMaskSetting& setting, Size from, Size to) {
    const float x = float(to.width) / float(from.width);
    const float y = float(to.height) / float(from.height);
    for (int place = 0; place < kPlaces; ++place) {
        setting.pointCounts[place] = setting.PointCount(place);
        for (Point& point : setting.Polygon(place)) {
            // From 320 to 640 wide, an x of 350 is first limited to 320 and then becomes 640. On
            // the way back fractions are dropped: 100 gives 50, and so does 101.
            point = {Truncate(std::clamp(point.x, 0, from.width) * x),
                     Truncate(std::clamp(point.y, 0, from.height) * y)};
        }
    }
}

bool IsStrictlyInside(const Rect& box, Point point) {
    return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

int StepTowardZero(int value) {
    return value - (value > 0) + (value < 0);
}

}  // namespace

PvdMaskModel::PvdMaskModel(const PVDMaskSetting& stored, Size picture)
    : m_picture(picture), m_setting(stored) {
    ScalePolygons(m_setting, kStandardSize, picture);
    // At its smallest the vehicle box would hide the people box.
    if (stored.vehicleSizeIndex <= 0) m_vehicle.box.left = m_vehicle.box.top = 20;
    // SetDivisor measures from the box's corner, so this must follow the shift above. For a
    // picture 640 wide, index 0 makes both squares 640 / 80 = 8 wide, the vehicle one from 20 to
    // 28.
    SetPeopleSize(stored.peopleSizeIndex);
    SetVehicleSize(stored.vehicleSizeIndex);
}

PVDMaskSetting PvdMaskModel::Stored() const {
    PVDMaskSetting stored = m_setting;
    ScalePolygons(stored, m_picture, kStandardSize);
    return stored;
}

void PvdMaskModel::SetPeopleSize(int index) {
    // Each step needs a divisor: one missing here would be 0, and SetDivisor divides by it.
    constexpr int kDivisors[PVDMaskSetting::kMaxPeopleSizeIndex + 1] = {80, 70, 60, 50, 40, 30, 20, 10};
    m_setting.peopleSizeIndex = std::clamp(index, 0, PVDMaskSetting::kMaxPeopleSizeIndex);
    SetDivisor(m_people, kDivisors[m_setting.peopleSizeIndex]);
}

void PvdMaskModel::SetVehicleSize(int index) {
    constexpr int kDivisors[PVDMaskSetting::kMaxVehicleSizeIndex + 1] = {80, 40, 20, 10, 5};
    m_setting.vehicleSizeIndex = std::clamp(index, 0, PVDMaskSetting::kMaxVehicleSizeIndex);
    SetDivisor(m_vehicle, kDivisors[m_setting.vehicleSizeIndex]);
}

void PvdMaskModel::SetDivisor(SizeGauge& gauge, int divisor) const {
    gauge.divisor = divisor;
    gauge.box.right = gauge.box.left + m_picture.width / divisor;
    gauge.box.bottom = gauge.box.top + m_picture.width / divisor;
}

void PvdMaskModel::AddPolygon() {
    constexpr Point kSquare[] = {{10, 10}, {100, 10}, {100, 100}, {10, 100}};
    DisarmDeleteMode();
    // Takes the lowest free place: counts of 4, 0, 3 put the square in place 1, beneath the
    // polygon in place 0.
    const int place = std::ranges::find(m_setting.pointCounts, 0) - m_setting.pointCounts.begin();
    if (place == kPlaces) return;
    std::ranges::copy(kSquare, m_setting.points[place].begin());
    m_setting.pointCounts[place] = std::size(kSquare);
}

void PvdMaskModel::ArmDeleteMode() {
    EndDrag();
    // Cleared so that the selection cannot outlast a polygon that the band deletes. The mode
    // itself survives Release, so several bands can follow one another.
    m_selection = {};
    m_deleteMode = true;
}

void PvdMaskModel::Press(Point point) {
    if (!IsInPicture(point)) return;
    m_dragPoint = point;
    const bool onPeopleBox = IsStrictlyInside(m_people.box, point);
    if (onPeopleBox || IsStrictlyInside(m_vehicle.box, point)) {
        m_drag = onPeopleBox ? Drag::PeopleBox : Drag::VehicleBox;
        DisarmDeleteMode();
    } else if (m_deleteMode) {
        m_band.Start(point);
    } else {
        GrabPolygon(point);
    }
}

int PvdMaskModel::VertexNear(int place, Point point) const {
    const auto polygon = m_setting.Polygon(place);
    const auto vertex = std::ranges::find_if(polygon, [&](Point corner) {
        return std::abs(corner.x - point.x) < kReach && std::abs(corner.y - point.y) < kReach;
    });
    return vertex == polygon.end() ? kNone : vertex - polygon.begin();
}

// Any polygon's vertex comes before any polygon's inside, so that a covered vertex can still be reached.
void PvdMaskModel::GrabPolygon(Point point) {
    for (int place = 0; place < kPlaces; ++place) {
        if (const int vertex = VertexNear(place, point); vertex != kNone) return Raise({place, vertex});
    }
    for (int place = 0; place < kPlaces; ++place) {
        if (PointInPolygon(point, m_setting.Polygon(place))) return Raise({place, kNone});
    }
}

// The first place in use is drawn last, and so on top.
void PvdMaskModel::Raise(Hit hit) {
    // The polygon that was hit has points, so the search ends there at the latest. With places 1
    // and 3 in use and 3 hit, the two are swapped and the selection becomes 1; the vertex number
    // still holds because whole point lists move.
    int first = 0;
    while (m_setting.pointCounts[first] == 0) ++first;
    std::swap(m_setting.points[first], m_setting.points[hit.polygon]);
    std::swap(m_setting.pointCounts[first], m_setting.pointCounts[hit.polygon]);
    m_selection = {first, hit.vertex};
    m_drag = hit.vertex == kNone ? Drag::Polygon : Drag::Vertex;
}

void PvdMaskModel::MoveTo(Point point) {
    if (m_drag == Drag::Vertex) {
        m_setting.Polygon(m_selection.polygon)[m_selection.vertex] = {
            std::clamp(point.x, 0, m_picture.width - 1), std::clamp(point.y, 0, m_picture.height - 1)};
    } else if (!IsInPicture(point)) {
        // Outside the picture a band is given up and the people square let go, while a polygon or
        // the vehicle square waits for the pointer to return.
        m_band.Cancel();
        if (m_drag == Drag::PeopleBox) m_drag = Drag::None;
    } else if (m_drag == Drag::Polygon) {
        DragPolygon(point);
    } else if (m_drag != Drag::None) {
        DragBox(m_drag == Drag::PeopleBox ? m_people.box : m_vehicle.box, point);
    } else {
        m_band.MoveTo(point);
    }
}

void PvdMaskModel::DragBox(Rect& box, Point point) {
    const int dx = point.x - m_dragPoint.x;
    const int dy = point.y - m_dragPoint.y;
    const Rect moved{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
    if (!IsInPicture({moved.left, moved.top}) || !IsInPicture({moved.right, moved.bottom})) return;
    box = moved;
    // A refused move leaves the drag point alone, so the square catches up with the pointer once a
    // move fits again.
    m_dragPoint = point;
}

void PvdMaskModel::DragPolygon(Point point) {
    constexpr int kLeastShortenedMove = 2;
    const Rect allowed{kReach, kReach, m_picture.width - kReach + 1, m_picture.height - kReach + 1};
    const auto polygon = m_setting.Polygon(m_selection.polygon);
    int dx = point.x - m_dragPoint.x;
    int dy = point.y - m_dragPoint.y;
    const auto moved = [&](Point corner) { return Point{corner.x + dx, corner.y + dy}; };

    // Shortens both parts by 1 until the polygon fits. From (-10, -4) it tries (-9, -3) and (-8,
    // -2), then gives up at (-7, -1). A straight move such as (10, 0) is therefore dropped at the
    // first step if it does not fit.
    while (!std::ranges::all_of(polygon, [&](Point corner) { return allowed.Contains(moved(corner)); })) {
        dx = StepTowardZero(dx);
        dy = StepTowardZero(dy);
        if (std::min(std::abs(dx), std::abs(dy)) < kLeastShortenedMove) return;
    }
    std::ranges::transform(polygon, polygon.begin(), moved);
    m_dragPoint = point;
}

void PvdMaskModel::Release(Point point) {
    if (const auto band = m_band.Finish(point); band && IsInPicture(point)) {
        for (int place = 0; place < kPlaces; ++place) {
            if (OverlapsPolygon(*band, m_setting.Polygon(place))) m_setting.pointCounts[place] = 0;
        }
    }
    EndDrag();
    m_selection.vertex = kNone;
}

void PvdMaskModel::EndDrag() {
    m_drag = Drag::None;
    m_band.Cancel();
}

void PvdMaskModel::AddVertex(Point point) {
    const int place = m_selection.polygon;
    if (!IsInPicture(point) || place == kNone) return;
    int& count = m_setting.pointCounts[place];
    if (count == PVDMaskSetting::kMaxPoints) return;
    m_setting.points[place][count++] = point;
    // Left at the end of the list, the new point could make edges cross, so the points are put in
    // order round the centre. This renumbers them, and a vertex index taken earlier no longer
    // holds.
    SortAroundCentre(m_setting.Polygon(place));
}

bool PvdMaskModel::SelectForMenu(Point point) {
    if (!IsInPicture(point)) return false;
    // Unlike in GrabPolygon, the inside of an upper polygon counts before the vertex of a lower
    // one, and nothing is raised.
    for (int place = 0; place < kPlaces; ++place) {
        const int vertex = VertexNear(place, point);
        if (vertex == kNone && !PointInPolygon(point, m_setting.Polygon(place))) continue;
        EndDrag();
        m_selection = {place, vertex};
        return true;
    }
    return false;
}

void PvdMaskModel::DeleteSelectedVertex() {
    constexpr size_t kFewestPoints = 3;
    EndDrag();
    const int vertex = std::exchange(m_selection.vertex, kNone);
    if (vertex == kNone) return;
    const auto polygon = m_setting.Polygon(m_selection.polygon);
    if (polygon.size() <= kFewestPoints) return;
    // With 5 points and vertex 1 selected, points 2 to 4 move down to 1 to 3 and the count becomes
    // 4.
    std::shift_left(polygon.begin() + vertex, polygon.end(), 1);
    --m_setting.pointCounts[m_selection.polygon];
}

void PvdMaskModel::DeleteSelectedPolygon() {
    EndDrag();
    if (m_selection.polygon != kNone) m_setting.pointCounts[m_selection.polygon] = 0;
    m_selection = {};
}

}  // namespace lumora
