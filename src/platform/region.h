#pragma once

#include <span>

#include "base/geometry.h"
#include "formats/region_data.h"
#include "platform/handles.h"

namespace lumora {

/// A Windows region as a value. It is absent until given a shape, which is not the same as being empty.
/// Throws std::bad_alloc when the system has no region to give.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);
    Region(const Region& other);
    Region(Region&&) = default;
    Region& operator=(Region other) noexcept;

    /// The union of the rectangles, which may overlap and come in any order.
    static Region FromRects(std::span<const Rect> rects);

    /// Filled by the alternate rule.
    static Region FromPolygon(std::span<const Point> points);

    explicit operator bool() const { return m_handle != nullptr; }
    HRGN Handle() const { return m_handle.get(); }

    /// In the system's order: bands from top to bottom, left to right within a band.
    RectList Rects() const;
    Rect Box() const;
    bool IsEmpty() const { return Box().IsEmpty(); }

    /// An absent region becomes a copy of `other`.
    void Add(const Region& other);

    /// An absent region stays absent.
    void Subtract(const Region& other);
    void Intersect(const Region& other);

private:
    static Region Adopt(HRGN handle);
    void Combine(const Region& other, int mode);

    GdiObject<HRGN> m_handle;
};

}  // namespace lumora
