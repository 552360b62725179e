#include "dialogs_motion/camera/camera_client.h"

#include "dialogs_motion/camera/camera_registry.h"
#include "dialogs_motion/camera/camera_request.h"
#include "platform/handles.h"
#include "support/cameras.h"
#include "support/sandbox.h"

namespace lumora::test {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kCamera = 5;
const std::string kPath = "/LAPI/V1.0/Channels/0/Alarm/MotionDetection/Areas/Rectangle";
const std::string kDocument = AreasDocument(
    R"({"Enabled":1,"Sensitivity":40,"Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":5000,"Y":5000}}})");
const LapiMotionAreas kDocumentAreas{LapiMotionArea{4, true, 1, 1, {0, 0, 5000, 5000}, {0, 0, 160, 120}}};
const LapiMotionAreas kDefaultAreas{LapiMotionArea{9, true, 1, 1, {0, 0, 9999, 9999}, {0, 0, 320, 240}}};

TEST(CameraRegistry, FindsTheFirstEnabledRecordAndItsLogin) {
    EXPECT_EQ(CRegistryAccess::FindCamera(kCamera).address, "");

    const std::string longest = "0123456789abcdefghijklmnopqrstu\xE9";
    CameraList list;
    list.Add({kCamera + 1, "other"});
    list.Add({.camera = kCamera, .address = "disabled", .enabled = false});
    list.Add({kCamera, "first:81", "", longest});
    list.Add({kCamera, "second"});
    const CameraAccess access = CRegistryAccess::FindCamera(kCamera);
    EXPECT_EQ(access.address, "first:81");
    EXPECT_STREQ(access.user.data(), "");
    EXPECT_EQ(access.password.data(), longest);
}

TEST(CameraRegistry, DamagedValuesReadAsEmpty) {
    CameraList list;
    list.Add({0, std::string(1000, 'x')});
    auto overlong = host::Scramble("admin");
    overlong[login_scheme::kLengthPosition] = (login_scheme::kMaxLength + 1) ^ login_scheme::kLengthKey;
    host::WriteCameraListValue("Parameter\\Camera0", "1", overlong);
    host::WriteCameraListValue("Parameter\\Camera0", "2", std::array<char, 3>{});
    host::WriteCameraListValue("Database", "Data1", std::array<char, sizeof(CameraRecord) + 1>{});
    host::WriteCameraListValue("Database", "DataCounter", INT32_MAX);

    const CameraAccess access = CRegistryAccess::FindCamera(0);
    EXPECT_EQ(access.address, "");
    EXPECT_STREQ(access.user.data(), "");
    EXPECT_STREQ(access.password.data(), "");
    EXPECT_EQ(CRegistryAccess::FindCamera(kCamera).address, "");
}

class CameraClientTest : public testing::Test {
protected:
    void ExpectRead(bool succeeds, int camera = kCamera) {
        LapiMotionAreas areas;
        EXPECT_EQ(m_client.LapiGetMotionAreas(camera, kStandardSize, areas), succeeds);
        EXPECT_EQ(areas, succeeds ? kDocumentAreas : kDefaultAreas);
    }

