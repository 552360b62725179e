#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "engines/heatmap/heat_canvas.h"
#include "engines/worker.h"

namespace lumora {

/// Keeps the heat image up to date on a worker. The owner makes one call at a time; whatever changes the
/// areas or the canvas stops the worker first, so a pass needs no lock to use them.
class HeatRenderer {
public:
    explicit HeatRenderer(const WorkerFactory& makeWorker);

    const HeatAreas& Areas() const { return m_areas; }

    /// The areas, to be changed before the next call.
    HeatAreas& EditAreas();

    bool Suits(const FrameView& frame) const { return m_canvas && m_canvas->Suits(frame); }

    /// Starts a blank heat image for frames like this one.
    void Reshape(const FrameView& frame);
    void Clear();

    void RenderNow(const HeatGrid& grid, const HeatStyle& style);
    void RenderSoon(const HeatGrid& grid, const HeatStyle& style);
    void OverlayOnFrame(const FrameView& frame) const;

    /// The most heat seen in the areas lately, on which the automatic threshold rests.
    int RunningMaximum() const { return m_runningMaximum; }
    void RaiseRunningMaximum(int heat);

private:
    struct Order {
        HeatGrid grid;
        HeatStyle style;
    };

    void Stop();
    std::optional<Order> TakeOrder();
    void RunOrder();
    void Render(const HeatGrid& grid, const HeatStyle& style);

    HeatAreas m_areas;
    std::optional<HeatCanvas> m_canvas;
    std::atomic<int> m_runningMaximum = 0;

    std::mutex m_orderLock;
    std::optional<Order> m_order;

    /// Last, so that it stops before what it works on is destroyed.
    std::unique_ptr<Worker> m_worker;
};

}  // namespace lumora
