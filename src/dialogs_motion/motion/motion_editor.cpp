/*
 * Turns mouse presses, moves and releases over the preview into edits of a camera's level regions,
 * mask, object sizes or built-in areas. CurrentTarget decides what is edited and the mode whether
 * it is added or cut. Adding to a level or the mask collects a polygon over several presses, while
 * other edits use a rubber band that ends with the release. Changes go straight into the camera
 * last given to Edit, which is held by pointer and must stay alive, and the Outcome tells the
 * caller what happened.
 */
#include "dialogs_motion/motion/motion_editor.h"

#include "platform/text.h"

namespace lumora {
namespace {

constexpr int kMinAreaSide = 3;

}  // namespace

MotionEditor::MotionEditor(MotionCamera& camera, Size space, Size preview, bool mirrored)
    : m_space(space), m_preview(preview), m_mirrored(mirrored) {
    Edit(camera);
}

void MotionEditor::Edit(MotionCamera& camera) {
    m_camera = &camera;
    m_editsMask = false;
    m_sizeLimit = SizeLimit::Minimum;
    DropPick();
    SetLayingOut(camera.own.apply);
    // This must follow SetLayingOut, which sets Mode::None when own detection is off. TakesMouse
    // would then refuse every press on a built-in camera.
    if (camera.builtIn) m_mode = Mode::Add;
}

// The order of the tests is the precedence: with both the mask flag and user-defined mode on, the
// target is the mask.
MotionEditor::Target MotionEditor::CurrentTarget() const {
    if (m_camera->builtIn) return Target::BuiltInAreas;
    if (m_editsMask) return Target::Mask;
    return m_camera->own.settings.userDefinedMode ? Target::ObjectSize : Target::Level;
}

void MotionEditor::SetLayingOut(bool on) {
    m_layingOut = on;
    m_mode = on ? Mode::Add : Mode::None;
}

MotionEditor::Mode MotionEditor::CurrentMode() const {
    // A size cannot be cut. Cut may have been set before the target became the object size, so it
    // is reported as Add but stays stored and applies again once the target changes back.
    return m_mode == Mode::Cut && CurrentTarget() == Target::ObjectSize ? Mode::Add : m_mode;
}

void MotionEditor::SetMode(Mode mode) {
    if (mode != Mode::Cut || CurrentTarget() != Target::ObjectSize) m_mode = mode;
}

bool MotionEditor::Press(Point point) {
    if (!TakesMouse()) return false;
    // A later SetLevel would otherwise restore the picked copy and wipe out what is drawn now.
    DropPick();
    m_dragging = true;
    if (DrawsPolygon()) {
        m_polygon.Add(point);
    } else {
        m_band.Start(point);
    }
    return true;
}

void MotionEditor::MoveTo(Point point) {
    m_band.MoveTo(point);
    if (m_dragging && DrawsPolygon()) m_polygon.MoveTo(point);
}

MotionEditor::Outcome MotionEditor::Release(Point point, bool inside) {
    // A polygon's drag outlives the release. Pressing at A and releasing at B adds both points,
    // while a plain click adds its point once, thanks to AddUnlessLast.
    if (DrawsPolygon()) return inside && m_dragging && m_layingOut ? AddVertex(point) : Outcome::Nothing;
    if (!m_band.IsDragging()) return Outcome::Nothing;

    m_dragging = false;
    const std::optional<Rect> band = m_band.Finish(point);
    const Target target = CurrentTarget();
    if (target == Target::BuiltInAreas && band) EditBuiltInAreas(*band);
    // Built-in areas have been edited by now, since they do not depend on the layout mode;
    // everything below does.
    if (target == Target::BuiltInAreas || !m_layingOut) return Outcome::Nothing;
    if (target == Target::ObjectSize) return band ? SetObjectSize(*band) : Outcome::Nothing;

    if (!inside) return Outcome::Nothing;
    // Only cutting gets this far, because adding draws a polygon. Without a band a single pixel is
    // cut: a click at 40, 30 gives the rectangle 40, 30, 41, 31.
    const Region shape(band.value_or(Rect{point.x, point.y, point.x + 1, point.y + 1}));
    return ConcludeRegionEdit(m_camera->own.regions.Cut(TargetRegion(), shape));
}

MotionEditor::Outcome MotionEditor::DoubleClick() {
    const bool closes = m_layingOut && m_dragging && DrawsPolygon() && m_polygon.Points().size() >= 2;
    return closes ? AddPolygon() : Outcome::Nothing;
}

void MotionEditor::AbandonDrag() {
    m_band.Cancel();
    m_dragging = false;
}

void MotionEditor::Pick(Point point) {
    if (!TakesMouse()) return;
    AbandonDrag();
    m_polygon.Clear();
    DropPick();

    OwnDetection& own = m_camera->own;
    const std::optional<int> level = own.regions.LevelAt(point);
    // Even when nothing is picked, the drag, the polygon and any former pick are already gone.
    if (!level || m_camera->builtIn) return;
    m_pick = {*level, own.regions};
    own.level = *level;
    m_camera->changed = true;
}

void MotionEditor::SetLevel(int level) {
    OwnDetection& own = m_camera->own;
    own.level = level;
    m_camera->changed = true;
    if (!m_pick) return;

    if (level != m_pick->level)
        DebugText("Tamber1019 nValue=%d Step%d", level, m_pick->regions[level] ? 2 : 1);
    // With level 2 picked, moving to 5 and then to 7 restores the saved regions each time before
    // merging, so level 5 ends as it began and only 7 gains the region.
    own.regions = m_pick->regions;
    own.regions.Merge(m_pick->level, level);
}

void MotionEditor::DrawShape(Canvas& canvas, COLORREF bandColour) const {
    if (DrawsPolygon()) {
        m_polygon.Draw(canvas);
    } else {
        m_band.Draw(canvas, bandColour);
    }
}

bool MotionEditor::TakesMouse() const {
    return m_mode != Mode::None && !(m_camera->builtIn && m_camera->HasFixedAreas());
}

bool MotionEditor::DrawsPolygon() const {
    const Target target = CurrentTarget();
    return m_mode == Mode::Add && (target == Target::Level || target == Target::Mask);
}

MotionEditor::Outcome MotionEditor::AddVertex(Point point) {
    m_polygon.AddUnlessLast(point);
    // More than two points are required, or a second vertex close to the first would already close
    // the polygon.
    return m_polygon.Points().size() > 2 && m_polygon.IsNearStart(point) ? AddPolygon() : Outcome::Nothing;
}

MotionEditor::Outcome MotionEditor::AddPolygon() {
    return ConcludeRegionEdit(
        m_camera->own.regions.Add(TargetRegion(), Region::FromPolygon(m_polygon.Points())));
}

// A refused polygon keeps its vertices, so that the user can go on with it.
MotionEditor::Outcome MotionEditor::ConcludeRegionEdit(bool accepted) {
    // The drag ends even on refusal; the next press opens it again and adds to the vertices that
    // were kept.
    m_dragging = false;
    m_camera->changed = true;
    if (!accepted) return Outcome::TooManyPieces;
    m_polygon.Clear();
    return Outcome::RegionsChanged;
}

MotionEditor::Outcome MotionEditor::SetObjectSize(const Rect& band) {
    if (!m_camera->own.SetSize(m_sizeLimit, band, m_space)) {
        return m_sizeLimit == SizeLimit::Minimum ? Outcome::MinimumTooLarge : Outcome::MaximumTooSmall;
    }
    m_camera->changed = true;
    return Outcome::SizeChanged;
}

void MotionEditor::EditBuiltInAreas(const Rect& band) {
    // Unlike a region, an area does not include the pixel under the far corner.
    const Rect area = AcrossLayout({band.left, band.top, band.right - 1, band.bottom - 1});
    if (area.Width() < kMinAreaSide || area.Height() < kMinAreaSide) return;
    if (m_mode == Mode::Cut) {
        m_camera->Areas().Cut(area);
    } else {
        // Levels count from 0 but sensitivities from 1, so level 4 is stored as 5.
        m_camera->Areas().Add(area, m_camera->own.level + 1);
    }
}

}  // namespace lumora
