/*
 * Feeds synthetic frames to the scene change engine on an invented clock and compares its answers,
 * written as one character per frame. An engine first learns a picture that has edges and then
 * reports a different one once it has lasted for the delay. The table runs one engine per case
 * through learning, change, recovery and a second, shorter change.
 */
#include <gtest/gtest.h>

#include "engines/scene_change_engine.h"
#include "formats/region_data.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

TestFrame Sharp(Point offset = {}) {
    return TestFrame().Chequer(40, offset);
}

/// One character per frame, a second apart: '-' not analysed, '.' steady, '#' changed.
std::string Watch(CSceneChangeEngine& engine, Tick& now, TestFrame frame, int frames) {
    // The result plus one picks the character, so results run from -1 to 2. No expectation
    // contains '?', so a result of 1 fails its case.
    std::string results;
    while (frames--) results += "-.?#"[int(engine.SceneChangeDetection(frame.data(), now += 1000)) + 1];
    return results;
}

TEST(SceneChange, ReportsWhatLastsLongerThanTheDelay) {
    const SceneChangeSettings focus{.focus = true, .delayMs = 3000}, view{.view = true, .delayMs = 3000};
    const SceneChangeSettings veto{true, true, true, 3, 3000};
    // Soft keeps the squares in place with less contrast, turned shifts them by half a square both
    // ways, and covered is one even grey.
    const TestFrame soft = TestFrame().Chequer(40, {}, 70, 160), turned = Sharp({20, 20}), covered;
    const TestFrame leftCovered = Sharp().Paint({0, 0, 140, 240});
    const RectList left = {{0, 0, 150, 240}};
    // Watches 60 x 40 pixels alone: 600 at the engine's working size, few but enough to judge by.
    const RectList window = {{0, 0, 320, 100}, {0, 140, 320, 240}, {0, 100, 100, 140}, {160, 100, 320, 140}};
    const struct {
        const char* what;
        SceneChangeSettings settings;
        TestFrame frame;
        const char* results;
        RectList skip = {};
        // Mirroring moves the left skip area to the right side, so the covered left part counts
        // again.
        bool mirrored = false;
        TestFrame learned = Sharp();
    } cases[] = {
        {"defocused", focus, soft, "..###"},
        {"turned", view, turned, "...##"},
        {"turned, but only focus is watched", focus, turned, "....."},
        {"shaken by a pixel", view, Sharp({2, 2}), "....."},
        {"nothing is watched", {.delayMs = 3000}, covered, "....."},
        {"the light goes out", veto, covered, "....."},
        {"turned in good light", veto, turned, "...##"},
        {"partly covered", view, leftCovered, "...##"},
        {"partly covered, least sensitive", {false, true, false, 1, 3000}, leftCovered, "....."},
        {"covered in the skip area", view, leftCovered, ".....", left},
        {"the skip area is mirrored", view, leftCovered, "...##", left, true},
        {"a small window is enough", focus, covered, "..###", window, false, TestFrame().Chequer(4)},
    };
    for (const auto& [what, settings, frame, results, skip, mirrored, learned] : cases) {
        CSceneChangeEngine engine(settings, skip, mirrored);
        // The clock passes zero between the first two changed frames, at -500 and 500.
        Tick now = -5500;
        EXPECT_EQ(Watch(engine, now, covered, 2), "--") << "a picture without edges is not learned";
        EXPECT_EQ(Watch(engine, now, learned, 2), "-.") << what;
        EXPECT_EQ(Watch(engine, now, frame, 5), results) << what;
        // One learned frame ends the alarm and restarts the delay, so the two changed frames after
        // it stay unreported.
        EXPECT_EQ(Watch(engine, now, learned, 1), ".") << what;
        EXPECT_EQ(Watch(engine, now, frame, 2), "..") << what;
    }
}

TEST(SceneChange, TheAlarmIntervalCountsFromTheEndOfLearning) {
    CSceneChangeEngine engine({.focus = true, .delayMs = 3000, .intervalMs = 6000}, {}, false);
    Tick now = 0;
    Watch(engine, now, Sharp(), 1);
    // Learning ends at 1000 and the frames run from 2000 to 14000. The delay gives the alarm at
    // 4000, and intervals counted from 1000 give those at 7000 and 13000.
    EXPECT_EQ(Watch(engine, now, TestFrame(), 13), "..#..#.....#.");
    // So soon after the last frame the answer has to come without reading the picture, hence the
    // null pointer.
    EXPECT_EQ(engine.SceneChangeDetection(nullptr, now + 499), CSceneChangeEngine::Result::NotAnalysed);
}

}  // namespace
}  // namespace lumora::test
