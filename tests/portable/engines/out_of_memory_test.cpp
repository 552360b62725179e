// Each allocation fails in turn while an engine is built and run. The sanitizers find what that leaks or
// leaves dangling.
#include <gtest/gtest.h>

#include "engines/heatmap/heatmap_engine.h"
#include "engines/motion/motion_engine.h"
#include "engines/motion/motion_engine_ext.h"
#include "engines/scene_change_engine.h"
#include "portable/frames.h"
#include "portable/workers.h"

namespace {

constexpr int kUnlimited = -1;
thread_local int g_allocationsLeft = kUnlimited;

}  // namespace

// The linker routes operator new through here, which leaves the sanitizers' own in place.
extern "C" void* __real__Znwm(size_t bytes);
extern "C" void* __wrap__Znwm(size_t bytes) {
    if (g_allocationsLeft != kUnlimited && g_allocationsLeft-- == 0) throw std::bad_alloc();
    return __real__Znwm(bytes);
}

namespace lumora::test {
namespace {

class OutOfMemory : public testing::Test {
protected:
    /// Whichever allocation of `build` and `use` fails, an engine that exists afterwards is fit for use.
    void ExpectRecovery(auto build, auto use) {
        for (int granted = 0, ranShort = true; ranShort; ++granted) {
            decltype(build()) engine;
            g_allocationsLeft = granted;
            try {
                engine = build();
                use(*engine);
            } catch (const std::bad_alloc&) {
            }
            ranShort = std::exchange(g_allocationsLeft, kUnlimited) == kUnlimited;
            EXPECT_TRUE(ranShort || granted > 0) << "no allocation was seen";
            EXPECT_TRUE(engine ? use(*engine) : ranShort) << "after " << granted << " allocations";
        }
    }

    /// Whether `detect` reacts to a flickering object that crosses a picture which it has had time to learn.
    bool Notices(Tick interval, auto detect) {
        bool noticed = false;
        for (int step = -25; step < 18; ++step) {
            frame.bytes = background.bytes;
            if (step >= 0) frame.Paint({40 + 4 * step, 40, 200 + 4 * step, 200}, step % 2 ? 220 : 20);
            now += interval;
            noticed |= detect() && step >= 0;
        }
        return noticed;
    }

    TestFrame background, frame;
    Tick now = 0;
};

TEST_F(OutOfMemory, Motion) {
    for (const bool tracking : {false, true}) {
        ExpectRecovery([&] { return std::make_unique<CMotionEngine>(MotionSetup{{.tracking = tracking}}); },
                       [&](CMotionEngine& engine) {
                           engine.SetBGModel(!tracking);
                           engine.SetRect2Save(true);
                           return Notices(250, [&] {
                               return engine.MotionDetection(frame.data(), frame.size, true, true, now);
                           });
                       });
    }
}

TEST_F(OutOfMemory, ExtendedMotion) {
    ExpectRecovery([] { return std::make_unique<CMotionEngineExt>(8, true, 1, true, MotionConstants{}); },
                   [&](CMotionEngineExt& engine) {
                       return Notices(
                           250, [&] { return engine.MotionDetection(frame.data(), frame.size, true, now); });
                   });
}

TEST_F(OutOfMemory, VideoChange) {
    background.Chequer(20);
    const SceneChangeSettings settings{.focus = true, .view = true, .sensitivity = 5, .delayMs = 3000};
    ExpectRecovery([&] { return std::make_unique<CSceneChangeEngine>(settings, std::span<Rect>(), false); },
                   [&](CSceneChangeEngine& engine) {
                       return Notices(1000, [&] {
                           return engine.SceneChangeDetection(frame.data(), now) ==
                                  CSceneChangeEngine::Result::Changed;
                       });
                   });
}

TEST_F(OutOfMemory, Heatmap) {
    ExpectRecovery(
        [] { return std::make_unique<CHeatmapEngine>(8, HeatmapOptions{}, MakeWorker<InlineWorker>); },
        [&](CHeatmapEngine& engine) {
            engine.GenerateHeatmapOnVideo(true);
            engine.AddHeatmapArea({20, 20, 300, 220}, kStandardSize);
            return Notices(100, [&] { return engine.MotionHeatmap({frame.data(), frame.size}, now); });
        });
}

}  // namespace
}  // namespace lumora::test
