#pragma once

#include <optional>

#include "dialogs/drawing_tools.h"
#include "formats/pvd_mask_setting.h"

namespace lumora {

/// One step of a size filter, shown as a square that the user can hold against things in the picture.
struct SizeGauge {
    /// The square's side is the picture's width divided by this.
    int divisor = 1;
    Rect box;
};

/// What the person/vehicle mask dialog edits, and the rules of editing. Points are in picture coordinates.
class PvdMaskModel {
public:
    static constexpr int kNone = -1;

    /// Takes a record in the standard frame, and limits whatever in it is out of range.
    PvdMaskModel(const PVDMaskSetting& stored, Size picture);

    /// The record, back in the standard frame.
    PVDMaskSetting Stored() const;

    const PVDMaskSetting& Setting() const { return m_setting; }
    const SizeGauge& PeopleGauge() const { return m_people; }
    const SizeGauge& VehicleGauge() const { return m_vehicle; }
    const RubberBand& DeleteBand() const { return m_band; }
    int SelectedPolygon() const { return m_selection.polygon; }
    int SelectedVertex() const { return m_selection.vertex; }
    bool IsDragging() const { return m_drag != Drag::None || m_band.IsDragging(); }

    void SetConfidence(int kind, int confidence) { m_setting.confidences[kind] = confidence; }
    void SetPeopleSize(int index);
    void SetVehicleSize(int index);

    /// Does nothing if all places are in use.
    void AddPolygon();

    /// From now on, a drag draws a band that deletes the polygons it touches.
    void ArmDeleteMode();
    void DisarmDeleteMode() { m_deleteMode = false; }

    // The left button. The point may lie outside the picture.
    void Press(Point point);
    void MoveTo(Point point);
    void Release(Point point);
    void EndDrag();

    /// Adds a vertex to the selected polygon, if it has room for one.
    void AddVertex(Point point);

    /// Selects the vertex or polygon that a context menu here would be for. False if there is none.
    bool SelectForMenu(Point point);

    /// A triangle keeps its vertices.
    void DeleteSelectedVertex();
    void DeleteSelectedPolygon();

private:
    enum class Drag { None, PeopleBox, VehicleBox, Polygon, Vertex };

    struct Hit {
        int polygon = kNone;
        int vertex = kNone;
    };

    bool IsInPicture(Point point) const { return RectOf(m_picture).Contains(point); }
    int VertexNear(int place, Point point) const;
    void SetDivisor(SizeGauge& gauge, int divisor) const;
    void GrabPolygon(Point point);
    void Raise(Hit hit);
    void DragBox(Rect& box, Point point);
    void DragPolygon(Point point);

    Size m_picture;
    PVDMaskSetting m_setting;
    SizeGauge m_people;
    SizeGauge m_vehicle;
    Hit m_selection;
    Drag m_drag = Drag::None;
    Point m_dragPoint;
    bool m_deleteMode = false;
    RubberBand m_band;
};

}  // namespace lumora
