/*
 * Runs a live preview inside a dialog. Feed hands a frame to the derived class, and frames, ticks
 * and mouse events then invalidate the preview, so that drawing happens in Paint, on an off-screen
 * canvas that is copied to the window. RouteMouse turns mouse messages into preview coordinates,
 * from which TrackBand makes a rectangle. The feed is opened last in OnInitDialog and shut first
 * in Close, both under g_csApp.
 */
#include "dialogs/preview_dialog.h"

#include <windowsx.h>

#include <bit>
#include <utility>

#include "base/saturate.h"
#include "resource_ids.h"
#include "runtime/app.h"
#include "runtime/locks.h"

namespace lumora {
namespace {

using Action = MouseEvent::Action;

constexpr UINT_PTR kTimerId = 1;
constexpr uint32_t kVideoLostAfterMs = 3'000;

// Between the group box and the preview.
constexpr int kMargin = 5;
constexpr int kTopMargin = 11;

/// A preview of the standard width keeps its height too.
Size GrowthFor(Size video) {
    const auto [width, height] = DrawingSpaceFor(video);
    if (width == kStandardSize.width) return {};
    // For 704 x 576 the space is 352 x 288 and the growth 32 x 48. For 640 x 576 the width stays
    // 320, so the growth is zero although the space is 288 high.
    return {width - kStandardSize.width, height - kStandardSize.height};
}

// Ties EndPaint to scope, so Paint's early return still validates the window; otherwise WM_PAINT
// would keep coming. A copy would end the same painting twice, hence the deleted operations.
class Painting {
public:
    explicit Painting(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    ~Painting() { EndPaint(m_window, &m_paint); }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    HDC Dc() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

}  // namespace

// Width and height are chosen separately: 720 x 480 gives 360 x 240, 352 x 576 gives 352 x 288,
// and 1920 x 1080 keeps the standard 320 x 240.
Size DrawingSpaceFor(Size video) {
    Size space = kStandardSize;
    for (const int width : {352, 360}) {
        if (video.width == width || video.width == 2 * width) space.width = width;
    }
    if (video.height == 288 || video.height == 576) space.height = 288;
    return space;
}

void PreviewDialog::Feed(const VideoFrame& frame) {
    // The order matters: OnFrame sees a frame only while the feed is open and the camera is within
    // the tables. If it refuses, m_lastFrame stays and the lost-video delay runs on.
    if (!m_bVideoFeedReady || !IsInTables(frame.camera) || !OnFrame(frame)) return;
    m_lastFrame = GetTickCount();
    RepaintPreview();
}

RectList PreviewDialog::ConvertAcrossLayout(RectList rects, int width) const {
    // Two mirrorings cancel out, so the rectangles are flipped only when exactly one of picture
    // and application is mirrored.
    if (MirrorsPicture() != theApp.IsRightToLeft()) {
        for (Rect& rect : rects) rect = Mirrored(rect, width);
    }
    return rects;
}

std::optional<Rect> PreviewDialog::TrackBand(RubberBand& band, const MouseEvent& event, bool mayStart) {
    switch (event.action) {
        case Action::Down:
            if (!mayStart || !event.IsInside()) break;
            band.Start(event.point);
            ConfineCursor();
            break;
        case Action::Move: band.MoveTo(event.nearest); break;
        case Action::Up: FreeCursor(); return band.Finish(event.nearest);
        case Action::Lost: band.Cancel(); break;
        default: break;
    }
    return std::nullopt;
}

std::optional<RegionEdit> PreviewDialog::AskAboutBand(RubberBand& band, const Rect& rect) {
    // The finished drag is rebuilt as a band so that it can be drawn while the user chooses. Right
    // and bottom lie just outside the rectangle, so an edge at 20 becomes a band point at 19.
    band.Start({rect.left, rect.top});
    band.MoveTo({rect.right - 1, rect.bottom - 1});
    RepaintPreview();
    const auto edit = ChooseRegionEdit(Window());
    band.Cancel();
    return edit;
}

void PreviewDialog::ConfineCursor() {
    auto onScreen = std::bit_cast<RECT>(m_preview);
    // Passing both corners in one call matters in a mirrored window: the system then treats them
    // as a rectangle and keeps left below right.
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
    ClipCursor(&onScreen);
    m_cursorConfined = true;
}

void PreviewDialog::FreeCursor() {
    // The flag makes repeated calls harmless, whether from button release, deactivation, lost
    // capture or closing, and leaves alone a clip that this dialog didn't set.
    if (std::exchange(m_cursorConfined, false)) ClipCursor(nullptr);
}

// Belongs in OnOpen: PlacePreview has set m_preview by then, and the canvas isn't created yet.
// Later growth would not reach the canvas.
Size PreviewDialog::GrowForAnnouncedSize(std::initializer_list<int> followers) {
    const Size growth = GrowthFor(AnnouncedSize());
    Control(Window()).GrowBy(growth);
    Item(IDC_PREVIEW_FRAME).GrowBy(growth);
    MoveItems(followers, growth.width, growth.height);
    m_preview.right += growth.width;
    m_preview.bottom += growth.height;
    return growth;
}

void PreviewDialog::RepaintPreview() const {
    const auto area = std::bit_cast<RECT>(m_preview);
    RedrawWindow(Window(), &area, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

std::optional<LRESULT> PreviewDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_DESTROY: Close(); break;
        case WM_TIMER:
            if (wParam == kTimerId) OnTick();
            break;
        case WM_SETCURSOR:
            if (SetPreviewCursor()) return TRUE;
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) FreeCursor();
            break;
        case WM_LBUTTONDOWN:
            SetCapture(Window());
            m_buttonHeld = true;
            RouteMouse(Action::Down, lParam);
            return 0;
        case WM_LBUTTONUP:
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once. With the flag
            // still set, that case would route Lost and cancel the band before Up could finish it.
            m_buttonHeld = false;
            ReleaseCapture();
            RouteMouse(Action::Up, lParam);
            return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) == Window() || !std::exchange(m_buttonHeld, false)) break;
            FreeCursor();
            RouteMouse(Action::Lost, 0);
            break;
        case WM_MOUSEMOVE: RouteMouse(Action::Move, lParam); return 0;
        case WM_LBUTTONDBLCLK: RouteMouse(Action::DoubleClick, lParam); return 0;
        case WM_RBUTTONDOWN: RouteMouse(Action::RightDown, lParam); return 0;
    }
    return SettingsDialog::OnMessage(message, wParam, lParam);
}

