#pragma once

#include <optional>

#include "dialogs/drawing_tools.h"
#include "dialogs_motion/motion/motion_camera.h"

namespace lumora {

/// What the mouse does over the motion dialog's preview. Points count from the preview's corner.
class MotionEditor {
public:
    enum class Mode { None, Add, Cut };
    enum class Target { Level, Mask, ObjectSize, BuiltInAreas };
    enum class Outcome {
        Nothing,
        RegionsChanged,
        SizeChanged,
        TooManyPieces,
        MinimumTooLarge,
        MaximumTooSmall
    };

    /// Regions are drawn in `space`, over a preview that in a mirrored layout has x running from the right.
    MotionEditor(MotionCamera& camera, Size space, Size preview, bool mirrored);

    /// Turns to another camera. A half-drawn polygon stays.
    void Edit(MotionCamera& camera);

    const MotionCamera& Camera() const { return *m_camera; }
    Size Space() const { return m_space; }
    Target CurrentTarget() const;

    /// Outside the layout mode, the regions and sizes cannot be changed.
    bool IsLayingOut() const { return m_layingOut; }
    void SetLayingOut(bool on);

    Mode CurrentMode() const;
    void SetMode(Mode mode);

    bool EditsMask() const { return m_editsMask; }
    void SetEditsMask(bool on) { m_editsMask = on; }

    SizeLimit CurrentSizeLimit() const { return m_sizeLimit; }
    void SetSizeLimit(SizeLimit limit) { m_sizeLimit = limit; }

    /// False if the press starts nothing.
    bool Press(Point point);
    void MoveTo(Point point);
    /// `point` is the nearest one within the preview; only a release inside it edits a region.
    Outcome Release(Point point, bool inside);
    Outcome DoubleClick();
    void AbandonDrag();
    bool IsDragging() const { return m_dragging; }

    /// Picks the level under the point, so that SetLevel moves its region.
    void Pick(Point point);
    bool HasPick() const { return m_pick.has_value(); }
    void DropPick() { m_pick.reset(); }
    void SetLevel(int level);

    /// A camera's areas are never mirrored, so this converts both to and from the preview.
    Rect AcrossLayout(const Rect& rect) const { return m_mirrored ? Mirrored(rect, m_preview.width) : rect; }

    /// The rubber band or the polygon under way.
    void DrawShape(Canvas& canvas, COLORREF bandColour) const;

private:
    static constexpr size_t kMaxVertices = 2000;

    /// Every move starts afresh from here, so passing through a level leaves it as it was.
    struct PickedLevel {
        int level;
        LevelRegions regions;
    };

    bool TakesMouse() const;
    bool DrawsPolygon() const;
    int TargetRegion() const { return m_editsMask ? LevelRegions::kMask : m_camera->own.level; }
    Outcome AddVertex(Point point);
    Outcome AddPolygon();
    Outcome ConcludeRegionEdit(bool accepted);
    Outcome SetObjectSize(const Rect& band);
    void EditBuiltInAreas(const Rect& band);

    MotionCamera* m_camera;
    Size m_space;
    Size m_preview;
    bool m_mirrored;

    bool m_layingOut = false;
    Mode m_mode = Mode::None;
    bool m_editsMask = false;
    SizeLimit m_sizeLimit = SizeLimit::Minimum;

    /// For a polygon, this lasts from its first press until it closes.
    bool m_dragging = false;
    RubberBand m_band;
    PolygonTool m_polygon{kMaxVertices};
    std::optional<PickedLevel> m_pick;
};

}  // namespace lumora
