/*
 * Times the scene-change engine on the video against the differencing chain.
 */
#include <stdexcept>

#include "engines/scene_change_engine.h"
#include "peers.h"

namespace lumora::bench {
namespace {

const Benchmark kSceneChange("video-change", [] {
    CSceneChangeEngine engine({.focus = true, .view = true}, {}, false);
    const auto analyse = [&](int run) {
        const bool analysed = engine.SceneChangeDetection(Video().Frame(run), 500 * (run + 1)) !=
                              CSceneChangeEngine::Result::NotAnalysed;
        // Only run 0 may go without analysis. A later skipped frame would be cheap and flatter the
        // median, so it ends the program instead.
        if (run > 0 && !analysed) throw std::logic_error("the engine is still learning");
    };
    Measure({"one analysed frame", analyse, "differencing chain", DifferencingChain(Video(), Blur::Radius1),
             0.5});
});

}  // namespace
}  // namespace lumora::bench
