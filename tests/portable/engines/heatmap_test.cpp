/*
 * Tests the heatmap engine frame by frame, then its colour scale, interpolation, counting and
 * blending on their own. The fixture's Feed passes a frame, moves a simulated clock on by 100 ms
 * and only then runs the queued work, which makes each result arrive one call late. Most tests
 * therefore Learn an empty background first, feed an object, and look at the returned flag, the
 * heat read out or the frame as drawn over. The last test swaps the queued workers for real
 * threads.
 */
#include <gmock/gmock.h>

#include "engines/heatmap/heat_blend.h"
#include "engines/heatmap/heat_counts.h"
#include "engines/heatmap/heatmap_engine.h"
#include "portable/frames.h"
#include "portable/workers.h"

namespace lumora::test {
namespace {

constexpr Rect kObject{100, 100, 140, 140};
// The grid has 160 x 120 cells, so on a 320 x 240 picture a cell covers 2 x 2 pixels. Cell (60,
// 60) starts at pixel (120, 120), the middle of kObject.
constexpr int kObjectCell = 60 * kGridSize.width + 60;

class HeatmapTest : public testing::Test {
protected:
    /// At ten frames a second every frame is analysed, and its result is that of the frame before.
    bool Feed(const TestFrame& frame, int times = 1) {
        bool result = false;
        while (times--) {
            // The engine may draw its overlay into the frame, so it gets a copy. Afterwards shown
            // holds the picture as a viewer would see it.
            shown = frame;
            result = engine.MotionHeatmap({shown.data(), shown.size}, now += 100);
            workers.Run();
        }
        return result;
    }

    /// The first frame only tells the size.
    void Learn() { Feed(TestFrame(), 21); }

    struct Output {
        std::vector<uint16_t> increase = std::vector<uint16_t>(kGridCells);
        int dwellMs, threshold;
    };

    /// Each cell's increase since the last read-out.
    Output ReadOut() {
        Output output;
        engine.GetOutputStruct(output.dwellMs, output.threshold, output.increase.data());
        return output;
    }

    // Reading out empties every cell, not just the one returned, so a second call without new
    // frames gives 0.
    int Increase(int cell = kObjectCell) { return ReadOut().increase[cell]; }

