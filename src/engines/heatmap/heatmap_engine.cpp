/*
 * Takes camera frames, learns the view's background and collects heat where objects stay. A frame
 * that is neither paused nor skipped is matched to the canvas, reduced to a small blurred grey
 * picture and, while learning, fed to the learner. Once a background exists, frames at least 100
 * ms apart go to the dwell analyser, whose counts are folded into the grid. The grid feeds the
 * read-out and a render about once a second. The grey picture is taken before heat is blended into
 * the frame, which keeps the heat's colours out of the analysis.
 */
#include "engines/heatmap/heatmap_engine.h"

#include <utility>

#include "engines/heatmap/heat_pictures.h"
#include "engines/image/grey.h"

namespace lumora {
namespace {

constexpr uint32_t kIntervalMs = 100;
constexpr uint32_t kRenderIntervalMs = 1'000;
constexpr uint32_t kRelearnIntervalMs = 5'000;
constexpr uint32_t kSkipMs = 5'000;
constexpr uint32_t kSceneChangeMs = 10'000;

}  // namespace

CHeatmapEngine::CHeatmapEngine(int sensitivity, const HeatmapOptions& options,
                               const WorkerFactory& makeWorker)
    : m_minObjectSize(FullSizeTable()[LimitSensitivity(sensitivity)]),
      m_dwell(makeWorker),
      m_renderer(makeWorker) {
    ChangeSetting(options);
}

void CHeatmapEngine::ChangeSetting(const HeatmapOptions& options) {
    m_options = options;
    m_duration.SetSeconds(options.minDurSec);
    m_firstFrame = true;
}

bool CHeatmapEngine::MotionHeatmap(const FrameView& frame, Tick now) {
    if (!frame.IsValid()) return false;
    m_duration.Observe(m_dwell.SeesObject(), now);
    const bool result = TakeFrame(frame, now);
    RenderIfDue(now);
    return result;
}

bool CHeatmapEngine::Result() const {
    return m_duration.IsOn() ? m_duration.IsReached() : m_dwell.SeesObject();
}

bool CHeatmapEngine::TakeFrame(const FrameView& frame, Tick now) {
    if (m_paused) {
        // The frame is left as it is.
    } else if (m_skipStart) {
        SkipFrame(frame, now);
    } else if (TicksBetween(now, m_lastAnalysed) < kIntervalMs || m_dwell.SceneChange()) {
        // With frames 40 ms apart and an analysis at 1000, those at 1040 and 1080 come here and
        // the one at 1120 is analysed. During a scene change they all come here.
        PassFrame(frame, now);
    } else {
        return AnalyseFrame(frame, now);
    }
    return Result();
}

bool CHeatmapEngine::AnalyseFrame(const FrameView& frame, Tick now) {
    if (AdoptShape(frame)) {
        Overlay(frame);
        return false;
    }
    // ChangeSetting only raises this flag. The relearning it calls for begins here, with the first
    // frame that is blurred under the new options.
    if (std::exchange(m_firstFrame, false)) ForgetBackground();
    // An all-black frame leaves m_lastAnalysed untouched, so the next frame is tried at once and
    // the lost time counts towards its step.
    if (!Reduce(frame)) return Result();

    const int stepMs = Saturate(now - std::exchange(m_lastAnalysed, now));
    RefreshBackgroundIfDue(now);
    if (m_learner.IsLearning()) Learn();

    // Taken first: handing the image over clears it, and the worker answers only after this call.
    const bool result = m_backgroundReady && Result();
    if (m_backgroundReady) {
        m_dwell.Analyse(m_grey, {now, stepMs, m_setting.dwellMs, m_minObjectSize, m_options.limits});
        Fold();
    }
    Overlay(frame);
    return result;
}

/// A frame that is not analysed still serves to learn from.
void CHeatmapEngine::PassFrame(const FrameView& frame, Tick now) {
    // After more than ten seconds the new scene is accepted: forgetting the change lets frames
    // through to the analysis again, and the background is learned afresh.
    if (const auto since = m_dwell.SceneChange(); since && now - *since > kSceneChangeMs) {
        m_dwell.Stop();
        m_dwell.ForgetSceneChange();
        ForgetBackground();
    }
    AdoptShape(frame);
    // Before the overlay, or the heat's own colours would become part of the background.
    if (m_learner.IsLearning() && !m_firstFrame && Reduce(frame)) Learn();
    Overlay(frame);
}

void CHeatmapEngine::SkipFrame(const FrameView& frame, Tick now) {
    // The frame that ends the wait is itself still skipped. After a start at 10 000, a frame at 15
    // 000 keeps waiting; one at 15 040 clears the mark, and the next is taken.
    if (now - *m_skipStart > kSkipMs) m_skipStart.reset();
    Overlay(frame);
}

/// True if the size is new, which voids the background. A new format only needs a new heat image.
bool CHeatmapEngine::AdoptShape(const FrameView& frame) {
    if (m_renderer.Suits(frame)) return false;

    const bool resized = std::exchange(m_frameSize, frame.size) != frame.size;
    if (resized) {
        m_dwell.Stop();
        m_dwell.ForgetObject();
        m_duration.Revoke();
        ForgetBackground();
    }
    m_renderer.Reshape(frame);
    // A reshaped canvas is blank and the next scheduled render may be a second away, so the heat
    // known so far is drawn at once.
    if (m_setting.onVideo) m_renderer.RenderNow(m_grid, m_setting.style);
    return resized;
}

/// False for an all-black frame, which is no picture at all.
bool CHeatmapEngine::Reduce(const FrameView& frame) {
    ReduceToGrey(frame, m_grey);
    if (std::ranges::all_of(m_grey, [](uint8_t value) { return value == 0; })) return false;
    BoxBlur(m_grey, m_options.blurRadius, m_blurScratch);
    return true;
}

/// With a dwell time there is no refresh: it would absorb the very objects that are being timed.
void CHeatmapEngine::RefreshBackgroundIfDue(Tick now) {
    if (m_setting.dwellMs != 0 || TicksBetween(now, m_lastRelearn) <= kRelearnIntervalMs) return;
    if (!m_learner.IsLearning()) m_learner.Restart();
    m_lastRelearn = now;
}

void CHeatmapEngine::Learn() {
    // True once per round, on the 20th image. Frames between two analyses count as well, through
    // PassFrame.
    if (!m_learner.Learn(m_grey)) return;
    m_dwell.SetBackground(m_learner);
    m_backgroundReady = true;
}

void CHeatmapEngine::ForgetBackground() {
    m_backgroundReady = false;
    m_learner.Restart();
}

void CHeatmapEngine::Fold() {
    m_dwell.FoldCountsToGrid(m_grid);
    m_heatReady = true;
}

void CHeatmapEngine::Overlay(const FrameView& frame) const {
    if (m_setting.onVideo && m_heatReady) m_renderer.OverlayOnFrame(frame);
}

void CHeatmapEngine::RenderIfDue(Tick now) {
    if (!m_setting.onVideo || now - m_lastRender <= kRenderIntervalMs) return;
    m_lastRender = now;
    m_renderer.RenderSoon(m_grid, m_setting.style);
}

void CHeatmapEngine::AddHeatmapArea(const Rect& area, Size frame) {
    if (!frame.IsEmpty()) m_renderer.EditAreas().Add(area, frame);
}

void CHeatmapEngine::DelHeatmapArea(const Rect& area, Size frame) {
    if (!frame.IsEmpty()) m_renderer.EditAreas().Remove(ReachingEdges(area, frame), frame);
}

void CHeatmapEngine::ClearHeatmapArea() {
    m_renderer.EditAreas().Clear();
}

void CHeatmapEngine::ResetHeatmap() {
    m_dwell.Stop();
    m_dwell.ClearCounts();
    m_renderer.Clear();
    m_grid.Fill(0);
    // Zeroed together with the grid; otherwise the next increase would be a difference from heat
    // that is gone.
    m_lastReadOut.Fill(0);
    m_heatReady = false;
    ForgetBackground();
}

void CHeatmapEngine::ResetBackground(bool full, Tick now) {
    if (full) return ResetHeatmap();
    m_dwell.Stop();
    ForgetBackground();
    m_skipStart = now;
}

void CHeatmapEngine::StopHeatmapProcess(bool pause, Tick now) {
    // Repeating a pause changes nothing. The wait runs from the pause, not from the resumption:
    // paused at 10 000 and resumed at 12 000, frames are skipped until past 15 000.
    if (pause && !m_paused) {
        m_dwell.Stop();
        if (m_setting.dwellMs <= 0) ForgetBackground();
        m_skipStart = now;
    }
    m_paused = pause;
}

void CHeatmapEngine::GenerateHeatmap(uint8_t* rgb, Size size) {
    Fold();
    if (!rgb) return;

    // A picture without a usable size gets no pixels, but the maximum is still brought up to date.
    if (!FrameView{rgb, size}.IsValid()) size = {};
    // The colours rest on the maximum known before this painting, so a new peak found while
    // painting can only affect later pictures.
    const CHeatColor colors(m_setting.style.scale, m_setting.style.Maximum(m_renderer.RunningMaximum()));
    m_renderer.RaiseRunningMaximum(m_dwell.WithCounts([&](const Image<int>& counts) {
        return PaintCounts(counts, m_renderer.Areas(), colors, rgb, size);
    }));
}

void CHeatmapEngine::GetOutputStruct(int& dwellMs, int& threshold, uint16_t* increase) {
    int hottest = 0;
    for (int y = 0, i = 0; y < kGridSize.height; ++y) {
        for (int x = 0; x < kGridSize.width; ++x, ++i) {
            const bool counted = m_renderer.Areas().TouchesCell(x, y);
            if (counted) hottest = std::max(hottest, m_grid[i]);
            // A cell that stood at 180 when last read out and is at 300 now yields 120. Outside
            // the areas it yields 0, but the copy below still marks its heat as read.
            if (increase) increase[i] = counted ? uint16_t(m_grid[i] - m_lastReadOut[i]) : 0;
        }
    }
    if (increase) m_lastReadOut = m_grid;
    dwellMs = m_setting.dwellMs;
    threshold = m_setting.style.Maximum(hottest);
}

void CHeatmapEngine::BlendOutputOnImage(const FrameView& picture, const int* grid) const {
    if (picture.IsValid() && grid) BlendGrid(grid, m_setting.style.scale, picture);
}

}  // namespace lumora
