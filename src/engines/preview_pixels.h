// What the dialogs' previews do to the pixels of a frame.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace lumora {

/// Resizes by picking whole pixel pairs. The source is at least 2 x 1 and the target's width is even.
void SampleYuy2(const uint8_t* source, Size sourceSize, uint8_t* target, Size targetSize);

/// Copies with the rows in reverse order.
void FlipYuy2(const uint8_t* source, uint8_t* target, Size size);

}  // namespace lumora
