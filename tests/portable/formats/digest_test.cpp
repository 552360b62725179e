#include "formats/digest.h"

#include <gmock/gmock.h>

#include "formats/md5.h"

namespace lumora {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;

constexpr ClientNonceSeed kSeed{0x00, 0xAB, 0xFF};

auto Answer(const std::string& headers, const std::string& user = "admin", uint32_t counter = 1) {
    return BuildDigestAuthorization(headers, {"GET", "/areas", user, "secret"}, kSeed, counter);
}

TEST(Md5, GivesTheVectorsOfRfc1321WhereverTheTextIsSplit) {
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
        for (size_t split = 0; split <= text.size(); ++split) {
            MD5Context context;
            MD5Init(context);
            MD5Update(context, text.substr(0, split));
            MD5Update(context, text.substr(split));
            char hex[33];
            HexEncodeLower(MD5Final(context), hex);
            ASSERT_STREQ(hex, expected);
            ASSERT_THAT(context.buffer, testing::Each(0));
        }
    }
}

TEST(Digest, GivesTheResponseOfRfc2617) {
    const DigestText response = DigestResponse(DigestHA1("Mufasa", "testrealm@host.com", "Circle Of Life"),
                                               "dcd98b7102dd2f0e8b11d0f600bfb0c093", "00000001", "0a4f113b",
                                               DigestHA2("GET", "/dir/index.html"));
    EXPECT_STREQ(response.data(), "6629fae49393a05397450978507c4ef1");
}

TEST(Digest, WritesTheHeaderExactly) {
    EXPECT_EQ(Answer("HTTP/1.1 401\r\nWWW-Authenticate: Digest nonce=\"n1\", opaque=\"o\", realm=\"r\"\r\n"),
              R"(Authorization: Digest username="admin", realm="r", nonce="n1", uri="/areas",algorithm=MD5, )"
              R"(response="74a906ca3f29d4d5e2460ab16236d9bf", qop=auth, nc=00000001, )"
              R"(cnonce="00abff00000000000000000000000001")");
}

TEST(Digest, KeepsItsWidthsAtAnyCounter) {
    EXPECT_THAT(Answer("", "admin", 123),
                Optional(EndsWith(R"(nc=00000123, cnonce="00abff00000000000000000000000023")")));
    EXPECT_THAT(Answer("", "admin", UINT32_MAX), Optional(HasSubstr("nc=94967295,")));
}

TEST(Digest, TakesMissingUnclosedAndHugeValues) {
    EXPECT_THAT(Answer("nonce=\"never closed", ""),
                Optional(HasSubstr(R"(username="", realm="", nonce="",)")));
    const std::string huge(100'000, 'x');
    EXPECT_EQ(Answer("realm=\"" + huge + "\" nonce=\"" + huge + '"', huge)->size(),
              Answer("", "")->size() + 3 * huge.size());
}

TEST(Digest, LetsNoLineBreakIntoTheHeader) {
    EXPECT_FALSE(Answer("realm=\"a\r\nInjected: b\""));
    EXPECT_FALSE(Answer("nonce=\"a\nInjected: b\""));
    EXPECT_FALSE(Answer("", "admin\rInjected: b"));
}

}  // namespace
}  // namespace lumora
