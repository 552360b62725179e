#pragma once

#include <algorithm>
#include <cstdint>

namespace lumora {

/// Milliseconds on a clock that wraps every 49.7 days.
using Tick = uint32_t;

/// The distance between two ticks, in either order and across a wrap.
constexpr uint32_t TicksBetween(Tick a, Tick b) {
    return std::min<uint32_t>(a - b, b - a);
}

}  // namespace lumora
