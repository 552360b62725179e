/*
 * Shrinks a frame to a grey picture by picking one source pixel for each target pixel, and blurs
 * grey pictures with a box filter, first along the rows into a scratch plane, then along the
 * columns back into the image. Small radii go through kernels that add up every tap, others
 * through running sums. Either way the edges are filled with the nearest result further in.
 */
#include "engines/image/grey.h"

#include <array>
#include <cstring>

#include "base/saturate.h"
#include "engines/image/kernels.h"

namespace lumora {
namespace {

/// Beyond this, running sums beat adding up every tap.
constexpr int kMaxVectorRadius = 8;

void RepeatEdges(uint8_t* line, size_t step, int length, int radius) {
    for (int i = 0; i < radius; ++i) line[i * step] = line[radius * step];
    for (int i = length - radius; i < length; ++i) line[i * step] = line[(length - radius - 1) * step];
}

void BlurLine(const uint8_t* in, uint8_t* out, size_t step, int length, int radius) {
    radius = std::min(radius, length - 1);
    const uint32_t weight = BlurWeight(2 * radius + 1);
    uint32_t sum = 0;
    for (int i = 0; i < radius; ++i) sum += in[i * step];
    for (int i = 0; i < length; ++i) {
        // Slides the window on by one: with radius 1, the step to i = 2 drops in[0] and adds
        // in[3]. Near the ends the sum lacks taps, and RepeatEdges overwrites those results.
        if (i > radius) sum -= in[(i - radius - 1) * step];
        if (i + radius < length) sum += in[(i + radius) * step];
        out[i * step] = static_cast<uint8_t>(sum * weight >> 16);
    }
    RepeatEdges(out, step, length, radius);
}

}  // namespace

void ReduceToGrey(const FrameView& frame, Plane& grey) {
    const auto [width, height] = grey.Dimensions();
    std::array<uint32_t, kStandardSize.width> offsets;
    for (int x = 0; x < width; ++x)
        offsets[x] = Rescale(x, frame.size.width, width) * BytesPerPixel(frame.format);

    for (int y = 0; y < height; ++y) {
        const uint8_t* source = frame.Row(Rescale(y, frame.size.height, height));
        if (frame.format == PixelFormat::Bgr24) {
            // Only this format has its rows written in reverse order.
            uint8_t* row = grey.Row(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const uint8_t* pixel = source + offsets[x];
                // Green counts twice: 40, 100 and 60 give 300 >> 2 = 75.
                row[x] = (pixel[0] + 2 * pixel[1] + pixel[2]) >> 2;
            }
        } else if (frame.format == PixelFormat::Yuy2 && frame.size.width == width) {
            ExtractLuma(source, grey.Row(y), width);
        } else {
            // In YUY2 the first of a pixel's two bytes is its luma, so the offset leads straight
            // to it.
            uint8_t* row = grey.Row(y);
#pragma GCC unroll 8
            for (int x = 0; x < width; ++x) row[x] = source[offsets[x]];
        }
    }
}

void plain::BoxBlur(Plane& image, int radius, Plane& scratch) {
    if (radius <= 0) return;
    const auto [width, height] = image.Dimensions();
    for (int y = 0; y < height; ++y) BlurLine(image.Row(y), scratch.Row(y), 1, width, radius);
    for (int x = 0; x < width; ++x) BlurLine(scratch.data() + x, image.data() + x, width, height, radius);
}

void BoxBlur(Plane& image, int radius, Plane& scratch) {
    const auto [width, height] = image.Dimensions();
    if (radius <= 0 || radius > kMaxVectorRadius || 2 * radius >= std::min(width, height)) {
        return plain::BoxBlur(image, radius, scratch);
    }

    // The image is blurred as one long row: what spills from one row into the next lands on the edges.
    const int taps = 2 * radius + 1;
    // Written `radius` further on, so that each average lands on the middle one of its taps.
    AverageTaps(image.data(), 1, taps, scratch.data() + radius, image.size() - 2 * radius);
    for (int y = 0; y < height; ++y) RepeatEdges(scratch.Row(y), 1, width, radius);

    // Here the taps lie a row apart. With radius 2, row 2 averages rows 0 to 4, and the loop below
    // copies it to rows 0 and 1.
    AverageTaps(scratch.data(), width, taps, image.Row(radius), size_t(height - 2 * radius) * width);
    for (int y = 0; y < radius; ++y) {
        std::memcpy(image.Row(y), image.Row(radius), width);
        std::memcpy(image.Row(height - 1 - y), image.Row(height - 1 - radius), width);
    }
}

}  // namespace lumora
