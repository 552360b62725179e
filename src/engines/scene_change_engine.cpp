#include "engines/scene_change_engine.h"

#include "engines/image/grey.h"

namespace lumora {
namespace {

constexpr Size kWorking{160, 120};
constexpr int kMargin = 3;
constexpr uint32_t kIntervalMs = 500;
constexpr int32_t kMaxChangedMs = 1'800'000;

constexpr int16_t kEdgeLevel = 100;
constexpr int16_t kStrongEdgeLevel = 200;
constexpr int kMinEdgeCount = 400;
constexpr int kMinComparedPixels = kWorking.width * kWorking.height / 64;

/// The share of the learned edges that must change, or below which the strong ones must fall.
struct Factors {
    float view;
    float focus;
};

Factors FactorsOf(int sensitivity) {
    constexpr Factors kBySensitivity[] = {{0.3f, 0.1f}, {0.5f, 0.03f}, {0.4f, 0.06f},
                                          {0.3f, 0.1f}, {0.2f, 0.15f}, {0.1f, 0.2f}};
    return unsigned(sensitivity) < std::size(kBySensitivity) ? kBySensitivity[sensitivity]
                                                             : Factors{0.3f, 0.01f};
}

// By value and in 16 bits throughout, which is what lets the loops below be vectorised.
inline int16_t Min(int16_t a, int16_t b) {
    return a < b ? a : b;
}

inline int16_t Abs(int16_t value) {
    const int16_t negated = -value;
    return value > negated ? value : negated;
}

}  // namespace

CSceneChangeEngine::CSceneChangeEngine(const SceneChangeSettings& settings, std::span<const Rect> skipArea,
                                       bool mirrored)
    : m_settings(settings),
      m_watched(kWorking),
      m_grey(kWorking),
      m_edges(kWorking),
      m_reference(kWorking),
      m_changedMs(kWorking) {
    // One column wider than the frame, which is where the first column is mirrored to.
    Plane skipped({kStandardSize.width + 1, kStandardSize.height});
    for (const Rect& rect : skipArea) skipped.Fill(rect, 1);
    for (int y = 0; y < kWorking.height; ++y) {
        for (int x = 0; x < kWorking.width; ++x)
            m_watched.Row(y)[x] = !skipped.Row(2 * y)[2 * (mirrored ? kWorking.width - x : x)];
    }
}

CSceneChangeEngine::Result CSceneChangeEngine::SceneChangeDetection(uint8_t* frame, Tick now) {
    const uint32_t elapsedMs = TicksBetween(now, m_analysed);
    if (elapsedMs < kIntervalMs) return Result::NotAnalysed;
    m_analysed = now;
    ComputeEdges(frame);

    if (m_learning) {
        Learn();
        m_lastAlarm = now;
        return Result::NotAnalysed;
    }
    if (!Decide(elapsedMs)) return Result::Steady;

    // The first alarm passes at once and leaves the interval counting from the end of learning.
    if (m_hasAlarmed) {
        if (TicksBetween(now, m_lastAlarm) < m_settings.intervalMs) return Result::Steady;
        m_lastAlarm = now;
    }
    m_hasAlarmed = true;
    return Result::Changed;
}

/// The Sobel magnitude; the outermost ring stays 0.
void CSceneChangeEngine::ComputeEdges(uint8_t* frame) {
    ReduceToGrey({frame, kStandardSize}, m_grey);
    for (int y = 1; y < kWorking.height - 1; ++y) {
        const uint8_t* above = m_grey.Row(y - 1);
        const uint8_t* row = m_grey.Row(y);
        const uint8_t* below = m_grey.Row(y + 1);
        int16_t* edges = m_edges.Row(y);
#pragma omp simd
        for (int x = 1; x < kWorking.width - 1; ++x) {
            const int16_t falling = above[x - 1] - below[x + 1];
            const int16_t rising = below[x - 1] - above[x + 1];
            const int16_t across = 2 * (row[x - 1] - row[x + 1]) + falling + rising;
            const int16_t down = 2 * (above[x] - below[x]) + falling - rising;
            edges[x] = int16_t(Abs(across) + Abs(down)) >> 1;
        }
    }
}

int CSceneChangeEngine::CountEdgesAbove(int16_t level) const {
    const int16_t* edges = m_edges.data();
    const int16_t* watched = m_watched.data();
    int16_t count = 0;
#pragma omp simd reduction(+ : count)
    for (int i = 0; i < kWorking.width * kWorking.height; ++i) count += (edges[i] > level) & watched[i];
    return count;
}

bool CSceneChangeEngine::HasEdgeContent() const {
    return CountEdgesAbove(kEdgeLevel) > kMinEdgeCount;
}

void CSceneChangeEngine::Learn() {
    const Factors factors = FactorsOf(m_settings.sensitivity);
    m_focusThreshold = std::max(int(CountEdgesAbove(kStrongEdgeLevel) * factors.focus), 10);
    m_viewThreshold = std::max(int(CountEdgesAbove(kEdgeLevel) * factors.view), 30);
    m_reference = m_edges;
    m_learning = !HasEdgeContent();
}

/// A pixel has changed if no edge within one pixel of it is like the learned one, which forgives a shaking
/// camera.
CSceneChangeEngine::Counts CSceneChangeEngine::Compare(uint32_t elapsedMs) {
    const int32_t step = std::min<uint32_t>(elapsedMs, kMaxChangedMs);
    const int32_t delay = m_settings.delayMs;
    int compared = 0, changed = 0, longChanged = 0, strong = 0;

    for (int y = kMargin; y < kWorking.height - kMargin; ++y) {
        const int16_t* above = m_edges.Row(y - 1);
        const int16_t* row = m_edges.Row(y);
        const int16_t* below = m_edges.Row(y + 1);
        const int16_t* reference = m_reference.Row(y);
        const int16_t* watched = m_watched.Row(y);
        int32_t* changedMs = m_changedMs.Row(y);
#pragma omp simd reduction(+ : compared, changed, longChanged, strong)
        for (int x = kMargin; x < kWorking.width - kMargin; ++x) {
            const int16_t learned = reference[x];
            const auto nearest = [learned](const int16_t* three) {
                return Min(Min(Abs(three[-1] - learned), Abs(three[0] - learned)), Abs(three[1] - learned));
            };
            const int16_t differs =
                (Min(Min(nearest(above + x), nearest(row + x)), nearest(below + x)) > kEdgeLevel) &
                watched[x];
            const int32_t sum = changedMs[x] + step;
            const int32_t time = (sum < kMaxChangedMs ? sum : kMaxChangedMs) & -differs;
            changedMs[x] = time;
            compared += watched[x];
            changed += differs;
            longChanged += time > delay;
            strong += (row[x] > kStrongEdgeLevel) & watched[x];
        }
    }
    return {compared, changed, longChanged, strong};
}

bool CSceneChangeEngine::Decide(uint32_t elapsedMs) {
    const Counts counts = Compare(elapsedMs);
    const bool focus = m_settings.focus && counts.compared > kMinComparedPixels;
    const bool view = m_settings.view && counts.compared > kMinComparedPixels;
    m_wantsSnapshot =
        (focus && counts.strong < m_focusThreshold / 4) || (view && counts.changed < m_viewThreshold / 4);

    const bool unfocused = focus && counts.strong < m_focusThreshold;
    m_unfocusedMs = unfocused ? std::min(m_unfocusedMs + elapsedMs, m_settings.delayMs) : 0;

    const bool changed =
        (unfocused && m_unfocusedMs == m_settings.delayMs) || (view && counts.longChanged > m_viewThreshold);
    return changed && (!m_settings.lightChange || HasEdgeContent());
}

}  // namespace lumora
