#include "formats/stored_size.h"

#include "formats/decimal.h"

namespace lumora {

Size ParseStoredSize(std::string_view text) {
    if (text.size() < 5) return kStandardSize;
    const Size size{ParseDecimal(text.substr(0, 3)), ParseDecimal(text.substr(4, 3))};
    return size.IsEmpty() ? kStandardSize : size;
}

}  // namespace lumora
