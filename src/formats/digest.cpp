#include "formats/digest.h"

#include <initializer_list>
#include <utility>

#include "formats/md5.h"

namespace lumora {
namespace {

using namespace std::literals;

/// The hash of the fields joined by colons. They are fed one by one, so a password is never copied.
DigestText HashFields(std::initializer_list<std::string_view> fields) {
    MD5Context context;
    MD5Init(context);
    std::string_view separator;
    for (const std::string_view field : fields) {
        MD5Update(context, std::exchange(separator, ":"));
        MD5Update(context, field);
    }
    DigestText text;
    HexEncodeLower(MD5Final(context), text.data());
    return text;
}

/// What lies between the first `opening` and the next quote; empty if either is missing.
std::string QuotedAfter(std::string_view text, std::string_view opening) {
    const size_t start = text.find(opening);
    if (start == text.npos) return {};
    text.remove_prefix(start + opening.size());
    const size_t end = text.find('"');
    return std::string(text.substr(0, end == text.npos ? 0 : end));
}

/// The number's last `count` decimal digits, padded with zeros.
std::string LastDigits(uint32_t number, size_t count) {
    const std::string padded = std::string(count, '0') + std::to_string(number);
    return padded.substr(padded.size() - count);
}

std::string ClientNonce(const ClientNonceSeed& seed, uint32_t counter) {
    char fixed[2 * sizeof seed + 1];
    HexEncodeLower(seed, fixed);
    return fixed + LastDigits(counter, 2);
}

}  // namespace

DigestText DigestHA1(std::string_view user, std::string_view realm, std::string_view password) {
    return HashFields({user, realm, password});
}

DigestText DigestHA2(std::string_view method, std::string_view uri) {
    return HashFields({method, uri});
}

DigestText DigestResponse(const DigestText& ha1, std::string_view nonce, std::string_view nc,
                          std::string_view cnonce, const DigestText& ha2) {
    return HashFields({ha1.data(), nonce, nc, cnonce, "auth", ha2.data()});
}

std::optional<std::string> BuildDigestAuthorization(std::string_view replyHeaders,
                                                    const DigestRequest& request, const ClientNonceSeed& seed,
                                                    uint32_t counter) {
    const std::string realm = QuotedAfter(replyHeaders, "realm=\"");
    const std::string nonce = QuotedAfter(replyHeaders, "nonce=\"");
    const std::string nc = LastDigits(counter, 8);
    const std::string cnonce = ClientNonce(seed, counter);
    const DigestText response = DigestResponse(DigestHA1(request.user, realm, request.password), nonce, nc,
                                               cnonce, DigestHA2(request.method, request.uri));

    // Cameras get this spacing exactly, the missing blank before "algorithm" included.
    std::string header = "Authorization: Digest username=\"" + std::string(request.user) + "\", realm=\"" +
                         realm + "\", nonce=\"" + nonce + "\", uri=\"" + std::string(request.uri) +
                         "\",algorithm=MD5, response=\"" + response.data() + "\", qop=auth, nc=" + nc +
                         ", cnonce=\"" + cnonce + '"';
    if (header.find_first_of("\r\n\0"sv) != header.npos) return std::nullopt;
    return header;
}

}  // namespace lumora
