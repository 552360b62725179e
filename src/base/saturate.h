// Arithmetic for numbers that come from files and hosts, where any value is possible.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/geometry.h"

namespace lumora {

constexpr int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// Truncates toward zero, saturating; NaN gives 0.
constexpr int Truncate(double value) {
    return value == value ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

/// value x to / from in integer arithmetic. `from` must not be 0.
constexpr int Rescale(int value, int to, int from) {
    return Saturate(int64_t{value} * to / from);
}

/// A rectangle of one frame in the coordinates of another, in integer arithmetic.
constexpr Rect Rescaled(const Rect& rect, Size from, Size to) {
    return {Rescale(rect.left, to.width, from.width), Rescale(rect.top, to.height, from.height),
            Rescale(rect.right, to.width, from.width), Rescale(rect.bottom, to.height, from.height)};
}

/// The same, each coordinate rounded to the nearest. `from` must not be empty.
constexpr Rect RescaledToNearest(const Rect& rect, Size from, Size to) {
    const auto x = [&](double value) { return Truncate(value * to.width / from.width + 0.5); };
    const auto y = [&](double value) { return Truncate(value * to.height / from.height + 0.5); };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

/// Each coordinate multiplied in single precision and truncated.
constexpr Rect Scaled(const Rect& rect, float x, float y) {
    return {Truncate(rect.left * x), Truncate(rect.top * y), Truncate(rect.right * x),
            Truncate(rect.bottom * y)};
}

/// Flipped left to right within a frame of the given width.
constexpr Rect Mirrored(const Rect& rect, int width) {
    return {Saturate(int64_t{width} - rect.right), rect.top, Saturate(int64_t{width} - rect.left),
            rect.bottom};
}

}  // namespace lumora
