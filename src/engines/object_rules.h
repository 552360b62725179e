// What the motion and heat-map engines ask of an object before they report it.
#pragma once

#include <array>
#include <optional>

#include "base/saturate.h"
#include "base/ticks.h"

namespace lumora {

constexpr int kHighestSensitivity = 9;
constexpr int kDefaultSensitivity = 8;

constexpr int LimitSensitivity(int sensitivity) {
    return std::clamp(sensitivity, 0, kHighestSensitivity);
}

/// The extent that an object must exceed, by sensitivity.
using SizeTable = std::array<int, kHighestSensitivity + 1>;

constexpr int kDefaultMinPixel = 2;

constexpr SizeTable FullSizeTable(int minPixel = kDefaultMinPixel) {
    return {55, 49, 43, 37, 31, 25, 19, 13, 7, minPixel};
}

/// The user's own bounds on an object's extent, which replace the size table. All are exclusive.
struct ObjectLimits {
    int maxWidth = -1;
    int maxHeight = -1;
    int minWidth = -1;
    int minHeight = -1;

    bool InForce() const { return maxWidth > 0; }
    bool Admit(const Rect& box) const {
        return minWidth < box.Width() && box.Width() < maxWidth && minHeight < box.Height() &&
               box.Height() < maxHeight;
    }
    ObjectLimits Halved() const { return {maxWidth / 2, maxHeight / 2, minWidth / 2, minHeight / 2}; }
};

/// Holds a result back until it has lasted for a while.
class MinimumDuration {
public:
    static constexpr int kOff = -1;

    void SetSeconds(int seconds) { m_seconds = seconds; }
    bool IsOn() const { return m_seconds >= 0; }
    bool IsReached() const { return m_reached; }

    /// Takes the result back but keeps the moment at which it began.
    void Revoke() { m_reached = false; }

    void Observe(bool present, Tick now) {
        if (!IsOn()) return;
        if (!present) {
            m_start.reset();
            m_reached = false;
        } else if (!m_start) {
            m_start = now;
        } else if (TicksBetween(now, *m_start) > int64_t{m_seconds} * 1000) {
            m_reached = true;
        }
    }

private:
    int m_seconds = kOff;
    std::optional<Tick> m_start;
    bool m_reached = false;
};

/// Lets an area that ends on the frame's last pixel reach its edge.
constexpr Rect ReachingEdges(Rect area, Size frame) {
    if (area.right == frame.width - 1) area.right = frame.width;
    if (area.bottom == frame.height - 1) area.bottom = frame.height;
    return area;
}

}  // namespace lumora
