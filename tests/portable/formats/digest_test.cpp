/*
 * Checks the answer to an HTTP Digest challenge, from the MD5 sums beneath it to the finished
 * Authorization line. Reply headers go in, the first usable Digest challenge for MD5 is picked
 * out, and the result is a header line or nothing. Most tests vary the challenge while method,
 * URI, password and seed stay fixed, so two answers are equal when the same realm and nonce were
 * read. The rest pin field widths, long values and the refusal of control characters.
 */
#include "formats/digest.h"

#include <gmock/gmock.h>

#include "formats/md5.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;

constexpr ClientNonceSeed kSeed{0x00, 0xAB, 0xFF};
// The seed in lower-case hex, filled with zeros, with the counter in the last two places.
constexpr char kClientNonce[] = "00abff00000000000000000000000001";

// Empty when no challenge can be answered, which the tests compare with nullopt.
auto Answer(const std::string& headers, const std::string& user = "admin", uint32_t counter = 1) {
    return BuildDigestAuthorization(headers, {"GET", "/areas", user, "secret"}, kSeed, counter);
}

/// The reply headers of a camera's 401, with one challenge as cameras write it.
std::string Challenge(const std::string& realm = "camera", const std::string& nonce = "5eed") {
    return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"" + realm + "\", nonce=\"" + nonce +
           "\", qop=\"auth\"\r\nContent-Length: 0\r\n\r\n";
}

TEST(Md5, GivesTheVectorsOfRfc1321WhereverTheTextIsSplit) {
    // The text of 62 characters leaves no room for padding and length in its 64-byte block, and
    // the one of 80 runs into a second block by itself.
    const std::pair<std::string_view, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, expected] : vectors) {
        // Includes both ends, where one of the two updates gets an empty piece.
        for (size_t split = 0; split <= text.size(); ++split) {
            MD5Context context;
            MD5Init(context);
            MD5Update(context, text.substr(0, split));
            MD5Update(context, text.substr(split));
            // 32 digits and the closing zero.
            char hex[33];
            HexEncodeLower(MD5Final(context), hex);
            ASSERT_STREQ(hex, expected);
            // Finishing must also wipe the buffer, so no hashed text, such as a password, stays in
            // it.
            ASSERT_THAT(context.buffer, testing::Each(0));
        }
    }
}

TEST(Digest, GivesTheResponseOfRfc2617) {
    // The first hash covers user, realm and password and the second method and URI. The response
    // joins them with the nonce, the counter and the client nonce.
    const DigestText response = DigestResponse(DigestHA1("Mufasa", "testrealm@host.com", "Circle Of Life"),
                                               "dcd98b7102dd2f0e8b11d0f600bfb0c093", "00000001", "0a4f113b",
                                               DigestHA2("GET", "/dir/index.html"));
    EXPECT_STREQ(response.data(), "6629fae49393a05397450978507c4ef1");
}

// Compares the whole line, including which values are quoted, the missing blank before algorithm
// and the absence of a line break at the end.
TEST(Digest, WritesTheHeaderExactly) {
    EXPECT_EQ(
        Answer(Challenge()),
        R"(Authorization: Digest username="admin", realm="camera", nonce="5eed", uri="/areas",algorithm=MD5, )"
        R"(response="4d6ac975dfe1e03a74cba34e6e75b640", qop=auth, nc=00000001, )"
        R"(cnonce="00abff00000000000000000000000001")");
}

