#include <gmock/gmock.h>

#include "engines/motion/motion_engine.h"
#include "engines/motion/motion_engine_ext.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

/// An engine that has settled on an empty scene, with a clock about to wrap.
struct Camera {
    explicit Camera(const MotionSetup& setup = {}, bool model = false, Size frameSize = kStandardSize)
        : engine(setup), size(frameSize) {
        engine.SetBGModel(model);
        engine.SetRect2Save(true);
        Settle();
    }

    void Settle() {
        for (int i = 0; i < 21; ++i) EXPECT_FALSE(Show({}));
    }

    bool Feed(TestFrame& frame, uint32_t afterMs) {
        return engine.MotionDetection(frame.data(), frame.size, true, true, now += afterMs);
    }

    bool Show(const Rect& object, uint32_t afterMs = 500) {
        return Feed(TestFrame(size).Paint(object), afterMs);
    }

    CMotionEngine engine;
    Size size;
    Tick now = -11'111;
};

Rect Object(int width, int height, int left = 40) {
    return {left, 40, left + width, 40 + height};
}

TEST(Motion, JudgesABlobByItsExtent) {
    const MotionOptions limited{.limits = {50, 160, 3, 3}};
    const struct {
        const char* what;
        MotionSetup setup;
        Rect object;
        bool motion;
    } cases[] = {
        {"one extent above the table", {}, Object(9, 2), true},
        {"on the table's value", {}, Object(8, 8), false},
        {"a single row has no box", {}, Object(90, 1), false},
        {"blur gives it one", {{.blurRadius = 1}}, Object(90, 1), true},
        {"low sensitivity", {.sensitivity = -3}, Object(56, 56), false},
        {"high sensitivity", {.sensitivity = 12}, Object(4, 2), true},
        {"MinPixel comes first", {.constants = {20, 30}}, Object(20, 20), false},
        {"PixelDiff", {.constants = {120, 2}}, Object(20, 20), false},
        {"reduced", {.reduced = true}, Object(12, 4), true},
        {"reduced, too small", {.reduced = true}, Object(10, 10), false},
        {"within the limits", {limited}, Object(5, 5), true},
        {"on the upper limit", {limited}, Object(51, 5), false},
        {"limits are halved", {limited, true}, Object(52, 10), false},
        {"the smallest size too", {{.limits = {50, 160, 10, 10}}, true}, Object(14, 14), true},
    };
    for (const auto& [what, setup, object, motion] : cases)
        EXPECT_EQ(Camera(setup).Show(object), motion) << what;
}

TEST(Motion, WhatStaysIsMotionUntilTheReferenceIsRenewedEachSecond) {
    Camera camera;
    camera.Show({}, 1001);
    std::string results;
    for (int i = 0; i < 8; ++i) results += camera.Show(Object(20, 20), 200) ? '#' : '.';
    EXPECT_EQ(results, "######..");
}

TEST(Motion, AreasExcludeAndSetTheSensitivity) {
    Camera camera;
    camera.engine.DelMotionArea({0, 0, 639, 479}, {640, 480});
    camera.engine.AddMotionArea({0, 0, 200, INT_MAX}, {640, 480}, 9);
    camera.engine.AddMotionArea({100, INT_MIN, 200, 240}, kStandardSize, 0);
    camera.engine.AddMotionArea({0, 0, 320, 240}, {0, 0}, 9);
    for (const auto& [object, motion] :
         {std::pair{Object(5, 5), true}, {Object(40, 40, 120), false}, {Object(99, 99, 221), false}}) {
        camera.engine.ResetDetection();
        camera.Settle();
        EXPECT_EQ(camera.Show(object), motion) << object.left;
    }
}

