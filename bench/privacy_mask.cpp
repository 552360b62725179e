/*
 * Times the painting of a mask over a whole frame against a memset of the same buffer, once for
 * each of two pixel formats.
 */
#include <cstring>

#include "bench.h"
#include "engines/mask_painter.h"

namespace lumora::bench {
namespace {

void MeasureWholeFrame(const std::string& formatName, PixelFormat format, int bytesPerPixel) {
    constexpr Size kFullHd{1920, 1080};
    // The rectangle is given in the standard size, which is passed along with it, while the canvas
    // is Full HD.
    static constexpr Rect kEverything[] = {RectOf(kStandardSize)};
    Bytes frame(kFullHd.width * kFullHd.height * bytesPerPixel);
    const FrameView canvas{frame.data(), kFullHd, format};
    Measure({"masking all of 1920 x 1080, " + formatName,
             [&](int) { PaintMask(canvas, MaskSet::Recoverable, kEverything, kStandardSize, false); },
             "memset", [&](int run) { std::memset(frame.data(), run, frame.size()); }, 2});
}

const Benchmark kMask("mask", [] {
    MeasureWholeFrame("YUY2", PixelFormat::Yuy2, 2);
    MeasureWholeFrame("24-bit", PixelFormat::Bgr24, 3);
});

}  // namespace
}  // namespace lumora::bench
