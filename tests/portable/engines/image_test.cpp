#include <gmock/gmock.h>

#include "engines/image/background_learner.h"
#include "engines/image/blobs.h"
#include "engines/image/grey.h"
#include "engines/image/kernels.h"
#include "engines/image/yuy2.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

TEST(Kernels, EqualTheirPlainTwinsOnOddUnalignedRows) {
    std::mt19937 random(1);
    for (size_t count = 0; count < 100; ++count) {
        SCOPED_TRACE(count);
        // Exactly as long as needed, after one byte of misalignment, so that the sanitizer sees any overrun.
        const auto input = [&](size_t bytes, unsigned limit = 256) {
            return RandomBytes(random, bytes + 1, limit);
        };
        const auto same = [&](auto fast, auto twin, size_t bytes, auto call) {
            Bytes out[2] = {Bytes(bytes + 1), Bytes(bytes + 1)};
            call(fast, out[0].data() + 1);
            call(twin, out[1].data() + 1);
            return out[0] == out[1];
        };
        const Bytes a = input(count), b = input(count), c = input(count), yuy2 = input(2 * count);
        const Bytes taps = input(count + 16 * 3), flags = input(count + 3 * 7 + 3, 2), sparse = [&] {
            Bytes bytes = input(count + 3 * 7 + 3, 6);
            for (uint8_t& byte : bytes) byte = byte == 0;
            return bytes;
        }();

        EXPECT_TRUE(same(ExtractLuma, plain::ExtractLuma, count,
                         [&](auto f, auto out) { f(yuy2.data() + 1, out, count); }));
        EXPECT_TRUE(same(Yuy2RowToRgb24, plain::Yuy2RowToRgb24, 3 * count,
                         [&](auto f, auto out) { f(yuy2.data() + 1, out, count); }));
        EXPECT_TRUE(same(And, plain::And, count,
                         [&](auto f, auto out) { f(a.data() + 1, b.data() + 1, out, count); }));
        EXPECT_TRUE(same(MarkDense, plain::MarkDense, count,
                         [&](auto f, auto out) { f(&sparse[1], 7, out, count); }));
        EXPECT_TRUE(same(MarkOutliers, plain::MarkOutliers, count + 1, [&](auto f, auto out) {
            out[count] = uint8_t(f(a.data() + 1, b.data() + 1, c.data() + 1, out, count));
        }));
        for (const int threshold : {-1, 0, 20, 200, 255, 300}) {
            EXPECT_TRUE(same(MarkDifferences, plain::MarkDifferences, count, [&](auto f, auto out) {
                f(a.data() + 1, b.data() + 1, threshold, out, count);
            }));
        }
        for (const int tapCount : {3, 7, 17}) {
            EXPECT_TRUE(same(AverageTaps, plain::AverageTaps, count,
                             [&](auto f, auto out) { f(&taps[1], 3, tapCount, out, count); }));
        }
        EXPECT_EQ(PackFlags(&flags[1], count % 33), plain::PackFlags(&flags[1], count % 33));
    }
}

TEST(Yuy2, ConvertsClampsAndFlips) {
    const uint8_t yuy2[] = {16, 128, 128, 128, 235, 0, 100, 255};
    Bytes rgb(12);
    Yuy2ToRgb24Flip(yuy2, rgb.data(), 2, 2);
    EXPECT_THAT(rgb, ElementsAre(43, 187, 255, 0, 52, 255, 16, 16, 16, 128, 128, 128));
}

Plane PlaneOf(Size size, const Bytes& bytes) {
    Plane plane(size);
    std::ranges::copy(bytes, plane.data());
    return plane;
}

TEST(Blur, AveragesAndRepeatsTheEdges) {
    Plane line = PlaneOf({7, 1}, {10, 10, 40, 10, 10, 10, 100}), scratch({7, 1});
    BoxBlur(line, 1, scratch);
    EXPECT_THAT(Bytes(line.begin(), line.end()), ElementsAre(20, 20, 20, 20, 10, 40, 40));

    std::mt19937 random(2);
    for (const int radius : {-1, 1, 2, 3, 8, 11, 500, INT_MAX}) {
        const Size size{37, 21};
        Plane fast = PlaneOf(size, RandomBytes(random, 37 * 21)), twin = fast, work(size);
        BoxBlur(fast, radius, work);
        plain::BoxBlur(twin, radius, work);
        EXPECT_TRUE(fast == twin) << radius;
    }
}

