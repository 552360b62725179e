#pragma once

#include <string_view>

namespace lumora {

/// The C library's rule: white space, an optional sign, digits; no digits give 0. Saturates.
int ParseDecimal(std::string_view text);

}  // namespace lumora
