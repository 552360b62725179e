/*
 * Paints the edited camera's regions, mask, size box or built-in areas over the preview, with the
 * shape under way on top. DrawMotionOverlay chooses the branch from the camera and the editor,
 * both of which it only reads, and selects one label font that the helpers' texts share.
 */
#include "dialogs_motion/motion/motion_overlay.h"

#include <string>

namespace lumora {
namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 50, 255);

constexpr int kThin = 1;
constexpr int kThick = 2;
constexpr int kPicked = 4;

GdiObject<HFONT> CreateLabelFont() {
    LOGFONTW font{};
    // A positive lfHeight gives the height of the whole character cell, not of the letters alone.
    font.lfHeight = 20;
    font.lfWidth = 10;
    font.lfWeight = 20;
    return GdiObject<HFONT>(CreateFontIndirectW(&font));
}

void DrawLabels(Canvas& canvas, const LevelRegions& regions, int index, const std::wstring& text) {
    for (const Point point : regions.LabelPoints(index)) canvas.Text(point, text, kMagenta);
}

void DrawMask(Canvas& canvas, const LevelRegions& regions, int thickness) {
    canvas.FrameAndHatch(regions[LevelRegions::kMask], kRed, thickness);
    DrawLabels(canvas, regions, LevelRegions::kMask, L"x");
}

void DrawLevels(Canvas& canvas, const OwnDetection& own, bool hasPick) {
    for (int level = 0; level <= LevelRegions::kHighestLevel; ++level) {
        const bool picked = hasPick && level == own.level;
        canvas.Frame(own.regions[level], picked ? kGreen : kYellow, picked ? kPicked : kThin);
        // Levels count from 0 in the record and from 1 on screen, so level 0 is labelled "1".
        DrawLabels(canvas, own.regions, level, std::to_wstring(level + 1));
    }
}

void DrawOwnDetection(Canvas& canvas, const MotionEditor& editor) {
    const OwnDetection& own = editor.Camera().own;
    if (!own.settings.userDefinedMode) {
        DrawLevels(canvas, own, editor.HasPick());
        // The mask is drawn after the levels, so that it stays visible where they overlap.
        DrawMask(canvas, own.regions, kThin);
    } else if (editor.EditsMask()) {
        DrawMask(canvas, own.regions, kThick);
    } else {
        const SizeLimit limit = editor.CurrentSizeLimit();
        canvas.FrameAndHatch(Region(own.SizeBox(limit, editor.Space())),
                             limit == SizeLimit::Maximum ? kBlue : kYellow, kThick);
    }
}

void DrawBuiltInAreas(Canvas& canvas, const MotionEditor& editor) {
    for (const auto& [area, sensitivity] : editor.Camera().Areas().List()) {
        // The label is placed after mirroring, so it sits at the frame's own top left corner.
        const Rect rect = editor.AcrossLayout(area);
        canvas.Frame(Region(rect), kYellow, kThick);
        canvas.Text({rect.left, rect.top}, std::to_wstring(sensitivity), kBlue);
    }
}

}  // namespace

void DrawMotionOverlay(Canvas& canvas, const MotionEditor& editor) {
    // Locals are destroyed in reverse order, so the selection ends before the font is deleted.
    // Swapping the two lines would delete a font still in use.
    const GdiObject<HFONT> font = CreateLabelFont();
    const Selection selection(canvas.Dc(), font.get());

    const MotionCamera& camera = editor.Camera();
    if (camera.builtIn) {
        // For rest cameras, areas are read from the device only when isUBrandCamera is 1, as in
        // FetchBuiltInAreas, so others have none drawn.
        if (!camera.IsRest() || camera.host.isUBrandCamera == 1) DrawBuiltInAreas(canvas, editor);
    } else if (camera.own.apply) {
        DrawOwnDetection(canvas, editor);
    }
    editor.DrawShape(canvas, editor.CurrentTarget() == MotionEditor::Target::Mask ? kRed : kYellow);
}

}  // namespace lumora
