#include "formats/stored_size.h"

#include "base/saturate.h"
#include "formats/decimal.h"

namespace lumora {

Size ParseStoredSize(std::string_view text) {
    if (text.size() < 5) return kStandardSize;
    const Size size{ParseDecimal(text.substr(0, 3)), ParseDecimal(text.substr(4, 3))};
    return size.IsEmpty() ? kStandardSize : size;
}

RectList ToStandardFrame(RectList rects, Size stored) {
    while (stored.width > 360) stored.width /= 2;
    while (stored.height > 288) stored.height /= 2;
    const float x = float(kStandardSize.width) / stored.width;
    const float y = float(kStandardSize.height) / stored.height;
    for (Rect& rect : rects) rect = Scaled(rect, x, y);
    return rects;
}

}  // namespace lumora
