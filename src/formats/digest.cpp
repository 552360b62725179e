#include "formats/digest.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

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

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z');
}

bool IsTokenChar(char c) {
    return IsAlphanumeric(c) || "!#$%&'*+-.^_`|~"sv.find(c) != std::string_view::npos;
}

bool IsToken68Char(char c) {
    return IsAlphanumeric(c) || "-._~+/"sv.find(c) != std::string_view::npos;
}

struct Challenge {
    std::string_view scheme;
    std::vector<std::pair<std::string_view, std::string>> parameters;

    /// The first parameter of that name, in any case.
    std::optional<std::string_view> Find(std::string_view name) const {
        const auto found = std::ranges::find_if(
            parameters, [&](const auto& parameter) { return EqualsIgnoringCase(parameter.first, name); });
        if (found == parameters.end()) return std::nullopt;
        return found->second;
    }
};

/// Reads the challenges of one WWW-Authenticate value as RFC 7235 writes them.
class ChallengeReader {
public:
    explicit ChallengeReader(std::string_view value) : m_rest(value) {}

    /// A challenge that breaks the syntax is left out, and so is all that follows it: nothing tells where the
    /// next one would begin.
    std::vector<Challenge> ReadAll() {
        std::vector<Challenge> challenges;
        for (;;) {
            SkipEmptyElements();
            if (m_rest.empty()) return challenges;
            if (!ReadElement(challenges)) break;
        }
        if (!challenges.empty()) challenges.pop_back();
        return challenges;
    }

private:
    /// Commas separate both the challenges and the parameters of one, so an element is either a parameter
    /// of the challenge under way or the scheme of a new one, followed by its first parameter or token68.
    bool ReadElement(std::vector<Challenge>& challenges) {
        const std::string_view name = Token();
        const bool spaced = SkipBlanks();
        if (name.empty()) return false;
        if (Take('=')) return !challenges.empty() && ReadParameter(name, challenges.back());

        challenges.push_back({name, {}});
        Challenge& challenge = challenges.back();
        if (AtElementEnd() || (spaced && SkipToken68())) return true;
        const std::string_view first = Token();
        SkipBlanks();
        return spaced && !first.empty() && Take('=') && ReadParameter(first, challenge);
    }

    bool ReadParameter(std::string_view name, Challenge& challenge) {
        SkipBlanks();
        std::optional<std::string> value;
        if (Take('"')) {
            value = QuotedString();
        } else if (const std::string_view token = Token(); !token.empty()) {
            value.emplace(token);
        }
        if (!value) return false;
        challenge.parameters.emplace_back(name, std::move(*value));
        SkipBlanks();
        return AtElementEnd();
    }

    /// What follows the opening quote, unescaped; nothing if it is not closed.
    std::optional<std::string> QuotedString() {
        std::string text;
        while (!m_rest.empty()) {
            char c = m_rest.front();
            m_rest.remove_prefix(1);
            if (c == '"') return text;
            if (c == '\\') {
                if (m_rest.empty()) break;
                c = m_rest.front();
                m_rest.remove_prefix(1);
            }
            text += c;
        }
        return std::nullopt;
    }

    /// Only if it is all of its element, since a parameter's name begins like one.
    bool SkipToken68() {
        const std::string_view start = m_rest;
        const auto letters = std::ranges::find_if_not(m_rest, IsToken68Char) - m_rest.begin();
        m_rest.remove_prefix(letters);
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of('='), m_rest.size()));
        SkipBlanks();
        if (letters > 0 && AtElementEnd()) return true;
        m_rest = start;
        return false;
    }

    std::string_view Token() {
        const std::string_view token =
            m_rest.substr(0, std::ranges::find_if_not(m_rest, IsTokenChar) - m_rest.begin());
        m_rest.remove_prefix(token.size());
        return token;
    }

    void SkipEmptyElements() {
        do SkipBlanks();
        while (Take(','));
    }

    bool SkipBlanks() {
        const size_t count = std::min(m_rest.find_first_not_of(" \t"), m_rest.size());
        m_rest.remove_prefix(count);
        return count > 0;
    }

    bool Take(char c) {
        if (!m_rest.starts_with(c)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    bool AtElementEnd() const { return m_rest.empty() || m_rest.starts_with(','); }

    std::string_view m_rest;
};

/// The first challenge of the reply that this client can answer. Servers may offer several, in any order, on
/// one header line or many.
std::optional<Challenge> DigestMd5Challenge(std::string_view headers) {
    while (!headers.empty()) {
        const size_t end = std::min(headers.find('\n'), headers.size());
        std::string_view line = headers.substr(0, end);
        headers.remove_prefix(std::min(end + 1, headers.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);

        const size_t colon = line.find(':');
        if (colon == line.npos || !EqualsIgnoringCase(line.substr(0, colon), "WWW-Authenticate")) continue;
        for (Challenge& challenge : ChallengeReader(line.substr(colon + 1)).ReadAll()) {
            const auto algorithm = challenge.Find("algorithm");
            if (EqualsIgnoringCase(challenge.scheme, "Digest") &&
                (!algorithm || EqualsIgnoringCase(*algorithm, "MD5")))
                return std::move(challenge);
        }
    }
    return std::nullopt;
}

/// `text` as the inside of a quoted string.
std::string Escaped(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted;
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
    const auto challenge = DigestMd5Challenge(replyHeaders);
    if (!challenge) return std::nullopt;
    const std::string_view realm = challenge->Find("realm").value_or("");
    const std::string_view nonce = challenge->Find("nonce").value_or("");
    const std::string nc = LastDigits(counter, 8);
    const std::string cnonce = ClientNonce(seed, counter);
    const DigestText response = DigestResponse(DigestHA1(request.user, realm, request.password), nonce, nc,
                                               cnonce, DigestHA2(request.method, request.uri));

    // Cameras get this spacing exactly, the missing blank before "algorithm" included.
    std::string header = "Authorization: Digest username=\"" + std::string(request.user) + "\", realm=\"" +
                         Escaped(realm) + "\", nonce=\"" + Escaped(nonce) + "\", uri=\"" +
                         std::string(request.uri) + "\",algorithm=MD5, response=\"" + response.data() +
                         "\", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + '"';
    if (header.find_first_of("\r\n\0"sv) != header.npos) return std::nullopt;
    return header;
}

}  // namespace lumora
