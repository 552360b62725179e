#include "formats/camera_record.h"

#include <algorithm>

namespace lumora {

std::string AddressOf(const CameraRecord& record) {
    const char* end = std::ranges::find(record.address, '\0');
    return end == std::end(record.address) ? std::string() : std::string(record.address, end);
}

LoginText Unscramble(ByteView stored) {
    using namespace login_scheme;
    if (stored.size() <= kLengthPosition) return {};
    const int length = stored[kLengthPosition] ^ kLengthKey;
    if (length > kMaxLength) return {};

    LoginText text;
    for (int i = 0; i < length; ++i) {
        if (kPositions[i] >= stored.size()) return {};
        text[i] = static_cast<char>(stored[kPositions[i]] ^ kKeys[i]);
    }
    return text;
}

}  // namespace lumora
