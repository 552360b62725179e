// The values that the host keeps in the registry for each IP camera.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/bytes.h"
#include "base/wiped.h"
#include "lumora/login_scheme.h"

namespace lumora {

/// Only the named fields are ours to read. The record's own port is not used: an address carries its port.
struct CameraRecord {
    uint8_t reserved0[8];
    char address[648];
    int32_t camera;
    uint8_t reserved1[16];
    int32_t enabled;
    uint8_t reserved2[3472];
};
static_assert(sizeof(CameraRecord) == 4152 && offsetof(CameraRecord, camera) == 656 &&
              offsetof(CameraRecord, enabled) == 676);

/// Empty if the address has no terminator.
std::string AddressOf(const CameraRecord& record);

/// A user name or a password, terminated.
using LoginText = Wiped<std::array<char, login_scheme::kMaxLength + 1>>;

/// Empty if the value claims a longer text than it can hold.
LoginText Unscramble(ByteView stored);

}  // namespace lumora