TEST(Digest, AnswersTheFirstDigestChallengeForMd5) {
    // Each entry holds the realm camera with the nonce 5eed among decoys: other schemes, other
    // algorithms, other header names, challenges without a nonce and quotes left open. Where a
    // field is repeated the first one counts, and an open quote ends with its line, so the next
    // header is still read.
    const std::string offers[] = {
        "WWW-Authenticate: Basic realm=\"door\", Digest realm=\"camera\", nonce=\"5eed\"",
        "WWW-Authenticate: Basic realm=\"door\"\r\n"
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\"",
        "WWW-Authenticate: Digest realm=\"sha\", nonce=\"256\", algorithm=SHA-256, "
        "Digest realm=\"camera\", nonce=\"5eed\", algorithm=MD5",
        "WWW-Authenticate: Digest realm=\"sha\", charset=\"UTF-8\", algorithm=SHA-256, nonce=\"256\", "
        "qop=\"auth\"\r\n"
        "WWW-Authenticate: Digest realm=\"camera\", charset=\"UTF-8\", algorithm=MD5, nonce=\"5eed\", "
        "qop=\"auth\"",
        "www-authenticate:DIGEST Realm = \"camera\" ,NONCE=\t5eed  ",
        "WWW-Authenticate: Digest algorithm=\"md5\", realm=\"camera\", nonce=\"5eed\"",
        "WWW-Authenticate: , Negotiate a2V5==,, Digest ,realm=\"camera\",, nonce=\"5eed\", ",
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\", realm=\"door\", Nonce=\"256\"",
        "X-Note: Digest realm=\"door\", nonce=\"256\"\r\n"
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\"",
        "WWW-Authenticate: Digest realm=\"door\r\n"
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\", Basic realm=\"door",
        "WWW-Authenticate: Digest realm=\"door\", qop=\"auth\", Digest realm=\"camera\", nonce=\"5eed\"",
        "WWW-Authenticate: Digest realm=\"door\", qop=\"auth\"\r\n"
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\", qop=\"auth\"",
    };
    for (const std::string& headers : offers) {
        // Several offers name no qop, yet the answer has to equal the one to a challenge that
        // does.
        EXPECT_EQ(Answer("HTTP/1.1 401 Unauthorized\r\n" + headers + "\r\n\r\n"), Answer(Challenge()))
            << headers;
    }
}

TEST(Digest, AnswersARealmAndNonceAsTheCameraWroteThem) {
    // Backslashes stay in both the hash and the header, exactly as received. An escaped quote does
    // not end the value, so the last realm runs on to its final pair of backslashes.
    const std::pair<std::string, std::string> written[] = {
        {R"(cam\era)", "5eed"},
        {R"(C:\cams)", R"(5e\ed)"},
        {R"(site\\door)", "5eed"},
        {R"(\c\"amera\\)", R"(\"5eed\")"},
    };
    for (const auto& [realm, nonce] : written) {
        // Computed from the raw text, so an answer that hashed the unescaped form would not
        // contain this response.
        const DigestText response = DigestResponse(DigestHA1("admin", realm, "secret"), nonce, "00000001",
                                                   kClientNonce, DigestHA2("GET", "/areas"));
        EXPECT_THAT(Answer(Challenge(realm, nonce)),
                    Optional(AllOf(HasSubstr("realm=\"" + realm + "\", nonce=\"" + nonce + "\", uri="),
                                   HasSubstr(response.data()))))
            << realm;
    }
}

TEST(Digest, AnswersACarelessChallengeAsCamerasMeantIt) {
    // Blanks or semicolons may stand in for commas, unquoted values may be empty, end in equal
    // signs or hold a list, and a header line that names no scheme continues the challenge before
    // it. The last entry shows that an algorithm is noticed even without commas, since its first
    // challenge must still be passed over.
    const std::string offers[] = {
        "Digest realm=\"camera\" nonce=\"5eed\" qop=\"auth\"",
        "Digest realm=\"camera\"; nonce=\"5eed\"; qop=\"auth\"",
        "Digest realm=\"camera\", nonce=\"5eed\", qop=\"auth\";",
        "Digest realm=\"camera\", qop=auth,auth-int, nonce=\"5eed\"",
        "Digest realm=\"camera\", domain=/, nonce=\"5eed\", qop=\"auth\"",
        "Digest realm=\"camera\", nonce=\"5eed\", opaque=b3BhcXVl==, qop=\"auth\"",
        "Digest realm=\"camera\", opaque=, nonce=\"5eed\"",
        "Digest realm=\"camera\", qop=\"auth\"\r\nWWW-Authenticate: nonce=\"5eed\", opaque=\"b3BhcXVl\"",
        "Digest realm=\"sha\" nonce=\"256\" algorithm=SHA-256\r\n"
        "WWW-Authenticate: Digest realm=\"camera\" nonce=\"5eed\" algorithm=\"MD5\"",
    };
    for (const std::string& offer : offers) {
        EXPECT_EQ(Answer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: " + offer + "\r\n\r\n"),
                  Answer(Challenge()))
            << offer;
    }
}

