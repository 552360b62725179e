// The frame size in which a set of rectangles was drawn, kept beside it as a text such as "720x480".
#pragma once

#include <string_view>

#include "formats/region_data.h"

namespace lumora {

/// The default, and the only size that is ever written.
constexpr char kStandardSizeText[] = "320x240";

/// The width is in the first three characters and the height in the fifth to seventh.
/// Never empty: a text that gives no size counts as the standard one.
Size ParseStoredSize(std::string_view text);

/// Moves video-change or motion rectangles into the standard frame. They were drawn on a preview: the
/// stored size, halved until it fits 360 x 288.
RectList ToStandardFrame(RectList rects, Size stored);

}  // namespace lumora
