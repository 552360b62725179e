#include "dialogs_motion/motion/built_in_areas.h"

#include <algorithm>
#include <utility>

#include "base/saturate.h"
#include "dialogs_motion/motion/level_regions.h"

namespace lumora {
namespace {

constexpr int kFree = AnalysisAreaSet::kFree;

bool Overlap(const Rect& a, const Rect& b) {
    return !Intersection(a, b).IsEmpty();
}

// Both conditions must hold. An entry that fails either counts as free: it is neither listed nor
// hit, and Add may reuse it.
bool IsInUse(const LapiMotionArea& area) {
    return area.enabled && area.level != LapiMotionArea::kNotSet;
}

bool IsHitBy(const LapiMotionArea& area, const Rect& rect) {
    return IsInUse(area) && Overlap(area.preview, rect);
}

}  // namespace

void AnalysisAreas::TakeFrom(AreaExchange& exchange) {
    TakeNewAreas(exchange.record);
    if (exchange.remembered) {
        m_set = *exchange.remembered;
        // The remembered set holds only the host's coordinates, so the preview copies are worked
        // out again from its own space.
        for (size_t i = 0; i < m_inPreview.size(); ++i)
            m_inPreview[i] = RescaledToNearest(m_set.slots[i].rect, m_set.space, m_preview);
    } else if (!m_set.space.IsEmpty()) {
        exchange.remembered = m_set;
    }
}

void AnalysisAreas::TakeNewAreas(IPCVA_Setting& record) {
    // Reading the size also zeroes it in the record, so a second take finds an empty space. The
    // space must be known before Reset, which scales its area into it.
    m_set.space = {std::exchange(record.nWidth, 0), std::exchange(record.nHeight, 0)};
    Reset();
    // Must follow Reset, which clears the flag because it normally acts for the user.
    m_set.standIns = true;
    // The exchange comes first in the condition so that the update flag is cleared even if the
    // space turns out to be empty.
    if (!std::exchange(record.bUpdated, 0) || m_set.space.IsEmpty()) return;

    for (size_t i = 0; i < m_inPreview.size(); ++i) {
        const auto rect = std::bit_cast<Rect>(record.rcRegion[i]);
        if (!record.bRegionNew[i] || rect.left == rect.right || rect.top == rect.bottom) continue;
        m_set.slots[i] = {std::exchange(record.nRegionId[i], kFree), rect};
        m_set.standIns = false;
        m_inPreview[i] = RescaledToNearest(rect, m_set.space, m_preview);
        record.bRegionNew[i] = false;
    }
}

void AnalysisAreas::CopyTo(AreaExchange& exchange) const {
    if (m_set.standIns) return;
    auto& [record, remembered] = exchange;
    const bool hasSpace = !m_set.space.IsEmpty();
    // With this flag and the slots' new flags off, TakeNewAreas will not mistake the areas written
    // here for new ones from the host.
    record.bUpdated = 0;
    for (size_t i = 0; i < m_set.slots.size(); ++i) {
        if (const auto& [id, rect] = m_set.slots[i]; id != kFree) {
            record.bRegionNew[i] = false;
            record.nRegionId[i] = id;
            record.rcRegion[i] = {rect.left, rect.top, rect.right, rect.bottom};
        } else if (hasSpace && remembered && !remembered->standIns && remembered->slots[i].id != kFree) {
            record.nRegionId[i] = kFree;
        }
    }
    // Only after the loop, which compares against the previously remembered set to find the slots
    // that have been cut since.
    if (hasSpace) remembered = m_set;
}

void AnalysisAreas::Reset() {
    const Rect whole = m_inPreview[0] = RectOf(kStandardSize);
    m_set.slots = {};
    // Slot ids are sensitivities counted from 1 while levels count from 0, hence the added 1.
    m_set.slots[0] = {LevelRegions::kDefaultLevel + 1, RescaledToNearest(whole, m_preview, m_set.space)};
    m_set.standIns = false;
}

// Goes through Set in preview coordinates, so both cameras must have the same preview size. Free
// slots are copied too, which removes areas that only this camera had.
void AnalysisAreas::CopyFrom(const AnalysisAreas& other) {
    if (other.m_set.standIns) return;
    for (size_t i = 0; i < m_inPreview.size(); ++i) Set(i, other.m_set.slots[i].id, other.m_inPreview[i]);
}

void AnalysisAreas::Add(const Rect& rect, int sensitivity) {
    // List leaves out free slots, so a rectangle still held by one of them does not block a new
    // area.
    if (std::ranges::any_of(List(), [&](const Shown& area) { return Overlap(area.rect, rect); })) return;
    const auto slot = std::ranges::find(m_set.slots, kFree, &AnalysisAreaSet::Slot::id);
    if (slot != m_set.slots.end()) Set(slot - m_set.slots.begin(), sensitivity, rect);
}

void AnalysisAreas::Cut(const Rect& rect) {
    for (size_t i = 0; i < m_inPreview.size(); ++i) {
        if (Overlap(m_inPreview[i], rect)) Set(i, kFree, {});
    }
}

std::vector<BuiltInAreas::Shown> AnalysisAreas::List() const {
    std::vector<Shown> shown;
    for (size_t i = 0; i < m_inPreview.size(); ++i) {
        if (const int id = m_set.slots[i].id; id != kFree) shown.push_back({m_inPreview[i], id});
    }
    return shown;
}

// Also frees a slot, when given kFree. Without a host space there is nothing to scale to, and the
// preview rectangle is stored as it is.
void AnalysisAreas::Set(size_t slot, int id, const Rect& inPreview) {
    const Size space = m_set.space;
    m_set.slots[slot] = {id, space.IsEmpty() ? inPreview : RescaledToNearest(inPreview, m_preview, space)};
    m_set.standIns = false;
    m_inPreview[slot] = inPreview;
}

// The areas come over unscaled, preview rectangles included, while m_preview stays. This fits only
// if both cameras use the same preview size.
void RestAreas::CopyFrom(const RestAreas& other) {
    if (other.m_standIns) return;
    m_areas = other.m_areas;
    m_standIns = false;
}

void RestAreas::Add(const Rect& rect, int sensitivity) {
    if (std::ranges::any_of(m_areas, [&](const LapiMotionArea& area) { return IsHitBy(area, rect); })) return;
    const auto area = std::ranges::find_if_not(m_areas, IsInUse);
    if (area == m_areas.end()) return;

    area->level = sensitivity;
    area->enabled = true;
    area->preview = rect;
    // The camera's coordinates run to kLapiExtent on both axes, whatever the preview's size: an
    // edge at half the preview's width lands at half of kLapiExtent.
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
        if (IsInUse(area)) shown.push_back({area.preview, area.level});
    }
    return shown;
}

}  // namespace lumora
