/*
 * Puts one engine behind a lock, so that settings and areas can change while another thread
 * delivers frames. Most calls use m_engine without testing it, so Rebuild must come first. Analyse
 * touches it only between Start and Stop, and Rebuild also ends a test.
 */
#include "dialogs/heatmap/heatmap_trial.h"

#include "base/saturate.h"

namespace lumora {

void HeatmapTrial::Rebuild(int camera) {
    // Built before the lock is taken, so frames do not wait for it.
    auto engine = std::make_unique<CQmMotionHeatmap>(camera);
    std::scoped_lock lock(m_lock);
    m_engine.swap(engine);  // The old one waits for its threads after the lock is released.
    m_camera = camera;
    m_testing = false;
}

void HeatmapTrial::Apply(const HeatmapDisplaySettings& settings) {
    std::scoped_lock lock(m_lock);
    m_engine->GenerateHeatmapOnVideo(settings.checkScreen, RECT{});
    m_engine->SetProgressionMode(settings.progression == HeatmapDisplaySettings::kFullSpectral);
    m_engine->SetThresholdMode(settings.autoThreshold);
    m_engine->SetHeatmapThreshold(settings.denominator);
    m_engine->SetDwellSecond(settings.dwellSecond);
}

void HeatmapTrial::AddAreas(std::span<const Rect> rects, Size preview, bool mirrored) {
    std::scoped_lock lock(m_lock);
    for (Rect area : rects) {
        // The engine gets unmirrored positions: at width 320, left 10 and right 50 become 270 and
        // 310.
        if (mirrored) area = Mirrored(area, preview.width);
        m_engine->AddHeatmapArea(area.left, area.top, area.right, area.bottom, preview.width, preview.height);
    }
}

void HeatmapTrial::ClearAreas() {
    std::scoped_lock lock(m_lock);
    m_engine->ClearHeatmapArea();
}

void HeatmapTrial::Start() {
    std::scoped_lock lock(m_lock);
    m_testing = true;
}

void HeatmapTrial::Stop() {
    std::scoped_lock lock(m_lock);
    // Both steps share one lock, so no frame adds heat after the reset.
    m_testing = false;
    m_engine->ResetHeatmap();
}

void HeatmapTrial::Analyse(int camera, uint8_t* yuy2) {
    std::scoped_lock lock(m_lock);
    if (!m_testing || camera != m_camera) return;
    m_engine->MotionHeatmap(yuy2, kStandardSize.width, kStandardSize.height, true);
}

}  // namespace lumora
