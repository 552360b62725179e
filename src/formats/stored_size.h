// The frame size in which a set of rectangles was drawn, kept beside it as a text such as "720x480".
#pragma once

#include <string_view>

#include "base/geometry.h"

namespace lumora {

/// The default, and the only size that is ever written.
constexpr char kStandardSizeText[] = "320x240";

/// The width is in the first three characters and the height in the fifth to seventh.
/// Never empty: a text that gives no size counts as the standard one.
Size ParseStoredSize(std::string_view text);

}  // namespace lumora
