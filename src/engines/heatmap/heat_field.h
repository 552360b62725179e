#pragma once

#include <array>
#include <span>

#include "engines/heatmap/heat_areas.h"
#include "engines/heatmap/heat_color.h"

namespace lumora {

/// A cell of the grid covers 2 x 2 working pixels.
constexpr Size kGridSize{160, 120};
constexpr size_t kGridCells = kGridSize.width * kGridSize.height;

using HeatGrid = Image<int>;

/// A grid stretched smoothly over a picture. Values are worked out on demand, so it needs no picture's worth
/// of memory.
class HeatField {
public:
    /// `grid` has kGridCells values and outlives the field.
    HeatField(const int* grid, Size picture);

    /// The largest value of any pixel in the areas, and at least 1.
    int Hottest(const HeatAreas& areas) const;

    /// Heat is coloured in blocks of 2 x 2 pixels, after their top-left one. These are the blocks that begin
    /// in the even row `y`.
    void ColorBlocks(int y, const CHeatColor& colors, std::span<Rgb> blocks) const;

private:
    struct Cell {
        Rect pixels;
        int topLeft, topRight, bottomLeft, bottomRight;

        bool IsFlat() const { return topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight; }
        int Ceiling() const { return std::max({topLeft, topRight, bottomLeft, bottomRight}); }
        int ValueAt(Point pixel) const;
    };

    Cell CellAt(int column, int row) const;

    const int* m_grid;
    Size m_picture;
    std::array<int, kGridSize.width + 1> m_columnEdges;
    std::array<int, kGridSize.height + 1> m_rowEdges;
};

}  // namespace lumora
