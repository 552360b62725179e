#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace lumora {

/// Rows from top to bottom, without gaps.
template <typename Pixel>
class Image {
public:
    explicit Image(Size size = {}, Pixel value = {})
        : m_size(size), m_pixels(size_t(size.width) * size.height, value) {}

    Size Dimensions() const { return m_size; }
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }

    Pixel* Row(int y) { return m_pixels.data() + size_t(y) * m_size.width; }
    const Pixel* Row(int y) const { return m_pixels.data() + size_t(y) * m_size.width; }

    void Fill(Pixel value) { std::ranges::fill(m_pixels, value); }

    /// Whatever lies outside the image is left out.
    void Fill(const Rect& rect, Pixel value) {
        const Rect inside = Intersection(rect, RectOf(m_size));
        if (inside.IsEmpty()) return;
        for (int y = inside.top; y < inside.bottom; ++y)
            std::fill_n(Row(y) + inside.left, inside.Width(), value);
    }

    // All pixels as one range.
    size_t size() const { return m_pixels.size(); }
    Pixel* data() { return m_pixels.data(); }
    const Pixel* data() const { return m_pixels.data(); }
    auto begin() const { return m_pixels.begin(); }
    auto end() const { return m_pixels.end(); }
    Pixel& operator[](size_t i) { return m_pixels[i]; }
    const Pixel& operator[](size_t i) const { return m_pixels[i]; }

    friend bool operator==(const Image&, const Image&) = default;

private:
    Size m_size;
    std::vector<Pixel> m_pixels;
};

/// Grey values, or flags that are 0 or 1.
using Plane = Image<uint8_t>;

enum class PixelFormat { Grey, Yuy2, Bgr24 };

constexpr size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Grey ? 1 : format == PixelFormat::Yuy2 ? 2 : 3;
}

/// A caller's frame: rows without gaps.
struct FrameView {
    uint8_t* pixels = nullptr;
    Size size;
    PixelFormat format = PixelFormat::Yuy2;

    /// False too for a size that no 32-bit process could hold, so offsets into a valid frame fit an int.
    bool IsValid() const {
        return pixels && !size.IsEmpty() && int64_t{size.width} * size.height <= INT32_MAX / 4;
    }
    size_t RowBytes() const { return size.width * BytesPerPixel(format); }
    uint8_t* Row(int y) const { return pixels + y * RowBytes(); }
};

}  // namespace lumora
