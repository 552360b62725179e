/*
 * Times the motion engine in several set-ups against OpenCV chains on the same clip, then weighs a
 * newly made engine. Analysing builds and configures an engine and returns the work that feeds it,
 * so each row starts with an engine of its own.
 */
#include "engines/motion/motion_engine.h"
#include "peers.h"

namespace lumora::bench {
namespace {

/// Every call comes one interval after the last, so every frame is analysed.
Work Analysing(Clip& clip, const MotionOptions& options, bool model = false) {
    const auto engine = std::make_shared<CMotionEngine>(MotionSetup{options});
    engine->SetRect2Save(true);
    engine->SetBGModel(model);
    // The shared pointer keeps the engine alive in the copyable Work, but the clip is held by
    // reference and must outlive it.
    return [&clip, engine](int run) {
        // The time starts at 200 and grows by 200 a run, also when the clip plays backwards.
        engine->MotionDetection(clip.Frame(run), clip.FrameSize(), true, false, 200 * (run + 1));
    };
}

const Benchmark kMotion("motion", [] {
    const MotionOptions blurred{.blurRadius = 1};
    Measure({"differencing, blur radius 1", Analysing(Video(), blurred), "differencing chain",
             DifferencingChain(Video(), Blur::Radius1), 0.33});
    Measure({"differencing noise, no blur", Analysing(Noise(), {}), "the chain without blur",
             DifferencingChain(Noise(), Blur::None), 2});
    Measure({"background model", Analysing(Video(), blurred, true), "MOG2 chain",
             BackgroundModelChain(Video()), 0.5});
    Measure({"tracking", Analysing(Video(), {.tracking = true}), "differencing chain",
             DifferencingChain(Video(), Blur::Radius1), 1});

    Clip large = Video().Resized({1920, 1080}, 8);
    Measure({"differencing, blur radius 1, 1920 x 1080", Analysing(large, blurred)});
    MeasureMemory(
        "one camera without the background model",
        [] { return std::make_shared<CMotionEngine>(MotionSetup{}); }, 2.5);
});

}  // namespace
}  // namespace lumora::bench
