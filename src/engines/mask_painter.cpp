#include "engines/mask_painter.h"

#include <cstring>

#include "base/saturate.h"
#include "engines/mask_scaling.h"

namespace lumora {
namespace {

/// One colour, repeated to a length that is a whole number of pixel pairs and of vector registers.
struct Paint {
    std::array<uint8_t, 96> run{};

    constexpr Paint(std::initializer_list<uint8_t> pattern) {
        for (size_t i = 0; i < run.size(); ++i) run[i] = pattern.begin()[i % pattern.size()];
    }
};

/// For YUY2 and for 24 bits, by set.
constexpr Paint kPaints[2][2] = {
    {{0x00, 0x71, 0x00, 0xBD}, {0x00, 0x80, 0x00, 0x80}},
    {{0x64, 0x00, 0x00}, {0x00, 0x00, 0x00}},
};

/// Rounded down to even: YUY2 shares chroma between pixel pairs.
int PairStart(int x) {
    return std::max(x & ~1, 0);
}

/// A mask that begins beyond the frame still covers its last two rows or columns.
int ClipStart(int start, int length) {
    return std::max(start >= length ? length - 2 : start, 0);
}

Rect PaintedArea(Rect rect, Size frame, bool mirrored) {
    rect.left = PairStart(rect.left);
    rect.right = PairStart(rect.right);
    if (mirrored) rect = Mirrored(rect, frame.width);

    Rect area{ClipStart(rect.left, frame.width), ClipStart(rect.top, frame.height),
              std::clamp(rect.right, 0, frame.width), std::clamp(rect.bottom, 0, frame.height)};
    const bool endsInHalfPair = area.Width() % 2 == 1;
    if (endsInHalfPair && area.right < frame.width) ++area.right;
    return area;
}

void FillRow(uint8_t* row, size_t bytes, const Paint& paint) {
    const auto run = paint.run;  // A local copy cannot alias the row, and so stays in registers.
    for (; bytes >= run.size(); bytes -= run.size(), row += run.size())
        std::memcpy(row, run.data(), run.size());
    std::memcpy(row, paint.run.data(), bytes);
}

void Fill(const FrameView& canvas, const Rect& area, const Paint& paint) {
    const size_t pixelBytes = BytesPerPixel(canvas.format);
    for (int y = area.top; y < area.bottom; ++y)
        FillRow(canvas.Row(y) + area.left * pixelBytes, area.Width() * pixelBytes, paint);
}

}  // namespace

void PaintMask(const FrameView& canvas, MaskSet set, std::span<const Rect> rects, Size space, bool mirrored) {
    if (!canvas.IsValid()) return;
    const Paint& paint = kPaints[canvas.format == PixelFormat::Bgr24][size_t(set)];
    const MaskScale scale = MaskScale::Between(space, canvas.size);
    for (const Rect& rect : rects) {
        const Rect area = PaintedArea(scale(rect), canvas.size, mirrored);
        if (!area.IsEmpty()) Fill(canvas, area, paint);
    }
}

}  // namespace lumora