TEST(Motion, KeepsAtMost300RectanglesInFrameCoordinates) {
    Camera camera({.sensitivity = 9}, false, {704, 480});
    ASSERT_TRUE(camera.Show({100, 60, 140, 100}));
    EXPECT_THAT(std::vector(camera.engine.GetRect().begin(), camera.engine.GetRect().end()),
                ElementsAre(Rect{101, 60, 138, 98}));

    TestFrame crowd(camera.size);
    for (int i = 0; i < 400; ++i)
        crowd.Paint({i % 20 * 20 + 200, i / 20 * 20, i % 20 * 20 + 210, i / 20 * 20 + 10});
    camera.Feed(crowd, 200);
    EXPECT_EQ(camera.engine.GetRect().size(), 300u);
}

TEST(Motion, ThrottledCallsRepeatTheResultAndRedrawButLeaveOtherSizesAlone) {
    Camera camera;
    camera.engine.SetDrawRect(true);
    ASSERT_TRUE(camera.Show({41, 40, 61, 60}));

    TestFrame empty;
    EXPECT_TRUE(camera.Feed(empty, 100));
    EXPECT_THAT((std::array{empty.Luma(40, 40), empty.Luma(61, 59), empty.Luma(50, 50), empty.Luma(62, 59)}),
                ElementsAre(0x4C, 0x4C, 100, 100));

    camera.engine.SetBGModel(true);
    camera.Show({});
    TestFrame tiny({2, 2});
    camera.Feed(tiny, 10);
    EXPECT_EQ(tiny.bytes, TestFrame({2, 2}).bytes);
}

TEST(Motion, DrawingStaysInsideAnyFrame) {
    for (const Size size : {Size{1, 1}, {3, 3}, {1, 300}, {321, 7}}) {
        Camera camera({}, false, size);
        camera.engine.SetDrawRect(true);
        EXPECT_TRUE(camera.Show(RectOf(size)));
    }
}

TEST(Motion, TheMinimumDurationCountsFromTheFirstCallThatSeesMotion) {
    Camera camera({{.minDurSec = 3}});
    int calls = 0;
    while (!camera.Show(Object(20, 20, 10 + calls * 10), 200) && calls < 25) ++calls;
    EXPECT_EQ(calls, 17);
    EXPECT_FALSE(camera.engine.GetRect().empty());
}

TEST(Motion, TheBackgroundModelVotesAndAbsorbsAChangeThatStays) {
    Camera camera({}, true);
    std::string results;
    for (int i = 0; i < 26; ++i) results += camera.Show(Object(20, 20)) ? '#' : '.';
    EXPECT_EQ(results, "..#####################...");

    Camera narrow({}, true);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(narrow.Show(Object(40, 3)));
}

TEST(Motion, EverySetterMakesTheBackgroundModelForgetWhatItAbsorbed) {
    void (*const setters[])(CMotionEngine&) = {
        [](CMotionEngine& engine) { engine.ChangeSetting({}); },
        [](CMotionEngine& engine) {
            engine.AddMotionArea({0, 0, 9, 9}, kStandardSize, 8);
        },
        [](CMotionEngine& engine) {
            engine.DelMotionArea({0, 0, 9, 9}, kStandardSize);
        },
        [](CMotionEngine& engine) { engine.ResetDetection(); },
    };
    Camera camera({.reduced = true}, true);
    for (const auto& setter : setters) {
        for (int i = 0; i < 40; ++i) camera.Show(Object(40, 40));
        setter(camera.engine);
        camera.Settle();
        for (int i = 0; i < 2; ++i) camera.Show(Object(40, 40));
        EXPECT_TRUE(camera.Show(Object(40, 40))) << &setter - setters;
    }
}

TEST(Motion, TheBackgroundModelLearnsFromTheFramesBetweenAnalysesToo) {
    for (const int blurRadius : {0, 2}) {
        Camera camera({{.blurRadius = blurRadius}}, true);
        camera.engine.ResetDetection();
        std::string results;
        // At 25 frames a second, of which every fifth is analysed, learning ends within the first second.
        for (int i = 0; i < 50; ++i) {
            TestFrame frame = TestFrame().Chequer(8);
            if (i >= 25) frame.Paint(Object(20, 20), 128);
            results += camera.Feed(frame, 40) ? '#' : '.';
        }
        EXPECT_EQ(results, ".......................................###########") << blurRadius;
    }
}

