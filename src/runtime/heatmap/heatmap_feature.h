#pragma once

#include <atomic>
#include <optional>

#include "base/cameras.h"
#include "lumora/heatmap.h"
#include "platform/thread_timer.h"
#include "platform/worker_pool.h"
#include "runtime/exports.h"
#include "runtime/heatmap/heatmap_locations.h"

namespace lumora {

/// The heat maps of all cameras.
struct HeatmapFeature {
    struct OpenHeatmap {
        explicit OpenHeatmap(int camera) : heatmap(camera) {}

        CQmMotionHeatmap heatmap;
        /// The local hour that was last reported, or that had just ended when reporting began.
        std::optional<int> lastHour;
    };

    HeatmapFeature() { StartHourTimer(); }

    /// Does nothing if the timer runs already.
    void StartHourTimer();

    HeatmapLocations locations;

    /// For every engine, also those of dialogs and hosts. It must outlive the heat maps below.
    WorkerPool workers;

    /// Empty while the camera is closed. Guarded by g_csHeatmap.
    PerHeatmapCamera<std::optional<OpenHeatmap>> m_pHeatmap;

    /// On at start-up whatever is stored; only an answer changes it.
    CameraFlags<kHeatmapCameraCount> m_bHeatmapApply{true};
    CameraFlags<kHeatmapCameraCount> m_bHeatmapCamera;

    std::atomic<HeatmapCallback> m_pfnHeatmapCallback = nullptr;
    ThreadTimer m_hourTimer;
};

}  // namespace lumora
