#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "base/bytes.h"
#include "engines/mask_painter.h"
#include "engines/mask_scaling.h"
#include "portable/printers.h"

namespace lumora {
namespace {

using enum PixelFormat;

constexpr uint8_t kUntouched = 0xEE;

TEST(MaskPainter, PaintsExactlyTheScaledAndClippedArea) {
    const struct {
        const char* what;
        Rect stored;
        Size frame;
        bool mirrored;
        Rect painted;
    } cases[] = {
        {"scaled", {10, 10, 21, 20}, {640, 480}, false, {20, 20, 42, 40}},
        {"odd edges", {3, 0, 15, 10}, {320, 240}, false, {2, 0, 14, 10}},
        {"mirrored", {0, 0, 100, 50}, {320, 240}, true, {220, 0, 320, 50}},
        {"beyond the corner", {400, 300, 500, 400}, {320, 240}, false, {318, 238, 320, 240}},
        {"before the corner", {-50, -50, -10, 10}, {320, 240}, false, {}},
        {"everything", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {322, 7}, true, {0, 0, 322, 7}},
        {"last pixel of an odd row", {0, 0, 999, 240}, {5, 3}, false, {0, 0, 5, 3}},
        {"half pair inside an odd row", {128, 0, 999, 240}, {5, 3}, true, {0, 0, 4, 3}},
        {"one pixel", {400, 300, 999, 999}, {1, 1}, false, {0, 0, 1, 1}},
    };
    const std::pair<PixelFormat, Bytes> pairs[] = {{Yuy2, {0x00, 0x71, 0x00, 0xBD}},
                                                   {Bgr24, {0x64, 0, 0, 0x64, 0, 0}}};
    for (const auto& [what, stored, frame, mirrored, painted] : cases) {
        for (const auto& [format, pair] : pairs) {
            const int depth = pair.size() / 2;
            Bytes pixels(frame.width * frame.height * depth, kUntouched);
            Bytes expected = pixels;
            for (int y = painted.top; y < painted.bottom; ++y) {
                for (int i = 0; i < painted.Width() * depth; ++i)
                    expected[(y * frame.width + painted.left) * depth + i] = pair[i % pair.size()];
            }
            PaintMask({pixels.data(), frame, format}, MaskSet::Recoverable, {&stored, 1}, kStandardSize,
                      mirrored);
            EXPECT_TRUE(pixels == expected) << what << ", " << depth << " bytes a pixel";
        }
    }
}

// The sanitizers are the judge.
TEST(MaskPainter, StaysInsideAnyFrame) {
    constexpr int kEdges[] = {INT_MIN, -3, 0, 1, 107, 239, 319, 320, 321, 5000, INT_MAX};
    std::mt19937 random;
    const auto edge = [&] { return kEdges[random() % std::size(kEdges)]; };
    for (int round = 0; round < 20'000; ++round) {
        const Size size{int(random() % 9) - 1, int(random() % 6) - 1};
        const auto format = round % 2 ? Yuy2 : Bgr24;
        Bytes pixels(size.IsEmpty() ? 1 : size.width * size.height * (format == Yuy2 ? 2 : 3));
        const Rect rect{edge(), edge(), edge(), edge()};
        PaintMask({pixels.data(), size, format}, MaskSet::Unrecoverable, {&rect, 1}, kStandardSize,
                  random() % 2);
    }
}

constexpr Rect kSample{0, 0, 180, 120};

TEST(MaskScaling, RereadListsGoByTheClassesOfBothSizes) {
    const struct {
        Size stored, frame;
        Point corner;
    } cases[] = {
        {{320, 240}, {640, 480}, {180, 120}}, {{640, 480}, {720, 480}, {202, 120}},
        {{320, 240}, {720, 576}, {202, 144}}, {{720, 480}, {360, 288}, {180, 144}},
        {{360, 240}, {320, 240}, {159, 120}}, {{720, 576}, {720, 240}, {180, 99}},
        {{360, 288}, {640, 480}, {159, 99}},  {{360, 288}, {640, 576}, {180, 120}},
        {{320, 240}, {720, 400}, {180, 120}}, {{640, 480}, {1280, 720}, {360, 180}},
    };
    for (const auto& [stored, frame, corner] : cases)
        EXPECT_EQ(RereadScale(stored, frame)(kSample), (Rect{0, 0, corner.x, corner.y}));
}

TEST(MaskScaling, HardwareKeepsHalvesOrIgnoresEachDimension) {
    EXPECT_EQ(HardwareScale(kStandardSize, {160, 120}, false)(kSample), (Rect{0, 0, 90, 60}));
    EXPECT_EQ(HardwareScale(kStandardSize, {720, 576}, false)(kSample), (Rect{0, 0, 202, 144}));
    EXPECT_EQ(HardwareScale(kStandardSize, {1920, 288}, false)(kSample), (Rect{0, 0, 180, 144}));
    EXPECT_EQ(HardwareScale(kStandardSize, {704, 480}, true)(kSample), (Rect{154, 0, 352, 120}));
    EXPECT_EQ(HardwareScale({360, 288}, {360, 288}, true)(kSample), (Rect{180, 0, 360, 120}));
}

}  // namespace
}  // namespace lumora
