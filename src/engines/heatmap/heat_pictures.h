// Heat in pictures that a caller hands in, all of them valid.
#pragma once

#include "engines/heatmap/heat_field.h"

namespace lumora {

/// Paints counts of the working size on black, as red, green, blue. Returns the largest in the areas.
int PaintCounts(const Image<int>& counts, const HeatAreas& areas, const CHeatColor& colors, uint8_t* rgb,
                Size size);

/// Blends a grid into a YUY2 or 24-bit picture, coloured after the grid's own maximum.
void BlendGrid(const int* grid, HeatScale scale, const FrameView& picture);

}  // namespace lumora
