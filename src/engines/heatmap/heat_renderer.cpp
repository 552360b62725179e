/*
 * Draws heat grids on a canvas and blends that canvas into frames. RenderSoon leaves a copy of the
 * grid and style as an order and wakes the worker, which takes the order and renders it; RenderNow
 * draws on the caller's thread. Calls that alter the areas or the canvas go through Stop first,
 * which also drops a waiting order.
 */
#include "engines/heatmap/heat_renderer.h"

#include <utility>

namespace lumora {

HeatRenderer::HeatRenderer(const WorkerFactory& makeWorker) : m_worker(makeWorker([this] { RunOrder(); })) {}

HeatAreas& HeatRenderer::EditAreas() {
    Stop();
    if (m_canvas) m_canvas->ForgetOutline();
    m_runningMaximum = 0;
    return m_areas;
}

void HeatRenderer::Reshape(const FrameView& frame) {
    Stop();
    m_canvas.emplace(frame.size, frame.format);
}

void HeatRenderer::Clear() {
    Stop();
    if (m_canvas) m_canvas->Clear();
    m_runningMaximum = 0;
}

void HeatRenderer::RenderNow(const HeatGrid& grid, const HeatStyle& style) {
    Stop();
    if (m_canvas) Render(grid, style);
}

void HeatRenderer::RenderSoon(const HeatGrid& grid, const HeatStyle& style) {
    if (!m_canvas) return;
    {
        std::scoped_lock lock(m_orderLock);
        // Replaces an order not yet taken, so a slow worker goes straight to the newest grid.
        m_order = Order{grid, style};
    }
    m_worker->Wake();
}

void HeatRenderer::OverlayOnFrame(const FrameView& frame) const {
    if (m_canvas) m_canvas->OverlayOnFrame(frame);
}

void HeatRenderer::RaiseRunningMaximum(int heat) {
    // A failed exchange reloads `seen`. If the worker stores 80 while 50 is being raised to 70,
    // the loop ends and 80 stays.
    int seen = m_runningMaximum;
    while (seen < heat && !m_runningMaximum.compare_exchange_weak(seen, heat)) continue;
}

void HeatRenderer::Stop() {
    m_worker->Stop();
    TakeOrder();
}

std::optional<HeatRenderer::Order> HeatRenderer::TakeOrder() {
    std::scoped_lock lock(m_orderLock);
    return std::exchange(m_order, std::nullopt);
}

void HeatRenderer::RunOrder() {
    const auto order = TakeOrder();
    if (!order) return;
    m_canvas->TraceOutline(m_areas);
    Render(order->grid, order->style);
}

void HeatRenderer::Render(const HeatGrid& grid, const HeatStyle& style) {
    const HeatField field(grid.data(), m_canvas->Dimensions());
    const int hottest = field.Hottest(m_areas);
    m_runningMaximum = hottest;
    m_canvas->Render(field, style.OverlayColors(hottest), m_areas);
}

}  // namespace lumora
