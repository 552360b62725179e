/*
 * Builds an authorization header from an arbitrary challenge, user and password, and checks its
 * shape. The header must stay on one line, and a realm or nonce must not end its quoted string
 * early. The check eats the header from the left, each helper moving the view past what it
 * matched.
 */
#include "formats/digest.h"
#include "fuzz/fuzz.h"

namespace lumora::test {
namespace {

/// Whether `text` begins with a quoted string's inside and its closing quote, which it then leaves out.
bool TakeQuotedString(std::string_view& text) {
    for (size_t end = 0; end < text.size(); ++end) {
        // A backslash takes the next character with it: in a\"b" the quote at index 2 is skipped
        // and the one at index 4 closes the string. A backslash at the very end leaves no closing
        // quote, so the result is false.
        if (text[end] == '\\') {
            ++end;
        } else if (text[end] == '"') {
            text.remove_prefix(end + 1);
            return true;
        }
    }
    return false;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

void Fuzz(Input& input) {
    const uint32_t counter = input.Int();
    const std::string user = input.ConsumeRandomLengthString(32);
    const std::string password = input.ConsumeRandomLengthString(32);
    // The challenge uses up all the bytes that are left, so it has to be drawn last.
    const auto header = BuildDigestAuthorization(input.ConsumeRemainingBytesAsString(),
                                                 {"GET", "/", user, password}, {}, counter);
    // Having no header is a valid outcome, as not every challenge can be answered.
    if (!header) return;
    Require(header->find_first_of({'\r', '\n', '\0'}) == header->npos, "the header is one line");
    std::string_view rest = *header;
    Require(TakePrefix(rest, "Authorization: Digest username=\"" + user + "\", realm=\"") &&
                TakeQuotedString(rest) && TakePrefix(rest, ", nonce=\"") && TakeQuotedString(rest) &&
                TakePrefix(rest, ", uri=\"/\",algorithm=MD5, response=\""),
            "the realm and the nonce are one quoted string each");
}

}  // namespace lumora::test
