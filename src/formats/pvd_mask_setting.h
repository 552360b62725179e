#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "base/geometry.h"

namespace lumora {

/// A camera's person/vehicle detection: how sure it must be, how large an object, and where it looks.
struct PVDMaskSetting {
    /// Indexes `confidences`.
    enum Kind { kPeople, kBicycle, kMotorcycle, kCar, kBus, kTruck, kKindCount };

    static constexpr int kMinConfidence = 1;
    static constexpr int kMaxConfidence = 95;
    static constexpr int kDefaultConfidence = 50;
    static constexpr int kMaxPeopleSizeIndex = 7;
    static constexpr int kMaxVehicleSizeIndex = 4;
    static constexpr int kMaxPolygons = 10;
    static constexpr int kMaxPoints = 50;

    constexpr PVDMaskSetting() { Reset(); }

    constexpr void Reset() {
        confidences.fill(kDefaultConfidence);
        peopleSizeIndex = vehicleSizeIndex = 0;
        pointCounts.fill(0);
    }

    /// The points in use at one of the ten places; empty if there is no polygon.
    std::span<Point> Polygon(int place) { return std::span(points[place]).first(PointCount(place)); }
    std::span<const Point> Polygon(int place) const {
        return std::span(points[place]).first(PointCount(place));
    }
    int PointCount(int place) const { return std::clamp(pointCounts[place], 0, kMaxPoints); }

    std::array<int, kKindCount> confidences{};
    int peopleSizeIndex = 0;
    int vehicleSizeIndex = 0;
    /// In the standard frame, except while the mask dialog edits them.
    std::array<std::array<Point, kMaxPoints>, kMaxPolygons> points{};
    std::array<int, kMaxPolygons> pointCounts{};
};
static_assert(sizeof(PVDMaskSetting) == 4072);

}  // namespace lumora
