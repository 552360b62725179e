#pragma once

#include <span>

#include "base/ticks.h"
#include "engines/image/image.h"

namespace lumora {

struct SceneChangeSettings {
    bool focus = false;
    bool view = false;
    /// Ignore changes towards a picture with few edges.
    bool lightChange = false;
    int sensitivity = 3;
    uint32_t delayMs = 5000;
    /// The least time between alarms; 0 for none.
    uint32_t intervalMs = 0;
};

/// Watches one camera for a loss of focus or a change of view, by comparing edges with a learned picture.
/// Used by one thread at a time; allocates only when it is built.
class CSceneChangeEngine {
public:
    enum class Result { NotAnalysed = -1, Steady = 0, Changed = 2 };

    /// `skipArea` is in the standard frame, and `mirrored` if it was drawn right to left.
    CSceneChangeEngine(const SceneChangeSettings& settings, std::span<const Rect> skipArea, bool mirrored);

    /// Takes a 320 x 240 YUY2 frame, and analyses at most two a second.
    Result SceneChangeDetection(uint8_t* frame, Tick now);

    /// Whether the last analysed frame is one to show with an alarm.
    bool WantsSnapshot() const { return m_wantsSnapshot; }

private:
    struct Counts {
        int compared = 0;
        int changed = 0;
        int longChanged = 0;
        int strong = 0;
    };

    void ComputeEdges(uint8_t* frame);
    int CountEdgesAbove(int16_t level) const;
    bool HasEdgeContent() const;
    void Learn();
    Counts Compare(uint32_t elapsedMs);
    bool Decide(uint32_t elapsedMs);

    const SceneChangeSettings m_settings;
    /// 1 where pixels count, 0 in the skip area.
    Image<int16_t> m_watched;
    Plane m_grey;
    Image<int16_t> m_edges;
    Image<int16_t> m_reference;
    /// How long each pixel has differed from the reference.
    Image<int32_t> m_changedMs;

    bool m_learning = true;
    bool m_hasAlarmed = false;
    bool m_wantsSnapshot = false;
    int m_focusThreshold = 0;
    int m_viewThreshold = 0;
    uint32_t m_unfocusedMs = 0;
    Tick m_analysed = 0;
    Tick m_lastAlarm = 0;
};

}  // namespace lumora
