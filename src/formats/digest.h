// HTTP digest authentication as in RFC 2617: always MD5, always the quality of protection "auth".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/wiped.h"

namespace lumora {

/// 32 lowercase hexadecimal digits and a terminator. HA1 is as good as the password, hence the wiping.
using DigestText = Wiped<std::array<char, 33>>;

DigestText DigestHA1(std::string_view user, std::string_view realm, std::string_view password);
DigestText DigestHA2(std::string_view method, std::string_view uri);
DigestText DigestResponse(const DigestText& ha1, std::string_view nonce, std::string_view nc,
                          std::string_view cnonce, const DigestText& ha2);

/// What all client nonces of a process begin with.
using ClientNonceSeed = std::array<uint8_t, 15>;

struct DigestRequest {
    std::string_view method;
    std::string_view uri;
    std::string_view user;
    std::string_view password;
};

/// The Authorization header, without a line end, that answers the first Digest challenge for MD5 with a nonce
/// in the raw headers of a 401 reply, its realm and nonce as the camera wrote them. Where the standard's
/// reading finds none, a careless camera's challenge is read as it was meant. `counter` numbers the answers.
/// Nothing if no such challenge is offered, or if a value would break out of the header's line.
std::optional<std::string> BuildDigestAuthorization(std::string_view replyHeaders,
                                                    const DigestRequest& request, const ClientNonceSeed& seed,
                                                    uint32_t counter);

}  // namespace lumora