    CameraList m_list;
    CameraClient m_client;
    std::optional<PatientRequests> m_patience{ThisModule()};
};

TEST_F(CameraClientTest, ReadsAndWritesThroughARealServersDigestAuthentication) {
    m_list.Add({kCamera, web_camera::Address()});
    web_camera::SetDocument(std::string(200'000, ' ') + kDocument);
    ExpectRead(true);

    m_client.LapiPutMotionAreas(kCamera, kDocumentAreas);
    EXPECT_EQ(web_camera::Document(), FormatMotionAreas(kDocumentAreas));
}

TEST_F(CameraClientTest, AWrongPasswordFailsQuietly) {
    m_list.Add({kCamera, web_camera::Address(), "admin", "open barley"});
    web_camera::SetDocument(kDocument);
    ExpectRead(false);

    m_client.LapiPutMotionAreas(kCamera, kDefaultAreas);
    EXPECT_EQ(web_camera::Document(), kDocument);
}

TEST_F(CameraClientTest, SendsExactlyTheseBytes) {
    ScriptedCamera camera({HttpReply(200, kDocument)});
    m_list.Add({kCamera, camera.Address()});
    ExpectRead(true);

    // WinINet decides the order of the lines.
    const std::string request = camera.Requests().at(0);
    EXPECT_THAT(request, AllOf(StartsWith("GET " + kPath + " HTTP/1.0\r\n"), EndsWith("\r\n\r\n")));
    std::vector<std::string> headers;
    std::istringstream lines(request.substr(request.find('\n') + 1));
    for (std::string line; std::getline(lines, line, '\r') && !line.empty(); lines.ignore())
        headers.push_back(line);
    EXPECT_THAT(headers, testing::UnorderedElementsAre("Connection: keep-alive", "Cache-Control: no-cache",
                                                       "Accept: text/html, application/xhtml+xml",
                                                       "Accpet-Encoding: gzip, deflate",
                                                       "User-Agent: VexULAPI", "Host: " + camera.Address()));
    EXPECT_EQ(PatientRequests::AskedMs(), 50u);
}

TEST_F(CameraClientTest, AnswersOneChallengeACallAndCountsOn) {
    const std::string longNonce(3000, 'n');
    ScriptedCamera camera({Challenge(), Challenge(), Challenge("door", longNonce), HttpReply(200)});
    m_list.Add({kCamera, camera.Address()});
    ExpectRead(false);
    m_client.LapiPutMotionAreas(kCamera, kDocumentAreas);

    const auto put = AllOf(StartsWith("PUT " + kPath + " HTTP/1.0\r\n"), Not(HasSubstr("Content-Type")),
                           EndsWith("\r\n\r\n" + FormatMotionAreas(kDocumentAreas)));
    const auto anonymous = Not(HasSubstr("Authorization"));
    const std::string answer = "\r\nAuthorization: Digest username=\"admin\", realm=\"door\", nonce=\"" +
                               longNonce + "\", uri=\"" + kPath + "\",algorithm=MD5, response=\"";
    EXPECT_THAT(camera.Requests(), ElementsAre(anonymous, HasSubstr("nc=00000001,"), AllOf(put, anonymous),
                                               AllOf(put, HasSubstr(answer), HasSubstr("nc=00000002,"))));
}

TEST_F(CameraClientTest, AnswersTheDigestChallengeForMd5AmongOthers) {
    const std::string challenges =
        "WWW-Authenticate: Basic realm=\"door\"\r\n"
        "WWW-Authenticate: Digest realm=\"door\", qop=\"auth\"\r\n"
        "WWW-Authenticate: Digest realm=\"sha\", nonce=\"256\", algorithm=SHA-256, Digest realm=\"camera\", "
        "nonce=\"5eed\"\r\n";
    ScriptedCamera camera({HttpReply(401, "", challenges), HttpReply(200, kDocument)});
    m_list.Add({kCamera, camera.Address()});
    ExpectRead(true);
    EXPECT_THAT(camera.Requests(), ElementsAre(_, HasSubstr(R"(realm="camera", nonce="5eed",)")));
}

TEST_F(CameraClientTest, BadRepliesGiveTheDefaultArea) {
    const std::string whole = HttpReply(200, kDocument);
    const std::vector<std::string> replies = {
        "",
        "not HTTP at all\r\n\r\n",
        HttpReply(500, kDocument),
        HttpReply(200, "<html>"),
        whole.substr(0, whole.size() - 5),
        HttpReply(200, std::string(0x500000 - kDocument.size(), ' ') + kDocument),
        HttpReply(401, "", "WWW-Authenticate: Digest realm=\"a\r\nInjected: \"b\"\r\n"),
        HttpReply(401, "", "WWW-Authenticate: Basic realm=\"camera\"\r\n"),
        HttpReply(401, "", "WWW-Authenticate: Digest realm=\"camera\", qop=\"auth\"\r\n"),
    };
    for (int i = 0; i < std::ssize(replies); ++i) {
        SCOPED_TRACE(replies[i].substr(0, 100));
        ScriptedCamera camera({replies[i]});
        m_list.Add({i, camera.Address()});
        ExpectRead(false, i);
        EXPECT_THAT(camera.Requests(), SizeIs(1));
    }
}

TEST_F(CameraClientTest, FollowsNoRedirect) {
    ScriptedCamera other(std::vector(8, HttpReply(200, kDocument)));
    const std::string moved = "Location: http://" + other.Address() + kPath + "\r\n";
    const std::vector<std::string> scripts[] = {
        {HttpReply(302, "", moved)},
        {HttpReply(307, "", moved)},
        {Challenge(), HttpReply(302, "", moved)},
        {Challenge(), HttpReply(307, "", moved)},
    };
    for (int camera = 0; const auto& script : scripts) {
        SCOPED_TRACE(script.back().substr(0, 12));
        for (const bool put : {false, true}) {
            const ScriptedCamera redirecting(script);
            m_list.Add({camera, redirecting.Address()});
            if (put) {
                m_client.LapiPutMotionAreas(camera, kDocumentAreas);
            } else {
                ExpectRead(false, camera);
            }
            EXPECT_THAT(redirecting.Requests(), SizeIs(script.size()));
            ++camera;
        }
    }
    EXPECT_THAT(other.Requests(), IsEmpty());
}

TEST_F(CameraClientTest, ReachesACameraByName) {
    ScriptedCamera camera({HttpReply(200, kDocument)});
    m_list.Add({kCamera, "localhost" + camera.Address().substr(camera.Address().find(':'))});
    ExpectRead(true);
}

TEST_F(CameraClientTest, InterruptsASendThatNeverEnds) {
    // As on Windows, where a send fails once its request has been closed.
    const auto sendUntilClosed = [](HINTERNET request, const char*, DWORD, void*, DWORD) WINAPI {
        for (DWORD type, size = sizeof type;
             InternetQueryOptionA(request, INTERNET_OPTION_HANDLE_TYPE, &type, &size);) {
            Sleep(10);
        }
        return FALSE;
    };
    const ImportHook hook(ThisModule(), "HttpSendRequestA", +sendUntilClosed);
    ScriptedCamera camera({});
    m_list.Add({kCamera, camera.Address()});
    ExpectRead(false);
}

TEST_F(CameraClientTest, GivesUpOnASilentAbsentOrUnlistedCamera) {
    m_patience.reset();
    ExpectRead(false);
    {
        ScriptedCamera silent({});
        m_list.Add({kCamera, silent.Address()});
        ExpectRead(false);
    }
    ExpectRead(false);
}

}  // namespace
}  // namespace lumora::test
