#pragma once

#include <span>
#include <string_view>

#include "base/geometry.h"
#include "platform/handles.h"
#include "platform/region.h"

namespace lumora {

/// An off-screen bitmap on which a preview is composed, so that it reaches the window in one step.
/// Its coordinates are the window's: in a mirrored window, x runs from the right.
class Canvas {
public:
    /// Throws std::bad_alloc when the system has no bitmap to give.
    explicit Canvas(Size size, bool inMirroredWindow = false);

    /// For whatever the members below do not draw. Its background mode is transparent.
    HDC Dc() const { return m_dc.get(); }

    /// Stretches a bottom-up 24-bit picture over `target`.
    void Picture(const uint8_t* pixels, Size size, const Rect& target, bool mirrored);

    /// Both do nothing for an absent region.
    void Frame(const Region& region, COLORREF colour, int thickness = 1);
    void FrameAndHatch(const Region& region, COLORREF colour, int thickness = 1);

    void Lines(std::span<const Point> points, COLORREF colour, int thickness);

    /// In the canvas's current font, and readable in a mirrored window too.
    void Text(Point corner, std::wstring_view text, COLORREF colour);

    void CopyTo(HDC window, Point corner) const;

private:
    void Flip(const Rect& part);

    Size m_size;
    bool m_inMirroredWindow;
    uint32_t* m_pixels = nullptr;
    GdiObject<HBITMAP> m_bitmap;  // Outlives the context that it is selected into.
    Owned<HDC, DeleteDC> m_dc;
};

/// Selects a pen, brush or font for as long as it lives.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(m_dc, m_previous); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

}  // namespace lumora
