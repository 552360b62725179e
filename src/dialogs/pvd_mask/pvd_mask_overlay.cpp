/*
 * Draws the model's state over a canvas that already holds the picture. Each PvdMaskOverlay starts
 * GDI+ and shuts it down again, so drawing needs a living object. What is drawn later covers what
 * came before: polygons, then the delete band, then the two size squares.
 */
#include "dialogs/pvd_mask/pvd_mask_overlay.h"

#include <objidl.h>
// GDI+ needs the COM header before it.
#include <gdiplus.h>

#include <stdexcept>
#include <vector>

namespace lumora {
namespace {

using Gdiplus::ARGB;

constexpr ARGB kSelectedPolygon = 0xFF'FFFF00;
constexpr ARGB kOtherPolygon = 0xC8'FF0000;
constexpr ARGB kSelectedVertex = 0xFF'00C800;
constexpr ARGB kOtherVertex = 0xFF'C81400;
constexpr ARGB kPeopleBox = 0xFF'00FF00;
constexpr ARGB kVehicleBox = 0xFF'9FCFFF;
constexpr ARGB kTransparent = 0;
constexpr COLORREF kDeleteBand = RGB(255, 0, 0);

constexpr float kOutlineWidth = 2;
constexpr float kBoxWidth = 3;
// As large as kReach in the model, so that the disc shows roughly where a vertex can be grabbed;
// change both together.
constexpr int kVertexRadius = 6;

void DrawPolygon(Gdiplus::Graphics& graphics, std::span<const Point> polygon, ARGB colour,
                 int selectedVertex) {
    if (polygon.empty()) return;
    std::vector<Gdiplus::Point> points;
    for (const Point point : polygon) points.emplace_back(point.x, point.y);

    const Gdiplus::HatchBrush hatch(Gdiplus::HatchStyleLargeGrid, colour, kTransparent);
    const Gdiplus::Pen pen(colour, kOutlineWidth);
    graphics.FillPolygon(&hatch, points.data(), points.size(), Gdiplus::FillModeAlternate);
    graphics.DrawPolygon(&pen, points.data(), points.size());

    // kNone is -1 and so matches no vertex. The ellipse is given by its corner and diameter: a
    // vertex at 100 covers 94 to 106.
    for (int vertex = 0; const Point point : polygon) {
        const Gdiplus::SolidBrush brush(vertex++ == selectedVertex ? kSelectedVertex : kOtherVertex);
        graphics.FillEllipse(&brush, point.x - kVertexRadius, point.y - kVertexRadius, 2 * kVertexRadius,
                             2 * kVertexRadius);
    }
}

void DrawPolygons(HDC dc, const PvdMaskModel& model) {
    Gdiplus::Graphics graphics(dc);
    // Runs backwards to leave the lowest place on top, the one that the model's hit tests try
    // first.
    for (int place = PVDMaskSetting::kMaxPolygons - 1; place >= 0; --place) {
        const bool selected = place == model.SelectedPolygon();
        DrawPolygon(graphics, model.Setting().Polygon(place), selected ? kSelectedPolygon : kOtherPolygon,
                    selected ? model.SelectedVertex() : PvdMaskModel::kNone);
    }
}

void DrawBox(HDC dc, const Rect& box, ARGB colour) {
    const Gdiplus::Pen pen(colour, kBoxWidth);
    Gdiplus::Graphics(dc).DrawRectangle(&pen, box.left, box.top, box.Width(), box.Height());
}

}  // namespace

PvdMaskOverlay::PvdMaskOverlay() {
    const Gdiplus::GdiplusStartupInput input;
    // After a throw here the destructor does not run, so GdiplusShutdown is called only for a
    // start that succeeded.
    if (GdiplusStartup(&m_gdiplus, &input, nullptr) != Gdiplus::Ok) throw std::runtime_error("no GDI+");
}

PvdMaskOverlay::~PvdMaskOverlay() {
    Gdiplus::GdiplusShutdown(m_gdiplus);
}

void PvdMaskOverlay::Draw(Canvas& canvas, const PvdMaskModel& model) const {
    DrawPolygons(canvas.Dc(), model);
    model.DeleteBand().Draw(canvas, kDeleteBand);
    DrawBox(canvas.Dc(), model.PeopleGauge().box, kPeopleBox);
    DrawBox(canvas.Dc(), model.VehicleGauge().box, kVehicleBox);
}

}  // namespace lumora
