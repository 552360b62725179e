/*
 * Times the heatmap engine on whole frames, then its drawing steps alone, and last weighs the heap
 * of an engine that has been fed. The registered lambda runs these in turn, with the clip's frames
 * as input for the engine and a made-up grid for the canvas.
 */
#include <opencv2/core.hpp>

#include "../tests/portable/workers.h"
#include "engines/heatmap/heatmap_engine.h"
#include "peers.h"

namespace lumora::bench {
namespace {

/// Its workers' jobs run on the caller's thread, and so are timed with it.
std::shared_ptr<CHeatmapEngine> MakeEngine() {
    return std::make_shared<CHeatmapEngine>(kDefaultSensitivity, HeatmapOptions{.blurRadius = 1},
                                            test::MakeWorker<test::InlineWorker>);
}

void MeasureCanvas() {
    constexpr Size kSize{1920, 1080};
    HeatGrid grid(kGridSize);
    // The values run from 100 to 499, so no cell is without heat: cell 11 gets 100 + 407 % 400 =
    // 107.
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = 100 + i * 37 % 400;
    const HeatAreas areas;
    const HeatField field(grid.data(), kSize);
    HeatCanvas canvas(kSize, PixelFormat::Yuy2);
    Measure({"render pass, 1920 x 1080, heat everywhere",
             [&](int) { canvas.Render(field, HeatStyle().OverlayColors(field.Hottest(areas)), areas); }});

    cv::Mat frame(kSize.height, kSize.width, CV_8UC2, cv::Scalar(100, 128));
    // The peer blends into `frame` again and again, so its other input has to be a copy.
    const cv::Mat heat = frame.clone();
    Measure({"overlay, 1920 x 1080, heat everywhere",
             [&](int) {
                 canvas.OverlayOnFrame({frame.data, kSize});
             },
             "addWeighted", [&](int) { cv::addWeighted(heat, 0.375, frame, 0.625, 0, frame); }, 1});
}

const Benchmark kHeatmap("heatmap", [] {
    const auto engine = MakeEngine();
    Measure({"analysed frame: step, dwell pass and fold",
             [&](int run) {
                 engine->MotionHeatmap({Video().Frame(run), kStandardSize}, 100 * (run + 1));
             },
             "MOG2 chain", BackgroundModelChain(Video()), 0.4});
    MeasureCanvas();

    // Made before the measurement, so that the clip's own frames do not count as the engine's
    // heap.
    Clip large = Video().Resized({1280, 720}, 2);
    const auto fedEngine = [&] {
        const auto fed = MakeEngine();
        fed->MotionHeatmap({large.Frame(0), large.FrameSize()}, 100);
        return fed;
    };
    MeasureMemory("one camera at 1280 x 720", fedEngine, 8);
});

}  // namespace
}  // namespace lumora::bench