TEST(Digest, AnswersNothingButDigestForMd5) {
    // Near misses: the right fields under another scheme or header name, another algorithm
    // including MD5-sess, a nonce that is missing or never closed. The last two repeat the
    // careless separators, so leniency about those must not let a wrong algorithm or scheme
    // through.
    const std::string replies[] = {
        "",
        "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n",
        "WWW-Authenticate: Basic realm=\"camera\", nonce=\"5eed\"\r\n",
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\", algorithm=SHA-256\r\n",
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\", algorithm=MD5-sess\r\n",
        "X-WWW-Authenticate: Digest realm=\"camera\", nonce=\"5eed\"\r\n",
        "WWW-Authenticate: Digest realm=\"camera\", nonce=\"never closed\r\n",
        "WWW-Authenticate: Digest realm=\"camera\", qop=\"auth\"\r\n",
        "WWW-Authenticate: Digest\r\n",
        "WWW-Authenticate: Digest realm=\"camera\" nonce=\"5eed\" algorithm=SHA-256\r\n",
        "WWW-Authenticate: Basic realm=\"camera\"; nonce=\"5eed\"\r\n",
    };
    for (const std::string& headers : replies) EXPECT_EQ(Answer(headers), std::nullopt) << headers;
}

// Both fields keep their width by dropping leading digits. The header count holds the last eight
// decimal digits, so 4294967295 gives 94967295, and the client nonce ends in the last two, so 123
// gives 23.
TEST(Digest, KeepsItsWidthsAtAnyCounter) {
    EXPECT_THAT(Answer(Challenge(), "admin", 123),
                Optional(EndsWith(R"(nc=00000123, cnonce="00abff00000000000000000000000023")")));
    EXPECT_THAT(Answer(Challenge(), "admin", UINT32_MAX), Optional(HasSubstr("nc=94967295,")));
}

TEST(Digest, TakesMissingAndHugeValues) {
    // An empty nonce is still a nonce and a missing realm counts as empty, whereas a challenge
    // with no nonce at all gets no answer.
    EXPECT_THAT(Answer("WWW-Authenticate: Digest nonce=\"\"\r\n", ""),
                Optional(HasSubstr(R"(username="", realm="", nonce="",)")));
    const std::string huge(100'000, 'x');
    // User, realm and nonce each appear once and the response has a fixed length, so the line must
    // grow by exactly 300,000 characters. Any cut or fixed buffer would show here.
    EXPECT_EQ(Answer(Challenge(huge, huge), huge)->size(),
              Answer(Challenge("", ""), "")->size() + 3 * huge.size());
}

// A carriage return, a line feed or a zero character gives no answer at all, rather than one with
// the character removed. That holds for the user name too, which comes from the caller and not
// from the camera.
TEST(Digest, LetsNoLineBreakIntoTheHeader) {
    EXPECT_FALSE(Answer(Challenge("a\r\nInjected: b")));
    EXPECT_FALSE(Answer(Challenge("camera", "a\nInjected: b")));
    EXPECT_FALSE(Answer(Challenge("a\rInjected: b")));
    // The explicit length keeps the zero character, which would otherwise end the text after the
    // first letter.
    EXPECT_FALSE(Answer(Challenge("camera", std::string("a\0b", 3))));
    EXPECT_FALSE(Answer(Challenge(), "admin\rInjected: b"));
}

}  // namespace
}  // namespace lumora
