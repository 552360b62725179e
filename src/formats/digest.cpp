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

/// A challenge as the camera wrote it. A quoted value is what stands between its quotes, quoted pairs and
/// all: cameras hash their realm and nonce as they write them, and so do the clients that they are used with.
struct Challenge {
    std::string_view scheme;
    std::vector<std::pair<std::string_view, std::string_view>> parameters;

    /// The first parameter of that name, in any case.
    std::optional<std::string_view> Find(std::string_view name) const {
        const auto found = std::ranges::find_if(
            parameters, [&](const auto& parameter) { return EqualsIgnoringCase(parameter.first, name); });
        if (found == parameters.end()) return std::nullopt;
        return found->second;
    }

    /// Digest for MD5, with the nonce that an answer is built on.
    bool IsAnswerable() const {
        const auto algorithm = Find("algorithm");
        return EqualsIgnoringCase(scheme, "Digest") &&
               (!algorithm || EqualsIgnoringCase(*algorithm, "MD5")) && Find("nonce");
    }
};

/// The words that both readings of a WWW-Authenticate value are made of.
class HeaderCursor {
protected:
    explicit HeaderCursor(std::string_view text = {}) : m_rest(text) {}

    /// What follows the opening quote up to the closing one, as written. A quoted pair such as \" is kept
    /// whole and does not end it, so the text can stand between quotes again. Nothing if it is not closed.
    std::optional<std::string_view> QuotedString() {
        for (size_t end = 0; end < m_rest.size(); ++end) {
            if (m_rest[end] == '\\') {
                ++end;
            } else if (m_rest[end] == '"') {
                const std::string_view text = m_rest.substr(0, end);
                m_rest.remove_prefix(end + 1);
                return text;
            }
        }
        m_rest = {};
        return std::nullopt;
    }

    /// A parameter's value: a quoted string, or a token. Nothing if it is neither.
    std::optional<std::string_view> Value() {
        if (Take('"')) return QuotedString();
        if (const std::string_view token = Token(); !token.empty()) return token;
        return std::nullopt;
    }

    std::string_view Token() {
        const std::string_view token =
            m_rest.substr(0, std::ranges::find_if_not(m_rest, IsTokenChar) - m_rest.begin());
        m_rest.remove_prefix(token.size());
        return token;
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

    std::string_view m_rest;
};

/// Reads the challenges of one WWW-Authenticate value as RFC 7235 writes them.
class ChallengeReader : HeaderCursor {
public:
    explicit ChallengeReader(std::string_view value) : HeaderCursor(value) {}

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
        const auto value = Value();
        if (!value) return false;
        challenge.parameters.emplace_back(name, *value);
        SkipBlanks();
        return AtElementEnd();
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

    void SkipEmptyElements() {
        do SkipBlanks();
        while (Take(','));
    }

    bool AtElementEnd() const { return m_rest.empty() || m_rest.starts_with(','); }
};

/// Reads Digest challenges as careless servers write them, for a reply in which the standard's reading finds
/// none to answer: blanks and semicolons part the parameters as commas do, an unquoted value ends where a
/// token does, what fits nowhere is passed over, and a line goes on with the challenge of the line before.
/// Only the word Digest begins a challenge, since a stray word such as the "auth-int" of an unquoted
/// qop=auth,auth-int would otherwise take the parameters that follow it.
class CarelessDigestReader : HeaderCursor {
public:
    void Read(std::string_view value) {
        m_rest = value;
        for (SkipSeparators(); !m_rest.empty(); SkipSeparators()) {
            const std::string_view name = Token();
            SkipBlanks();
            if (name.empty()) {
                SkipStray();
            } else if (Take('=')) {
                SkipBlanks();
                const auto text = Value();
                if (text && !m_challenges.empty()) m_challenges.back().parameters.emplace_back(name, *text);
            } else if (EqualsIgnoringCase(name, "Digest")) {
                m_challenges.push_back({name, {}});
            }
        }
    }

    const std::vector<Challenge>& Challenges() const { return m_challenges; }

private:
    /// A character that begins no word, or a quoted string that belongs to none.
    void SkipStray() {
        if (Take('"')) {
            QuotedString();
        } else {
            m_rest.remove_prefix(1);
        }
    }

    void SkipSeparators() {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t,;"), m_rest.size()));
    }

    std::vector<Challenge> m_challenges;
};

/// The values of the reply's WWW-Authenticate lines, in order.
std::vector<std::string_view> ChallengeValues(std::string_view headers) {
    std::vector<std::string_view> values;
    while (!headers.empty()) {
        const size_t end = std::min(headers.find('\n'), headers.size());
        std::string_view line = headers.substr(0, end);
        headers.remove_prefix(std::min(end + 1, headers.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);

        const size_t colon = line.find(':');
        if (colon != line.npos && EqualsIgnoringCase(line.substr(0, colon), "WWW-Authenticate"))
            values.push_back(line.substr(colon + 1));
    }
    return values;
}

/// The first challenge of the reply that this client can answer. Servers may offer several, in any order, on
/// one header line or many.
std::optional<Challenge> DigestMd5Challenge(std::string_view headers) {
    const std::vector<std::string_view> values = ChallengeValues(headers);
    for (const std::string_view value : values) {
        for (Challenge& challenge : ChallengeReader(value).ReadAll())
            if (challenge.IsAnswerable()) return std::move(challenge);
    }
    CarelessDigestReader careless;
    for (const std::string_view value : values) careless.Read(value);
    const auto found = std::ranges::find_if(careless.Challenges(), &Challenge::IsAnswerable);
    if (found == careless.Challenges().end()) return std::nullopt;
    return *found;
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
    const std::string_view nonce = *challenge->Find("nonce");
    const std::string nc = LastDigits(counter, 8);
    const std::string cnonce = ClientNonce(seed, counter);
    const DigestText response = DigestResponse(DigestHA1(request.user, realm, request.password), nonce, nc,
                                               cnonce, DigestHA2(request.method, request.uri));

    // Cameras get this spacing exactly, the missing blank before "algorithm" included.
    std::string header = "Authorization: Digest username=\"" + std::string(request.user) + "\", realm=\"" +
                         std::string(realm) + "\", nonce=\"" + std::string(nonce) + "\", uri=\"" +
                         std::string(request.uri) + "\",algorithm=MD5, response=\"" + response.data() +
                         "\", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + '"';
    if (header.find_first_of("\r\n\0"sv) != header.npos) return std::nullopt;
    return header;
}

}  // namespace lumora
