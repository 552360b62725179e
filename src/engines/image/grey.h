// From a caller's frame to the grey image that an engine works on.
#pragma once

#include "engines/image/image.h"

namespace lumora {

/// Samples the nearest pixels of a valid frame. A 24-bit frame is taken to be bottom-up.
/// `grey` is at most 320 wide.
void ReduceToGrey(const FrameView& frame, Plane& grey);

/// A box blur of the rows and then the columns; the outermost `radius` lines repeat their inner neighbour.
/// A radius of 0 or less does nothing. `scratch` has the image's size.
void BoxBlur(Plane& image, int radius, Plane& scratch);

namespace plain {

/// By running sums, whose cost does not depend on the radius.
void BoxBlur(Plane& image, int radius, Plane& scratch);

}  // namespace plain
}  // namespace lumora
