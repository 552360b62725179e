#pragma once

#include "base/ticks.h"
#include "dialogs/choosers.h"
#include "dialogs/drawing_tools.h"
#include "dialogs/live_picture.h"
#include "dialogs/settings_dialog.h"

namespace lumora {

struct MouseEvent {
    /// Lost: another window took the mouse while the left button was down, so no Up will come.
    enum class Action { Down, Move, Up, DoubleClick, RightDown, Lost };

    Action action;
    /// From the preview's corner; `nearest` is the same point, or the closest one within the preview.
    Point point;
    Point nearest;

    bool IsInside() const { return point == nearest; }
};

enum class PreviewCursor { Arrow, Add, Cut };

/// The size at which video of an announced size is drawn on: 352, 360 or else 320 by 288 or else 240.
Size DrawingSpaceFor(Size video);

struct PreviewStyle {
    UINT timerMs = 100;
    /// Whether the picture fills a preview that has grown, or keeps its size.
    bool stretched = false;
};

/// A settings dialog with live video in the group box IDC_PREVIEW_FRAME (220 x 158 dialog units).
///
/// The feeding thread only runs OnFrame, which stores a picture; all painting happens on the dialog's thread,
/// so the model needs no lock. Nothing that holds g_csApp may send a message or wait for the dialog.
/// Key presses are swallowed while the left button is held.
class PreviewDialog : public SettingsDialog {
public:
    void Feed(const VideoFrame& frame) final;

protected:
    explicit PreviewDialog(int templateId, PreviewStyle style = {}, DialogLimits limits = {})
        : SettingsDialog(templateId, limits), m_style(style) {}

    /// Fills the controls. Frames and the timer begin after it.
    virtual void OnOpen() = 0;

    /// The window is being destroyed. Frames and the timer have ended.
    virtual void OnClose() {}

    /// On the feeding thread, under g_csApp, for every camera within the tables. Updates Picture() and
    /// returns true, or returns false for a frame that it passes over.
    virtual bool OnFrame(const VideoFrame& frame) = 0;

    /// Takes the place of OnFrame, on the dialog's thread and under g_csApp, at every tick of the timer while
    /// no frame has been taken for three seconds.
    virtual void OnVideoLost() {}
    virtual void OnTimer() {}

    /// Draws over the picture.
    virtual void DrawOverlay(Canvas& canvas) = 0;

    /// Whether the window is mirrored, which turns the picture round once more: so the user sees the scene
    /// as the camera does and only the coordinates are mirrored. Known from the opening on.
    bool MirrorsPicture() const { return m_mirroredWindow; }

    /// Converts rectangles of a `width` wide space both to and from what is stored. That follows the
    /// application's layout and this window its language, which the brand file can turn the other way.
    RectList ConvertAcrossLayout(RectList rects, int width) const;

    /// The preview is repainted after every event but a move, and after a move with the cursor confined.
    virtual void OnMouse(const MouseEvent&) {}
    virtual PreviewCursor CursorOverPreview() const { return PreviewCursor::Arrow; }

    /// Works a rubber band, confining the cursor meanwhile. Returns the rectangle when a drag ends.
    std::optional<Rect> TrackBand(RubberBand& band, const MouseEvent& event, bool mayStart = true);

    /// Asks whether to add or delete the rectangle that a band has just given, and keeps it on show
    /// meanwhile.
    std::optional<RegionEdit> AskAboutBand(RubberBand& band, const Rect& rect);

    /// To the preview.
    void ConfineCursor();
    void FreeCursor();

    /// Enlarges the window and the preview for the larger announced sizes, and moves `followers` along.
    /// Returns the growth.
    Size GrowForAnnouncedSize(std::initializer_list<int> followers);

    LivePicture& Picture() { return m_picture; }

    /// 320 x 240 plus the growth.
    Size PreviewSize() const { return {m_preview.Width(), m_preview.Height()}; }

    /// Any thread may ask for it while the window exists.
    void RepaintPreview() const;

    /// Overrides pass on what they do not handle.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(const MSG& message) override;

private:
    void OnInitDialog() final;
    void PlacePreview();
    void Close();
    void OnTick();
    void Paint();
    bool SetPreviewCursor() const;
    void RouteMouse(MouseEvent::Action action, LPARAM position);

    PreviewStyle m_style;
    Rect m_preview;
    LivePicture m_picture;
    std::optional<Canvas> m_canvas;
    bool m_buttonHeld = false;
    bool m_cursorConfined = false;
    bool m_mirroredWindow = false;

    // Guarded by g_csApp.
    bool m_bVideoFeedReady = false;
    Tick m_lastFrame = 0;
};

}  // namespace lumora