TEST(Motion, AnalysesAFrameOnceAnInterval) {
    for (const auto& [setup, intervalMs] : {std::pair{MotionSetup{}, 200}, {{.reduced = true}, 500}}) {
        Camera camera(setup);
        EXPECT_FALSE(camera.Show(Object(40, 40), intervalMs - 1)) << intervalMs;
        EXPECT_TRUE(camera.Show(Object(40, 40), 1)) << intervalMs;
    }
}

TEST(Motion, TheBackgroundModelLearnsANewFrameSizeBeforeItJudges) {
    Camera camera({}, true);
    camera.size = {640, 480};
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(camera.Show(Object(80, 80))) << i;
}

TEST(Motion, WeightsDecayAsPlainMultiplicationDoesDownToDenormals) {
    BackgroundModel::Weights fast = {1, 0.005f, 1e-30f, 0}, twin = fast;
    for (int i = 0; i < 25'000; ++i) {
        BackgroundModel::Decay(fast);
        for (float& weight : twin) weight *= 0.995f;
        ASSERT_EQ(fast, twin) << i;
    }
}

/// A background model of one pixel, learned on a steady value.
struct Pixel {
    explicit Pixel(uint8_t learned) {
        while (model.IsLearning()) model.Learn(Plane({1, 1}, learned));
    }

    /// Whether the last of the frames is foreground.
    bool Foreground(uint8_t value, int frames = 1) {
        Plane result({1, 1});
        while (frames--) model.Update(Plane({1, 1}, value), result);
        return result[0] == 1;
    }

    BackgroundModel model{{1, 1}};
};

TEST(Motion, AFifthValueReplacesTheWeakestMode) {
    Pixel pixel(0);
    EXPECT_FALSE(pixel.Foreground(50, 40));
    EXPECT_FALSE(pixel.Foreground(100, 25));
    EXPECT_FALSE(pixel.Foreground(150, 40));
    EXPECT_TRUE(pixel.Foreground(200));
    EXPECT_FALSE(pixel.Foreground(50));
    EXPECT_FALSE(pixel.Foreground(150));
    EXPECT_TRUE(pixel.Foreground(100));
}

TEST(Motion, AModeTakesInValuesWithinTwiceTheDeviation) {
    // A steady picture has the least deviation, 10, which a new mode starts with too.
    Pixel pixel(100);
    EXPECT_FALSE(pixel.Foreground(80));
    EXPECT_TRUE(pixel.Foreground(121));
    EXPECT_FALSE(pixel.Foreground(141, 30)) << "absorbed into the mode at 121";
    EXPECT_FALSE(pixel.Foreground(101));
    EXPECT_TRUE(pixel.Foreground(142));
}

/// A striped object, so that every pixel of it changes from one frame to the next.
TestFrame Walker(int left, int step, int height = 40) {
    return TestFrame().Paint({left, 100, left + 30, 100 + height}, step % 2 ? 220 : 170);
}

TEST(Motion, TrackingReportsOnlySteadyMovement) {
    const auto firstMotion = [](auto position, int sensitivity = kDefaultSensitivity) {
        Camera camera({.options = {.tracking = true}, .sensitivity = sensitivity});
        CMotionEngineExt ext(sensitivity, true, 0, true, {});
        for (int i = 0; i < 3; ++i)
            ext.MotionDetection(TestFrame().data(), kStandardSize, true, camera.now - 900 + i * 300);
        for (int step = 0; step < 40; ++step) {
            TestFrame frame = Walker(position(step), step);
            const bool motion = camera.Feed(frame, 100);
            EXPECT_EQ(ext.MotionDetection(frame.data(), frame.size, true, camera.now), motion);
            if (motion) return step;
        }
        return -1;
    };
    EXPECT_EQ(firstMotion([](int step) { return 200 - 4 * step; }), 14);
    EXPECT_EQ(firstMotion([](int step) { return 100 + step % 4 * 3; }), -1);
    EXPECT_EQ(firstMotion([](int step) { return 200 - 4 * step; }, 3), 14) << "narrower than 37, but higher";
}

