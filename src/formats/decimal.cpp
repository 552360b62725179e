#include "formats/decimal.h"

#include "base/saturate.h"

namespace lumora {

int ParseDecimal(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    int64_t magnitude = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9' || magnitude > INT_MAX) break;
        magnitude = magnitude * 10 + (digit - '0');
    }
    return Saturate(negative ? -magnitude : magnitude);
}

}  // namespace lumora
