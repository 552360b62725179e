/*
 * Plays up to 40 steps, picked by the input, against one heatmap engine. The steps share the
 * scene, the pixel format and the clock, so a change made by one carries over to the frames that
 * later ones feed. Nothing is compared here: a failure shows as a crash or a sanitizer's report.
 */
#include "engines/heatmap/heatmap_engine.h"
#include "fuzz/fuzz.h"
#include "portable/workers.h"

namespace lumora::test {

void Fuzz(Input& input) {
    // A braced list is evaluated from left to right, so the same input always gives the same
    // options. Function arguments have no such fixed order.
    const auto options = [&] { return HeatmapOptions{input.Int(), input.Int(), input.AnyLimits()}; };
    CHeatmapEngine engine{input.Int(), options(), MakeWorker<InlineWorker>};
    engine.GenerateHeatmapOnVideo(true);

    Scene scene(input.FrameSize());
    PixelFormat format = PixelFormat::Yuy2;
    Tick now = 0;
    const auto feed = [&](Tick pause) { engine.MotionHeatmap(scene.Frame(format), now += pause); };
    // Feeds 22 frames of an unchanged picture 100 ms apart, which moves the clock on by 2.2
    // seconds and takes nothing from the input.
    const auto learn = [&] {
        for (int count = 0; count < 22; ++count) feed(100);
    };
    const auto paintAndFeed = [&] {
        scene.Paint(input);
        feed(input.Pause());
    };
    const auto restyle = [&] {
        engine.SetProgressionMode(input.Flag() ? HeatScale::FullSpectral : HeatScale::SingleHue);
        engine.SetThresholdMode(input.Flag());
        engine.SetHeatmapThreshold(input.Int());
        engine.SetDwellSecond(input.Int());
    };
    const auto readOut = [&] {
        // The engine gets a bare pointer, so the buffer must have room for every cell of the grid.
        std::vector<uint16_t> increase(kGridCells);
        int dwellMs, threshold;
        engine.GetOutputStruct(dwellMs, threshold, increase.data());
        Scene picture(input.FrameSize());
        // The view points into the picture's own buffer, so the picture must outlive it. That
        // buffer has no spare byte, which lets the address sanitizer catch a write past the frame.
        const FrameView view = picture.Frame(PixelFormat::Bgr24);
        engine.GenerateHeatmap(view.pixels, view.size);
    };
    const auto blend = [&] {
        // Cell values may be negative or huge, beyond what counting alone would give.
        HeatGrid grid(kGridSize, input.Int());
        grid.Fill(input.AnyRect(), input.Int());
        Scene picture(input.FrameSize());
        engine.BlendOutputOnImage(picture.Frame(input.Flag() ? PixelFormat::Bgr24 : PixelFormat::Yuy2),
                                  grid.data());
    };

    // Painting is listed twice to give it two chances in 14. The scene and the format can change
    // between any two frames, so the engine must cope with a new frame size or layout in mid-run.
    input.Play(
        learn, paintAndFeed, paintAndFeed, [&] { feed(input.Pause()); }, restyle, readOut, blend,
        [&] { scene = Scene(input.FrameSize()); },
        [&] { format = input.Flag() ? PixelFormat::Grey : PixelFormat::Yuy2; },
        [&] { engine.ChangeSetting(options()); }, [&] { engine.ResetBackground(input.Flag(), now); },
        [&] { engine.StopHeatmapProcess(input.Flag(), now); },
        [&] { engine.AddHeatmapArea(input.AnyRect(), input.AnySize()); },
        [&] { engine.DelHeatmapArea(input.AnyRect(), input.AnySize()); });
}

}  // namespace lumora::test