bool PreviewDialog::PreTranslateMessage(const MSG& message) {
    return m_buttonHeld && message.message == WM_KEYDOWN;
}

void PreviewDialog::OnInitDialog() {
    PlacePreview();
    m_mirroredWindow = GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    OnOpen();
    m_canvas.emplace(m_style.stretched ? PreviewSize() : kStandardSize, m_mirroredWindow);
    SetTimer(Window(), kTimerId, m_style.timerMs, nullptr);

    std::scoped_lock lock(g_csApp);
    // Stamping the time now gives the first frame the full three seconds before the video counts
    // as lost.
    m_lastFrame = GetTickCount();
    m_bVideoFeedReady = true;
}

// Dialog units vary with the system's font, but stored regions are in pixels: the frame is fitted to them.
void PreviewDialog::PlacePreview() {
    const Control frame = Item(IDC_PREVIEW_FRAME);
    // The frame becomes 330 x 256; taking off 5 at each side, 11 at the top and 5 at the bottom
    // leaves exactly 320 x 240.
    frame.Resize({kStandardSize.width + 2 * kMargin, kStandardSize.height + kTopMargin + kMargin});
    const Rect bounds = frame.Bounds();
    m_preview = {bounds.left + kMargin, bounds.top + kTopMargin, bounds.right - kMargin,
                 bounds.bottom - kMargin};
}

void PreviewDialog::Close() {
    {
        std::scoped_lock lock(g_csApp);
        m_bVideoFeedReady = false;
    }
    KillTimer(Window(), kTimerId);
    FreeCursor();
    OnClose();
}

void PreviewDialog::OnTick() {
    // The lock lasts for the whole if statement, so OnVideoLost runs under it, and is released
    // before OnTimer. While no frames come, every further tick calls OnVideoLost again.
    if (std::scoped_lock lock(g_csApp); TicksBetween(GetTickCount(), m_lastFrame) > kVideoLostAfterMs) {
        OnVideoLost();
        RepaintPreview();
    }
    OnTimer();
}

void PreviewDialog::Paint() {
    const Painting painting(Window());
    // Messages can arrive before OnInitDialog has made the canvas; RouteMouse has the same guard.
    if (!m_canvas) return;
    m_picture.Draw(*m_canvas, RectOf(m_style.stretched ? PreviewSize() : kStandardSize), MirrorsPicture());
    DrawOverlay(*m_canvas);
    m_canvas->CopyTo(painting.Dc(), {m_preview.left, m_preview.top});
}

bool PreviewDialog::SetPreviewCursor() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(Window(), &cursor);
    if (!m_preview.Contains({cursor.x, cursor.y}) || !IsWindowEnabled(Window())) return false;

    switch (CursorOverPreview()) {
        case PreviewCursor::Add: SetCursor(LibraryCursor(L"MASK_ADD")); break;
        case PreviewCursor::Cut: SetCursor(LibraryCursor(L"MASK_CUT")); break;
        case PreviewCursor::Arrow: SetCursor(LoadCursorA(nullptr, IDC_ARROW)); break;
    }
    return true;
}

void PreviewDialog::RouteMouse(Action action, LPARAM position) {
    if (!m_canvas) return;
    const Point point{GET_X_LPARAM(position) - m_preview.left, GET_Y_LPARAM(position) - m_preview.top};
    // Captured mouse positions can lie outside, even below zero. In a preview 320 wide, x = -7
    // gives nearest 0 and x = 400 gives 319. TrackBand tests the raw point to start and follows
    // the nearest one.
    const Point nearest{std::clamp(point.x, 0, m_preview.Width() - 1),
                        std::clamp(point.y, 0, m_preview.Height() - 1)};
    OnMouse({action, point, nearest});
    // A plain move changes nothing on screen; only during a drag, when the cursor is confined,
    // does the band need redrawing.
    if (action != Action::Move || m_cursorConfined) RepaintPreview();
}

}  // namespace lumora