TEST(Motion, ATrackSurvivesShortStopsButNeitherALongOneNorJumpsInSize) {
    const auto follow = [](std::string_view script) {
        Camera camera({{.tracking = true}});
        std::string results;
        TestFrame frame;
        for (int step = 0; const char move : script) {
            if (move != '.') {
                ++step;
                frame = Walker(4 * step, step, move == 'W' ? 130 : 10);
            }
            results += camera.Feed(frame, 100) ? '#' : '.';
        }
        return results;
    };
    // 'w' takes a step, 'W' takes one at a much greater height, and '.' stands still.
    EXPECT_EQ(follow("wwwwwwwwwwwwwwww.www.www.www......"), "..............################....");
    EXPECT_EQ(follow("wwWwwWwwWwwWwwWwwWwwWwwW"), "........................");
}

TEST(Motion, AConfirmedTrackStaysConfirmedWhenItMergesWithAnOlderOne) {
    Camera camera({{.tracking = true}});
    std::string results;
    // A walker reaches an object that flickers in one place, and whose track is older.
    for (int step = 0; step < 60; ++step) {
        TestFrame frame = Walker(250 - 4 * step, step);
        frame.Paint({40, 100, 70, 140}, step % 2 ? 170 : 220);
        results += camera.Feed(frame, 100) ? '#' : '.';
    }
    EXPECT_EQ(results, "..............##############################################");
}

TEST(Motion, TracksStopAt300AndKeepTheirBoxesThroughMerges) {
    MotionField field(kStandardSize, 9, 20);
    Tracker tracker(kStandardSize);
    std::mt19937 random(4);
    size_t most = 0;
    for (Tick now = 0; now < 1000; now += 100) {
        for (size_t i = 0; i < field.current.size(); ++i) field.current[i] = random() % 16 ? 0 : 200;
        tracker.Step(field, 2, now);
        most = std::max(most, tracker.Tracks().size());
        for (const MotionBlob& track : tracker.Tracks()) ASSERT_FALSE(track.box.IsEmpty());
    }
    EXPECT_THAT(most, testing::AllOf(testing::Gt(100u), testing::Le(300u)));
}

TEST(Motion, TheExtendedEngineKeepsItsTableAtTheReducedSize) {
    for (const auto& [width, motion] : {std::pair{16, false}, {18, true}}) {
        CMotionEngineExt engine(8, false, 0, false, {});
        Tick now = 0;
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(engine.MotionDetection(TestFrame().data(), kStandardSize, true, now += 200));
        EXPECT_EQ(engine.MotionDetection(TestFrame().Paint(Object(width, 8)).data(), kStandardSize, true,
                                         now += 200),
                  motion);
    }
}

TEST(Motion, TheExtendedEngineHeedsItsAreasAndItsBlur) {
    const auto sees = [](const Rect& object, int blurRadius) {
        CMotionEngineExt engine(8, false, blurRadius, true, {});
        engine.DelMotionArea({0, 0, 200, 480}, {640, 480});
        Tick now = 0;
        for (int i = 0; i < 2; ++i)
            engine.MotionDetection(TestFrame().data(), kStandardSize, true, now += 200);
        return engine.MotionDetection(TestFrame().Paint(object).data(), kStandardSize, true, now += 200);
    };
    EXPECT_FALSE(sees({0, 0, 100, 240}, 0));
    EXPECT_TRUE(sees(Object(20, 20, 100), 0));
    EXPECT_FALSE(sees(Object(90, 1, 150), 0));
    EXPECT_TRUE(sees(Object(90, 1, 150), 1));
}

}  // namespace
}  // namespace lumora::test