TEST(Grey, SamplesNearestPixelsAndTurnsRgbUpright) {
    Bytes bytes = {255, 255, 255, 10, 20, 50, 1, 2, 3, 4, 5, 6};
    Plane grey({2, 2});
    const auto reduce = [&](Size size, PixelFormat format) {
        ReduceToGrey({bytes.data(), size, format}, grey);
        return Bytes(grey.begin(), grey.end());
    };
    EXPECT_THAT(reduce({2, 2}, PixelFormat::Bgr24), ElementsAre(2, 5, 255, 25));
    EXPECT_THAT(reduce({3, 2}, PixelFormat::Yuy2), ElementsAre(255, 255, 1, 3));
    EXPECT_THAT(reduce({4, 3}, PixelFormat::Grey), ElementsAre(255, 255, 20, 1));
}

std::vector<Blob> BlobsOf(std::initializer_list<std::string_view> rows) {
    Plane mask({int(rows.begin()->size()), int(rows.size())});
    uint8_t* out = mask.data();
    for (const std::string_view row : rows)
        out = std::ranges::transform(row, out, [](char c) { return c == '#'; }).out;
    BlobFinder finder(mask.Dimensions());
    const auto blobs = finder.Find(mask);
    return {blobs.begin(), blobs.end()};
}

TEST(Blobs, JoinDiagonalsAndUShapesButNotTheLastColumn) {
    EXPECT_THAT(BlobsOf({".......", ".#...#.", ".#...#.", "..###..", "......#"}),
                ElementsAre(Blob{1, 1, 5, 3}));
    // The first column keeps its own label below the last pixel that merged it.
    EXPECT_THAT(BlobsOf({"..#.", "##..", "#...", "#..."}), ElementsAre(Blob{0, 0, 2, 1}, Blob{0, 2, 0, 3}));
}

TEST(Blobs, RunsGiveWhatPixelsGive) {
    std::mt19937 random(3);
    for (int round = 0; round < 3000; ++round) {
        const Size size = round < 10 ? kStandardSize : Size{int(2 + random() % 70), int(1 + random() % 20)};
        const unsigned density = 1 + random() % 9;
        Plane mask(size);
        for (size_t i = 0; i < mask.size(); ++i) mask[i] = random() % 10 < density;

        BlobFinder fast(size), twin(size);
        ASSERT_TRUE(std::ranges::equal(fast.Find(mask), twin.FindPlainly(mask))) << round;
    }
}

TEST(Blobs, GroupsBeyondTheLastLabelShareIt) {
    Plane mask(kStandardSize);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = i % 2 == 0 && i / 320 % 2 == 0;
    BlobFinder finder(kStandardSize);
    const auto blobs = finder.Find(mask);
    EXPECT_EQ(blobs.size(), 9'999u);
    EXPECT_EQ(std::ranges::count(blobs, 318, [](Blob blob) { return blob.Box().Width() + 2; }), 1);
}

TEST(BackgroundLearner, GivesTruncatedMeansAndDeviationsOfAtLeastTen) {
    BackgroundLearner learner({3, 1});
    for (int pass = 0; pass < 2; ++pass, learner.Restart()) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(learner.Learn(PlaneOf({3, 1}, {77, uint8_t(i % 2 * 255), uint8_t(i * 3)})), i == 19);
        }
        const auto at = [&](int i) {
            return std::pair<int, int>(learner.At(i).mean, learner.At(i).deviation);
        };
        EXPECT_THAT((std::array{at(0), at(1), at(2)}),
                    ElementsAre(std::pair(77, 10), std::pair(127, 127), std::pair(28, 17)));
    }
}

}  // namespace
}  // namespace lumora::test
