#pragma once

#include "engines/heatmap/dwell_analyser.h"
#include "engines/heatmap/heat_renderer.h"
#include "engines/heatmap/heatmap_options.h"

namespace lumora {

/// Measures where objects stay in one camera's view, and shows it.
///
/// The owner makes one call at a time. The caller's thread reduces frames and learns the background; one
/// worker finds objects and counts heat, another renders the heat image. Only frames wake them.
class CHeatmapEngine {
public:
    struct Setting {
        int dwellMs = 0;
        HeatStyle style;
        bool onVideo = false;
    };

    CHeatmapEngine(int sensitivity, const HeatmapOptions& options, const WorkerFactory& makeWorker);

    /// Takes a YUY2 or grey frame and may blend heat into it. Tells whether an object is in view.
    bool MotionHeatmap(const FrameView& frame, Tick now);

    void ChangeSetting(const HeatmapOptions& options);
    void SetDwellSecond(int seconds) { m_setting.dwellMs = Saturate(int64_t{seconds} * 1000); }
    void SetProgressionMode(HeatScale scale) { m_setting.style.scale = scale; }
    void SetHeatmapThreshold(int threshold) { m_setting.style.threshold = threshold; }
    void SetThresholdMode(bool automatic) { m_setting.style.automatic = automatic; }
    void GenerateHeatmapOnVideo(bool on) { m_setting.onVideo = on; }
    Setting GetHeatmapSetting() const { return m_setting; }

    void AddHeatmapArea(const Rect& area, Size frame);
    void DelHeatmapArea(const Rect& area, Size frame);
    void ClearHeatmapArea();

    void ResetHeatmap();
    void ResetBackground(bool full, Tick now);
    void StopHeatmapProcess(bool pause, Tick now);

    /// Brings the grid up to date and paints the counts into `rgb`, unless that is null.
    void GenerateHeatmap(uint8_t* rgb, Size size);

    /// `increase` is null, or gets kGridCells values; those are not handed out again.
    void GetOutputStruct(int& dwellMs, int& threshold, uint16_t* increase);

    void BlendOutputOnImage(const FrameView& picture, const int* grid) const;

private:
    bool Result() const;

    /// These two return the frame's result.
    bool TakeFrame(const FrameView& frame, Tick now);
    bool AnalyseFrame(const FrameView& frame, Tick now);
    void PassFrame(const FrameView& frame, Tick now);
    void SkipFrame(const FrameView& frame, Tick now);

    bool AdoptShape(const FrameView& frame);
    bool Reduce(const FrameView& frame);
    void RefreshBackgroundIfDue(Tick now);
    void Learn();
    void ForgetBackground();
    void Fold();
    void Overlay(const FrameView& frame) const;
    void RenderIfDue(Tick now);

    const int m_minObjectSize;
    HeatmapOptions m_options;
    Setting m_setting;
    MinimumDuration m_duration;

    Size m_frameSize;
    bool m_firstFrame = true;
    bool m_paused = false;
    std::optional<Tick> m_skipStart;
    Tick m_lastAnalysed = 0;
    Tick m_lastRelearn = 0;
    Tick m_lastRender = 0;

    Plane m_grey{kStandardSize};
    Plane m_blurScratch{kStandardSize};
    BackgroundLearner m_learner{kStandardSize};
    bool m_backgroundReady = false;

    HeatGrid m_grid{kGridSize};
    HeatGrid m_lastReadOut{kGridSize};
    bool m_heatReady = false;

    DwellAnalyser m_dwell;
    HeatRenderer m_renderer;
};

}  // namespace lumora
