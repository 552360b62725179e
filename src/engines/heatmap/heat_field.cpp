#include "engines/heatmap/heat_field.h"

namespace lumora {
namespace {

/// Spreads the pixels that do not divide evenly over the cells. In a small picture some cells get none.
void LayOutCells(int length, std::span<int> edges) {
    const int cells = int(edges.size()) - 1;
    const int spare = length % cells;
    for (int i = 0; i <= cells; ++i) edges[i] = i * (length / cells) + spare - (cells - i) * spare / cells;
}

int Rounded(double value) {
    return Truncate(value + 0.5);
}

int Between(double from, double to, int position, int length) {
    return Rounded(((length - position) * from + position * to) / length);
}

}  // namespace

HeatField::HeatField(const int* grid, Size picture) : m_grid(grid), m_picture(picture) {
    LayOutCells(picture.width, m_columnEdges);
    LayOutCells(picture.height, m_rowEdges);
}

inline HeatField::Cell HeatField::CellAt(int column, int row) const {
    const int* top = m_grid + row * kGridSize.width + column;
    const int* bottom = row + 1 < kGridSize.height ? top + kGridSize.width : top;
    const int right = column + 1 < kGridSize.width;
    const Rect pixels{m_columnEdges[column], m_rowEdges[row], m_columnEdges[column + 1], m_rowEdges[row + 1]};
    return {pixels, top[0], top[right], bottom[0], bottom[right]};
}

inline int HeatField::Cell::ValueAt(Point pixel) const {
    const int width = pixels.Width(), dx = pixel.x - pixels.left;
    const int height = pixels.Height(), dy = pixel.y - pixels.top;
    if (IsFlat()) return topLeft;
    if (dy == 0) return Between(topLeft, topRight, dx, width);
    if (dx == 0) return Between(topLeft, bottomLeft, dy, height);
    if (dy == height - 1) return Between(bottomLeft, bottomRight, dx, width);
    if (dx == width - 1) return Between(topRight, bottomRight, dy, height);

    const auto weight = [](int across, int down) -> double { return 1.0f / float(across * down); };
    const double a = weight(dx, dy), b = weight(width - dx, dy);
    const double c = weight(dx, height - dy), d = weight(width - dx, height - dy);
    return Rounded((topLeft * a + topRight * b + bottomLeft * c + bottomRight * d) / (a + b + c + d));
}

int HeatField::Hottest(const HeatAreas& areas) const {
    int hottest = 1;
    const auto search = [&](auto partOf) {
        for (int row = 0; row < kGridSize.height; ++row) {
            for (int column = 0; column < kGridSize.width; ++column) {
                const Cell cell = CellAt(column, row);
                if (cell.Ceiling() <= hottest) continue;
                const Rect part = Intersection(cell.pixels, partOf(cell.pixels));
                for (int y = part.top; y < part.bottom; ++y) {
                    for (int x = part.left; x < part.right; ++x) {
                        if (areas.ContainsPixel({x, y}, m_picture))
                            hottest = std::max(hottest, cell.ValueAt({x, y}));
                    }
                }
            }
        }
    };
    // The peak nearly always lies on a cell's first pixel, and once it is known few cells can beat it.
    search([](const Rect& cell) { return Rect{cell.left, cell.top, cell.left + 1, cell.top + 1}; });
    search([](const Rect& cell) { return cell; });
    return hottest;
}

void HeatField::ColorBlocks(int y, const CHeatColor& colors, std::span<Rgb> blocks) const {
    const int row = int(std::ranges::upper_bound(m_rowEdges, y) - m_rowEdges.begin()) - 1;
    int lastValue = 0;
    Rgb color;
    for (int column = 0, x = 0; column < kGridSize.width; ++column) {
        const Cell cell = CellAt(column, row);
        for (; x < cell.pixels.right; x += 2) {
            const int value = cell.ValueAt({x, y});
            if (value != lastValue) color = colors(lastValue = value);
            blocks[x / 2] = color;
        }
    }
}

}  // namespace lumora
