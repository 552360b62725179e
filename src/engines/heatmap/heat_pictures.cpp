/*
 * Colours heat into pictures whose memory belongs to the caller. One function paints raw counts
 * onto a picture of another size by nearest sampling; the other stretches a grid over a frame and
 * blends it in place. Both work out colours for a whole line at a time and reuse them for the
 * picture rows that share it.
 */
#include "engines/heatmap/heat_pictures.h"

#include <cstring>

#include "engines/heatmap/heat_blend.h"

namespace lumora {

int PaintCounts(const Image<int>& counts, const HeatAreas& areas, const CHeatColor& colors, uint8_t* rgb,
                Size size) {
    std::vector<int> columns(size.width);
    for (int x = 0; x < size.width; ++x) columns[x] = NearestSample(x, size.width, counts.Width());

    int hottest = 0;
    std::array<Rgb, kStandardSize.width> line;
    for (int row = 0, y = 0; row < counts.Height(); ++row) {
        for (int column = 0; column < counts.Width(); ++column) {
            const int count = areas.Contains(column, row) ? counts.Row(row)[column] : 0;
            hottest = std::max(hottest, count);
            line[column] = colors(count);
        }
        // `y` carries on from the last row of counts, so an enlarged picture copies one line
        // several times and a shrunken one passes over lines. With an empty size nothing is
        // written, yet the maximum is still found.
        for (; y < size.height && NearestSample(y, size.height, counts.Height()) == row; ++y) {
            for (const int column : columns) {
                std::memcpy(rgb, &line[column], sizeof(Rgb));
                rgb += sizeof(Rgb);
            }
        }
    }
    return hottest;
}

void BlendGrid(const int* grid, HeatScale scale, const FrameView& picture) {
    const auto [width, height] = picture.size;
    const HeatField field(grid, picture.size);
    const CHeatColor colors = HeatStyle{scale}.OverlayColors(*std::max_element(grid, grid + kGridCells));

    std::vector<Rgb> blocks((width + 1) / 2);
    std::vector<uint8_t> yuy2(2 * width);
    for (int y = 0; y < height; ++y) {
        const bool newBlocks = y % 2 == 0;
        if (newBlocks) field.ColorBlocks(y, colors, blocks);
        if (picture.format == PixelFormat::Bgr24) {
            BlendHeatBgr(blocks.data(), picture.Row(y), width);
        } else {
            if (newBlocks) RgbToYuy2(blocks.data(), yuy2.data(), width);
            BlendHeatYuy2(yuy2.data(), picture.Row(y), width);
        }
    }
}

}  // namespace lumora
