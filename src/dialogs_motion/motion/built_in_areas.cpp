#include "dialogs_motion/motion/built_in_areas.h"

#include <algorithm>
#include <utility>

#include "base/saturate.h"
#include "dialogs_motion/motion/level_regions.h"
#include "lumora/ipcva.h"

namespace lumora {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return !Intersection(a, b).IsEmpty();
}

bool IsHitBy(const LapiMotionArea& area, const Rect& rect) {
    return area.level != LapiMotionArea::kNotSet && Overlap(area.preview, rect);
}

}  // namespace

void AnalysisAreas::TakeFrom(IPCVA_Setting& record) {
    m_cameraSpace = {std::exchange(record.nWidth, 0), std::exchange(record.nHeight, 0)};
    Reset();
    if (!std::exchange(record.bUpdated, 0) || m_cameraSpace.IsEmpty()) return;

    for (size_t i = 0; i < m_slots.size(); ++i) {
        const auto rect = std::bit_cast<Rect>(record.rcRegion[i]);
        if (!record.bRegionNew[i] || rect.left == rect.right || rect.top == rect.bottom) continue;
        m_slots[i] = {std::exchange(record.nRegionId[i], kFree), rect,
                      RescaledToNearest(rect, m_cameraSpace, m_preview)};
        record.bRegionNew[i] = false;
    }
}

void AnalysisAreas::CopyTo(IPCVA_Setting& record) const {
    record.bUpdated = 0;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].id == kFree) continue;
        const auto [left, top, right, bottom] = m_slots[i].inCamera;
        record.bRegionNew[i] = false;
        record.nRegionId[i] = m_slots[i].id;
        record.rcRegion[i] = {left, top, right, bottom};
    }
}

void AnalysisAreas::Reset() {
    const Rect whole = RectOf(kStandardSize);
    m_slots = {};
    m_slots[0] = {LevelRegions::kDefaultLevel + 1, RescaledToNearest(whole, m_preview, m_cameraSpace), whole};
}

void AnalysisAreas::CopyFrom(const AnalysisAreas& other) {
    std::ranges::transform(other.m_slots, m_slots.begin(),
                           [&](const Slot& slot) { return MakeSlot(slot.id, slot.inPreview); });
}

void AnalysisAreas::Add(const Rect& rect, int sensitivity) {
    if (std::ranges::any_of(List(), [&](const Shown& area) { return Overlap(area.rect, rect); })) return;
    const auto slot = std::ranges::find(m_slots, kFree, &Slot::id);
    if (slot != m_slots.end()) *slot = MakeSlot(sensitivity, rect);
}

void AnalysisAreas::Cut(const Rect& rect) {
    for (Slot& slot : m_slots) {
        if (Overlap(slot.inPreview, rect)) slot.id = kFree;
    }
}

std::vector<BuiltInAreas::Shown> AnalysisAreas::List() const {
    std::vector<Shown> shown;
    for (const Slot& slot : m_slots) {
        if (slot.id != kFree) shown.push_back({slot.inPreview, slot.id});
    }
    return shown;
}

AnalysisAreas::Slot AnalysisAreas::MakeSlot(int id, const Rect& inPreview) const {
    return {id, m_cameraSpace.IsEmpty() ? inPreview : RescaledToNearest(inPreview, m_preview, m_cameraSpace),
            inPreview};
}

void RestAreas::CopyFrom(const RestAreas& other) {
    m_areas = other.m_areas;
    m_standIns = false;
}

void RestAreas::Add(const Rect& rect, int sensitivity) {
    if (std::ranges::any_of(m_areas, [&](const LapiMotionArea& area) { return IsHitBy(area, rect); })) return;
    const auto area = std::ranges::find(m_areas, LapiMotionArea::kNotSet, &LapiMotionArea::level);
    if (area == m_areas.end()) return;

    area->level = sensitivity;
    area->enabled = true;
    area->preview = rect;
    area->corners = RescaledToNearest(rect, m_preview, {kLapiExtent, kLapiExtent});
    m_standIns = false;
}

void RestAreas::Cut(const Rect& rect) {
    for (LapiMotionArea& area : m_areas) {
        if (!IsHitBy(area, rect)) continue;
        area.level = LapiMotionArea::kNotSet;
        area.enabled = false;
        m_standIns = false;
    }
}

std::vector<BuiltInAreas::Shown> RestAreas::List() const {
    std::vector<Shown> shown;
    for (const LapiMotionArea& area : m_areas) {
        if (area.enabled && area.level != LapiMotionArea::kNotSet)
            shown.push_back({area.preview, area.level});
    }
    return shown;
}

}  // namespace lumora
