// MD5 as in RFC 1321, for HTTP digest authentication. Passwords pass through, so nothing is left behind.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/wiped.h"

namespace lumora {

struct MD5Context {
    std::array<uint32_t, 4> state;
    uint64_t bitCount;
    std::array<uint8_t, 64> buffer;
};

using MD5Digest = Wiped<std::array<uint8_t, 16>>;

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, std::string_view bytes);

/// Clears the context.
MD5Digest MD5Final(MD5Context& context);

/// `text` takes two digits for each byte, and a terminator.
void HexEncodeLower(ByteView bytes, char* text);

}  // namespace lumora
