// How GoogleTest shows our small value types.
#pragma once

#include <ostream>

#include "base/geometry.h"

namespace lumora {

// GoogleTest finds these overloads through the namespace of their argument, so they must stay
// beside the types. Without them a failure would show raw bytes.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

}  // namespace lumora
