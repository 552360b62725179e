#include "platform/region.h"

#include <new>

namespace lumora {

static_assert(sizeof(Rect) == sizeof(RECT) && sizeof(Point) == sizeof(POINT));

Region Region::Adopt(HRGN handle) {
    if (!handle) throw std::bad_alloc();
    Region region;
    region.m_handle.reset(handle);
    return region;
}

Region::Region(const Rect& rect) {
    // Windows refuses coordinates beyond 28 bits.
    const auto limited = [](int value) { return std::clamp(value, -(1 << 27), (1 << 27) - 1); };
    *this = Adopt(
        CreateRectRgn(limited(rect.left), limited(rect.top), limited(rect.right), limited(rect.bottom)));
}

Region::Region(const Region& other) {
    Add(other);
}

Region& Region::operator=(Region other) noexcept {
    m_handle.swap(other.m_handle);
    return *this;
}

Region Region::FromRects(std::span<const Rect> rects) {
    if (rects.size() <= 1) return Region(rects.empty() ? Rect{} : rects.front());

    // By halves: every union copies its result, so adding one rectangle at a time would be quadratic.
    Region region = FromRects(rects.first(rects.size() / 2));
    region.Add(FromRects(rects.subspan(rects.size() / 2)));
    return region;
}

Region Region::FromPolygon(std::span<const Point> points) {
    if (points.size() < 3) return Region(Rect{});
    return Adopt(CreatePolygonRgn(reinterpret_cast<const POINT*>(points.data()), points.size(), ALTERNATE));
}

RectList Region::Rects() const {
    if (!m_handle) return {};
    Bytes data(GetRegionData(Handle(), 0, nullptr));
    GetRegionData(Handle(), data.size(), reinterpret_cast<RGNDATA*>(data.data()));
    return ParseRegionData(data);
}

Rect Region::Box() const {
    RECT box = {};
    if (m_handle) GetRgnBox(Handle(), &box);
    return std::bit_cast<Rect>(box);
}

void Region::Add(const Region& other) {
    if (!other) return;
    if (!m_handle) *this = Region(Rect{});
    Combine(other, RGN_OR);
}

void Region::Subtract(const Region& other) {
    if (m_handle && other) Combine(other, RGN_DIFF);
}

void Region::Intersect(const Region& other) {
    if (m_handle && other) {
        Combine(other, RGN_AND);
    } else if (m_handle) {
        *this = Region(Rect{});
    }
}

void Region::Combine(const Region& other, int mode) {
    if (CombineRgn(Handle(), Handle(), other.Handle(), mode) == ERROR) throw std::bad_alloc();
}

}  // namespace lumora
