#include "platform/canvas.h"

#include <algorithm>
#include <new>

namespace lumora {
namespace {

BITMAPINFO BitmapInfo(int width, int height, WORD bitsPerPixel) {
    return {{sizeof(BITMAPINFOHEADER), width, height, 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0}, {}};
}

}  // namespace

Canvas::Canvas(Size size, bool inMirroredWindow)
    : m_size(size), m_inMirroredWindow(inMirroredWindow), m_dc(CreateCompatibleDC(nullptr)) {
    const BITMAPINFO topDown = BitmapInfo(size.width, -size.height, 32);
    m_bitmap.reset(
        CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels), nullptr, 0));
    if (!m_dc || !m_bitmap) throw std::bad_alloc();
    SelectObject(Dc(), m_bitmap.get());
    SetBkMode(Dc(), TRANSPARENT);
    SetStretchBltMode(Dc(), COLORONCOLOR);
}

void Canvas::Picture(const uint8_t* pixels, Size size, const Rect& target, bool mirrored) {
    const BITMAPINFO info = BitmapInfo(size.width, size.height, 24);
    StretchDIBits(Dc(), target.left, target.top, target.Width(), target.Height(), 0, 0, size.width,
                  size.height, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    if (mirrored) Flip(target);
}

void Canvas::Frame(const Region& region, COLORREF colour, int thickness) {
    if (!region) return;
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FrameRgn(Dc(), region.Handle(), brush.get(), thickness, thickness);
}

void Canvas::FrameAndHatch(const Region& region, COLORREF colour, int thickness) {
    if (!region) return;
    const GdiObject<HBRUSH> hatch(CreateHatchBrush(HS_DIAGCROSS, colour));
    FillRgn(Dc(), region.Handle(), hatch.get());
    Frame(region, colour, thickness);
}

void Canvas::Lines(std::span<const Point> points, COLORREF colour, int thickness) {
    static_assert(sizeof(Point) == sizeof(POINT));
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, thickness, colour));
    const Selection selection(Dc(), pen.get());
    Polyline(Dc(), reinterpret_cast<const POINT*>(points.data()), points.size());
}

void Canvas::Text(Point corner, std::wstring_view text, COLORREF colour) {
    SIZE extent{};
    GetTextExtentPoint32W(Dc(), text.data(), text.size(), &extent);
    const Rect box{corner.x, corner.y, corner.x + extent.cx, corner.y + extent.cy};

    // Flipped twice, the background is as it was and the text is back to front, which the window undoes.
    if (m_inMirroredWindow) Flip(box);
    SetTextColor(Dc(), colour);
    TextOutW(Dc(), corner.x, corner.y, text.data(), text.size());
    if (m_inMirroredWindow) Flip(box);
}

void Canvas::CopyTo(HDC window, Point corner) const {
    BitBlt(window, corner.x, corner.y, m_size.width, m_size.height, Dc(), 0, 0, SRCCOPY);
}

// Done by hand: systems disagree by a pixel about stretching to a negative width.
void Canvas::Flip(const Rect& part) {
    const Rect inside = Intersection(part, RectOf(m_size));
    if (inside.IsEmpty()) return;
    GdiFlush();
    for (int y = inside.top; y < inside.bottom; ++y) {
        uint32_t* row = m_pixels + y * m_size.width;
        std::reverse(row + inside.left, row + inside.right);
    }
}

}  // namespace lumora
