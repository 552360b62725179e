#include "engines/heatmap/heat_canvas.h"

#include "engines/heatmap/heat_blend.h"

namespace lumora {
namespace {

/// The two pixels of a YUY2 pair share their colour, so they must be blended alike.
void LevelPairs(Plane& outline, auto choose) {
    for (int y = 0; y < outline.Height(); ++y) {
        uint8_t* row = outline.Row(y);
        for (int x = 0; x + 1 < outline.Width(); x += 2) row[x] = row[x + 1] = choose(row[x], row[x + 1]);
    }
}

void MarkRing(Plane& outline, uint8_t ring) {
    const auto [width, height] = outline.Dimensions();
    const uint8_t outer = ring - 1;
    for (int y = 1; y < height - 1; ++y) {
        uint8_t* row = outline.Row(y);
        for (int x = 1; x < width - 1; ++x) {
            if (row[x] == kInside && (row[x - 1] == outer || row[x + 1] == outer || row[x - width] == outer ||
                                      row[x + width] == outer)) {
                row[x] = ring;
            }
        }
    }
}

}  // namespace

HeatCanvas::HeatCanvas(Size size, PixelFormat format)
    : m_format(format), m_outline(size), m_bytes({int(size.width * BytesPerPixel(format)), size.height}) {}

void HeatCanvas::TraceOutline(const HeatAreas& areas) {
    if (m_outlineReady || !areas.InUse()) return;

    const Size size = Dimensions();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            m_outline.Row(y)[x] = areas.ContainsPixel({x, y}, size) ? kInside : kOutside;
    }
    LevelPairs(m_outline, std::ranges::max);
    for (uint8_t ring = 1; ring < kInside; ++ring) {
        MarkRing(m_outline, ring);
        LevelPairs(m_outline, std::ranges::min);
    }

    std::scoped_lock lock(m_outputLock);
    m_outlineReady = true;
}

void HeatCanvas::ForgetOutline() {
    std::scoped_lock lock(m_outputLock);
    m_outlineReady = false;
}

void HeatCanvas::Render(const HeatField& field, const CHeatColor& colors, const HeatAreas& areas) {
    const auto [width, height] = Dimensions();
    const auto convert = m_format == PixelFormat::Yuy2 ? RgbToYuy2 : RgbToGrey;
    std::vector<Rgb> blocks((width + 1) / 2);
    std::vector<uint8_t> row(m_bytes.Width());
    for (int y = 0; y < height; ++y) {
        const bool newBlocks = y % 2 == 0;
        if (newBlocks) field.ColorBlocks(y, colors, blocks);
        if (newBlocks || areas.InUse()) convert(blocks.data(), row.data(), width);
        if (areas.InUse()) BlackenOutside(areas, y, row.data());

        std::scoped_lock lock(m_outputLock);
        std::ranges::copy(row, m_bytes.Row(y));
    }
}

/// Only the luma tells whether a pixel has heat. A YUY2 pair goes by its first pixel.
void HeatCanvas::BlackenOutside(const HeatAreas& areas, int y, uint8_t* row) const {
    const Size size = Dimensions();
    const size_t step = BytesPerPixel(m_format);
    const int pairMask = m_format == PixelFormat::Yuy2 ? ~1 : ~0;
    const uint8_t* outline = m_outlineReady ? m_outline.Row(y) : nullptr;
    for (int x = 0; x < size.width; ++x) {
        if (outline ? outline[x] == kOutside : !areas.ContainsPixel({x & pairMask, y}, size))
            row[x * step] = 0;
    }
}

void HeatCanvas::Clear() {
    std::scoped_lock lock(m_outputLock);
    m_bytes.Fill(0);
}

void HeatCanvas::OverlayOnFrame(const FrameView& frame) const {
    if (!Suits(frame)) return;
    const size_t pixels = m_outline.size();
    std::scoped_lock lock(m_outputLock);
    if (m_format == PixelFormat::Grey) {
        BlendHeatGrey(m_bytes.data(), frame.pixels, pixels);
    } else if (m_outlineReady) {
        BlendHeatYuy2(m_bytes.data(), m_outline.data(), frame.pixels, pixels);
    } else {
        BlendHeatYuy2(m_bytes.data(), frame.pixels, pixels);
    }
}

}  // namespace lumora
