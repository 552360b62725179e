// The inner loops that turn heat colours into pixels and blend them into a picture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engines/heatmap/heat_color.h"

namespace lumora {

/// An outline tells how deep in the areas a pixel lies: outside, in ring 1, 2 or 3 of the border, or inside.
constexpr uint8_t kOutside = 0;
constexpr uint8_t kInside = 4;

// Each of these takes one colour per pair of pixels.
void RgbToYuy2(const Rgb* pairs, uint8_t* yuy2, size_t pixels);
void RgbToGrey(const Rgb* pairs, uint8_t* grey, size_t pixels);
void BlendHeatBgr(const Rgb* pairs, uint8_t* bgr, size_t pixels);

/// Blends in three eighths of each heat pixel whose luma is not 0.
void BlendHeatYuy2(const uint8_t* heat, uint8_t* frame, size_t pixels);

/// The same, fading out over the rings of the outline.
void BlendHeatYuy2(const uint8_t* heat, const uint8_t* outline, uint8_t* frame, size_t pixels);

/// Blends in half of each heat pixel that is not 0.
void BlendHeatGrey(const uint8_t* heat, uint8_t* frame, size_t pixels);

namespace plain {

void BlendHeatYuy2(const uint8_t* heat, uint8_t* frame, size_t pixels);
void BlendHeatYuy2(const uint8_t* heat, const uint8_t* outline, uint8_t* frame, size_t pixels);

}  // namespace plain
}  // namespace lumora
