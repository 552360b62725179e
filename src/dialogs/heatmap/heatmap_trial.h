#pragma once

#include <memory>

#include "lumora/heatmap.h"
#include "platform/lock.h"
#include "runtime/heatmap/heatmap_settings.h"

namespace lumora {

/// The heat-map dialog's own engine, on which the user tries settings out. Any thread may use it, once
/// Rebuild has been called.
class HeatmapTrial {
public:
    /// Stops the test and replaces the engine with one built from the camera's files.
    void Rebuild(int camera);

    void Apply(const HeatmapDisplaySettings& settings);

    /// The rectangles lie in a preview of the given size.
    void AddAreas(std::span<const Rect> rects, Size preview, bool mirrored);
    void ClearAreas();

    void Start();

    /// Also forgets the heat gathered so far.
    void Stop();

    /// While a test runs, analyses a 320 x 240 frame of the engine's camera and blends the heat into it.
    void Analyse(int camera, uint8_t* yuy2);

private:
    CCriticalSection m_lock;
    std::unique_ptr<CQmMotionHeatmap> m_engine;
    int m_camera = 0;
    bool m_testing = false;
};

}  // namespace lumora