    // Must be declared before the engine, which takes its factory on construction and is destroyed
    // first.
    LateWorkers workers;
    CHeatmapEngine engine{kDefaultSensitivity, {}, workers.Factory()};
    // Starts below zero, so the clock passes through 0 at the thirtieth frame.
    Tick now = -3'000;
    TestFrame shown;
    const TestFrame visited = TestFrame().Paint(kObject);
};

TEST_F(HeatmapTest, HeatGathersWhereAnObjectStaysAndIsReadOutOnce) {
    engine.SetDwellSecond(1);
    Learn();
    EXPECT_FALSE(Feed(TestFrame().Paint({10, 10, 18, 40}), 2)) << "an extent of 7 is too small";
    // Heat counts only once the stay exceeds the dwell time of 1,000 ms. The first eleven frames
    // span exactly that, so 16 frames give 5.
    EXPECT_TRUE(Feed(visited, 16));
    EXPECT_EQ(Increase(), 5);
    EXPECT_EQ(Increase(), 0);

    // The area ends at column 100, just where the object begins; its bottom lies far below the
    // picture.
    engine.AddHeatmapArea({0, 0, 100, 9999}, kStandardSize);
    Feed(visited);
    EXPECT_EQ(Increase(), 0) << "outside the areas";
}

TEST_F(HeatmapTest, TheAutomaticThresholdIsNineTenthsOfTheHottestCellButAtLeast50) {
    const auto hottestAndThreshold = [&] {
        const Output output = ReadOut();
        return std::pair<int, int>(std::ranges::max(output.increase), output.threshold);
    };
    engine.SetDwellSecond(1);
    Learn();
    EXPECT_EQ(hottestAndThreshold(), std::pair(0, 50));
    Feed(visited, 120);
    // 120 frames less the first eleven give 109, and nine tenths of that is 98.1.
    EXPECT_EQ(hottestAndThreshold(), std::pair(109, 98));
}

TEST_F(HeatmapTest, OnlyWithoutADwellTimeIsTheBackgroundRenewedEveryFiveSeconds) {
    engine.SetDwellSecond(1);
    Learn();
    EXPECT_TRUE(Feed(visited, 100));
    engine.SetDwellSecond(0);
    // 80 frames are 8 seconds, enough for a renewal to take the object into the background.
    EXPECT_FALSE(Feed(visited, 80));
}

TEST_F(HeatmapTest, AnObjectMustDifferByMoreThanTwoDeviations) {
    engine.SetDwellSecond(1);
    Learn();  // A still picture has the least deviation, which is 10.
    // The background has a luma of 100, so 120 and 80 differ by exactly two deviations of 10 and
    // are not seen. Two frames are fed because the first returns the result of the previous case.
    for (const auto& [luma, seen] : {std::pair{120, false}, {121, true}, {80, false}, {79, true}})
        EXPECT_EQ(Feed(TestFrame().Paint(kObject, luma), 2), seen) << luma;
}

TEST_F(HeatmapTest, AChangeOfViewPausesAnalysisAndIsThenLearned) {
    engine.SetDwellSecond(1);
    Learn();
    const TestFrame other(kStandardSize, 30), otherVisited = TestFrame(other).Paint(kObject);
    Feed(other);
    EXPECT_FALSE(Feed(otherVisited, 100));
    EXPECT_FALSE(Feed(other, 20));
    // The result lags by one frame: this call still reports the empty view, the next reports the
    // object, and the one after that the empty view again.
    EXPECT_FALSE(Feed(otherVisited));
    EXPECT_TRUE(Feed(other));
    EXPECT_FALSE(Feed(other));
}

TEST_F(HeatmapTest, APauseLastsAtLeastFiveSecondsAndKeepsTheBackgroundOfADwellTime) {
    engine.SetDwellSecond(1);
    Learn();
    engine.StopHeatmapProcess(true, now);
    EXPECT_FALSE(Feed(visited, 10));
    // Asking again must not restart the wait. It runs from the first request, so 10 + 41 frames
    // make 5,100 ms, and the object is seen soon after.
    engine.StopHeatmapProcess(true, now);
    engine.StopHeatmapProcess(false, now);
    EXPECT_FALSE(Feed(visited, 41)) << "the frame that ends the wait is ignored too";
    EXPECT_EQ(Increase(), 0);
    EXPECT_TRUE(Feed(visited, 2));

    engine.StopHeatmapProcess(true, now);
    engine.GenerateHeatmap(nullptr, {});
    // Called only to empty the heat gathered so far, so that the final 0 speaks for the pause
    // alone.
    Increase();
    Feed(visited, 80);
    engine.GenerateHeatmap(nullptr, {});
    EXPECT_EQ(Increase(), 0) << "a pause does not end by itself";
}

TEST_F(HeatmapTest, APauseWithoutADwellTimeLearnsTheViewAnew) {
    Learn();
    engine.StopHeatmapProcess(true, now);
    engine.StopHeatmapProcess(false, now);
    // 51 frames sit out the pause and 20 teach the background, now with the object in it. An empty
    // frame then differs from it and is reported.
    Feed(visited, 51 + 20);
    EXPECT_EQ(Increase(), 0);
    EXPECT_TRUE(Feed(TestFrame(), 2)) << "the object has become part of the background";
}

TEST_F(HeatmapTest, AnObjectIsReportedOnlyAfterAnUnbrokenMinimumDuration) {
    engine.ChangeSetting({.minDurSec = 3});
    engine.SetDwellSecond(1);
    Learn();
    EXPECT_FALSE(Feed(visited, 25));
    // A single empty frame breaks the stay. Without that, the 25 frames before and the 32 after
    // would add up to well over three seconds.
    Feed(TestFrame());
    // The clock starts at the frame after the first sighting, and must pass 3,000 ms.
    EXPECT_FALSE(Feed(visited, 32));
    EXPECT_TRUE(Feed(visited));
    EXPECT_FALSE(Feed(TestFrame(), 2));
}

TEST_F(HeatmapTest, TheOverlayFadesOutAtTheAreaAndSkipsFramesOfAnotherSize) {
    engine.GenerateHeatmapOnVideo(true);
    engine.SetDwellSecond(1);
    engine.SetThresholdMode(false);
    engine.SetHeatmapThreshold(1);
    engine.AddHeatmapArea({0, 0, 320, 120}, kStandardSize);
    Learn();
    Feed(visited, 30);
    // Red, of luma 76, over 220.
    std::vector<int> lumas;
    for (int y = 116; y <= 120; ++y) lumas.push_back(shown.Luma(120, y));
    // An even mix would give (220 + 76) / 2 = 148. Towards the area's edge the red takes only 55,
    // 36, 19 and 11 off the 220, and row 120, the first outside, is untouched.
    EXPECT_THAT(lumas, testing::ElementsAre(165, 184, 201, 209, 220));

    engine.ResetBackground(false, now);
    const TestFrame small({200, 200});
    Feed(small);
    EXPECT_EQ(shown.bytes, small.bytes);
}

TEST_F(HeatmapTest, AGreyFrameIsBlendedHalfAndHalf) {
    engine.GenerateHeatmapOnVideo(true);
    engine.SetDwellSecond(1);
    engine.SetThresholdMode(false);
    engine.SetHeatmapThreshold(1);
    Plane grey(kStandardSize);
    for (int i = 0; i < 51; ++i) {
        // Repainted each time because the engine blends into this very buffer; otherwise the
        // overlay would be fed back as picture.
        grey.Fill(100);
        if (i > 20) grey.Fill(kObject, 220);
        engine.MotionHeatmap({grey.data(), kStandardSize, PixelFormat::Grey}, now += 100);
        workers.Run();
    }
    EXPECT_EQ(grey.Row(120)[120], (220 + 63) / 2) << "red is a grey of 63";
    EXPECT_EQ(grey.Row(20)[20], 100);
}

TEST_F(HeatmapTest, AGridIsBlendedIntoPicturesOfEitherFormatInItsColours) {
    // Uniform heat above the automatic threshold is red.
    const HeatGrid grid(kGridSize, 1000);
    Bytes bgr(4 * 2 * 3, 100);
    engine.BlendOutputOnImage({bgr.data(), {4, 2}, PixelFormat::Bgr24}, grid.data());
    TestFrame yuy2({4, 2});
    engine.BlendOutputOnImage({yuy2.data(), yuy2.size}, grid.data());
    // The values are blue, green and red, then luma, U, luma and V. Red heat pulls blue and green
    // down and red up, and moves U below and V above the neutral 128.
    EXPECT_THAT(
        (std::array{bgr[0], bgr[1], bgr[2], yuy2.bytes[0], yuy2.bytes[1], yuy2.bytes[2], yuy2.bytes[3]}),
        testing::ElementsAre(62, 62, 156, 90, 113, 90, 170));
}

TEST_F(HeatmapTest, TheOverlayDoesNotBecomePartOfTheBackground) {
    engine.GenerateHeatmapOnVideo(true);
    engine.SetDwellSecond(1);
    engine.SetThresholdMode(false);
    engine.SetHeatmapThreshold(1);
    Learn();
    Feed(visited, 30);

    engine.ChangeSetting({});
    Feed(visited);
    // With the frame before, this makes the 20 frames that teach a background. The clock moves by
    // 1 ms only, so Feed cannot be used, and the picture is restored each round because the engine
    // draws on it.
    for (int i = 0; i < 19; ++i) {
        shown = visited;
        engine.MotionHeatmap({shown.data(), shown.size}, ++now);
    }
    ASSERT_NE(shown.bytes, visited.bytes);
    // Had the overlay been learned, the clean picture would now differ from the background and be
    // reported.
    EXPECT_FALSE(Feed(visited, 2));
    EXPECT_TRUE(Feed(TestFrame(), 2));
}

TEST(HeatColorTest, FollowsBothScales) {
    // With a threshold of 500 the colours turn at its quarters: 125, 250, 375 and 500. Zero stays
    // black, and values beyond the threshold keep the last colour.
    const std::pair<int, Rgb> spectrum[] = {{0, {}},
                                            {1, {0, 128, 255}},
                                            {125, {0, 255, 255}},
                                            {250, {0, 255, 0}},
                                            {375, {255, 255, 0}},
                                            {1000, {255, 0, 0}}};
    for (const auto& [value, color] : spectrum)
        EXPECT_EQ(CHeatColor(HeatScale::FullSpectral, 500)(value), color) << value;
    EXPECT_EQ(CHeatColor(HeatScale::SingleHue, 500)(1), (Rgb{255, 254, 254}));
    EXPECT_EQ(CHeatColor(HeatScale::SingleHue, 500)(900), (Rgb{255, 1, 1}));
}

TEST(HeatFieldTest, InterpolatesWithinCellsThatShareOutTheSparePixels) {
    // The spare column and row make the first cell 5 x 5 pixels; all others are 4 x 4.
    constexpr Size kPicture{641, 481};
    HeatGrid grid(kGridSize);
    grid.Row(0)[0] = 10;
    grid.Row(0)[1] = 113;
    grid.Row(1)[0] = 202;
    grid.Row(1)[1] = 250;
    grid.Row(119)[159] = 77;
    const HeatField field(grid.data(), kPicture);

    // On this scale every value has a colour of its own.
    const CHeatColor colors(HeatScale::SingleHue, 255);
    // {2, 0} lies two fifths into the first cell: 10 + 103 * 2/5 = 51. {6, 6} is a quarter into
    // the second cell both ways, with empty neighbours beyond: 250 * 3/4 * 3/4 = 141. {640, 480}
    // has no further neighbour and keeps 77.
    const std::pair<Point, int> cases[] = {
        {{0, 0}, 10},  {{2, 0}, 51},  {{0, 2}, 87}, {{2, 4}, 221},    {{4, 2}, 168},
        {{2, 2}, 119}, {{6, 6}, 141}, {{10, 6}, 0}, {{634, 478}, 19}, {{640, 480}, 77},
    };
    // One colour serves two pixels, so an odd width needs a last block for the single pixel: 321
    // for 641.
    std::vector<Rgb> blocks((kPicture.width + 1) / 2);
    for (const auto& [pixel, value] : cases) {
        field.ColorBlocks(pixel.y, colors, blocks);
        EXPECT_EQ(blocks[pixel.x / 2], colors(value)) << pixel.x << ", " << pixel.y;
    }
    EXPECT_EQ(field.Hottest({}), 250);
}

TEST(HeatCountsTest, BridgeShortGapsAndSaturate) {
    uint8_t before = 0;
    int time = 0, count = INT_MAX - 1;
    // After two uncovered passes the time is kept but negative, and a covered one resumes it: -10
    // becomes 20. A third uncovered pass in a row clears it.
    const std::pair<uint8_t, int> passes[] = {{1, 10}, {0, 10}, {0, -10}, {1, 20}, {0, 20}, {0, -20}, {0, 0}};
    for (const auto& [covered, expected] : passes) {
        CountDwell({&covered, &before, &time, &count}, 1, 10, 0);
        EXPECT_EQ(time, expected);
        before = covered;
    }
    // The count began one below INT_MAX, so adding such counts would wrap if the sum did not stop
    // there.
    const int counts[] = {count, count};
    FoldCounts(counts, counts, &count, 1);
    EXPECT_EQ(count, INT_MAX);
}

TEST(HeatBlendTest, VectorKernelsMatchTheirPlainTwins) {
    std::mt19937 random(1);
    // Every length from 1 to 99 is tried, so pixels left over after the last full vector are
    // covered too. Both sides blend twice in the same order, the second time over the first
    // result.
    for (size_t pixels = 1; pixels < 100; ++pixels) {
        const Bytes heat = RandomBytes(random, 2 * pixels, pixels % 2 ? 256 : 2);
        Bytes outline = RandomBytes(random, pixels, kInside + 1);
        std::fill_n(outline.begin(), pixels / 2, kInside);
        Bytes fast = RandomBytes(random, 2 * pixels), slow = fast;
        BlendHeatYuy2(heat.data(), fast.data(), pixels);
        BlendHeatYuy2(heat.data(), outline.data(), fast.data(), pixels);
        plain::BlendHeatYuy2(heat.data(), slow.data(), pixels);
        plain::BlendHeatYuy2(heat.data(), outline.data(), slow.data(), pixels);
        EXPECT_EQ(fast, slow) << pixels;
    }
}

// No result is compared; the test passes if nothing crashes or hangs. One engine goes through all
// sizes, so each change of size meets the state of the one before, and i == 35 changes the format
// in mid-stream.
TEST(HeatmapThreadsTest, EveryOperationRunsBesideBothWorkersAtAnySize) {
    CHeatmapEngine engine(kDefaultSensitivity, {}, MakeWorker<ThreadWorker>);
    engine.GenerateHeatmapOnVideo(true);
    std::vector<uint16_t> increase(kGridCells);
    const HeatGrid grid(kGridSize, INT_MAX);
    Tick now = 0;
    for (const Size size : {Size{320, 240}, {1, 1}, {161, 121}, {7, 300}}) {
        Bytes rgb(size.width * size.height * 3);
        for (int i = 0; i < 45; ++i) {
            TestFrame frame(size);
            if (i > 21) frame.Paint({0, 0, size.width / 2, size.height / 2});
            const auto format = i == 35 ? PixelFormat::Grey : PixelFormat::Yuy2;
            engine.MotionHeatmap({frame.data(), size, format}, now += 400);
            if (i < 20) continue;

            int dwellMs, threshold;
            engine.GetOutputStruct(dwellMs, threshold, increase.data());
            engine.SetHeatmapThreshold(i);
            // The area reaches past the picture on the left and up to INT_MAX on the right, so the
            // engine must cope with limits it cannot scale directly.
            if (i % 7 == 0) engine.AddHeatmapArea({-5, i, INT_MAX, 90}, size);
            if (i % 8 != 0) continue;
            engine.GenerateHeatmap(rgb.data(), size);
            engine.BlendOutputOnImage({rgb.data(), size, PixelFormat::Bgr24}, grid.data());
            engine.BlendOutputOnImage({frame.data(), size}, grid.data());
        }
        engine.ClearHeatmapArea();
        engine.ResetHeatmap();
    }
}

}  // namespace
}  // namespace lumora::test
