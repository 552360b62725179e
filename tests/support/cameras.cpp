/*
 * Provides the cameras that network tests talk to: one that plays back prepared replies, one that
 * never accepts a connection, and access to a real server named by environment variables. The
 * scripted camera serves one connection at a time on its own thread and records each request under
 * a lock for the test to read. Both local cameras listen on loopback and release Winsock when
 * destroyed. A replacement for InternetSetOptionA lengthens receive timeouts while noting what was
 * asked for.
 */
#include <winsock2.h>

// Winsock has to precede <windows.h>.
#include <wininet.h>

#include <cstdlib>
#include <stdexcept>

#include "formats/decimal.h"
#include "support/cameras.h"
#include "support/sandbox.h"

namespace lumora::test {
namespace {

// Whole means the blank line has arrived and as many bytes after it as Content-Length says. With
// the blank line at 40 and a length of 5, that takes 49 bytes. A length found only in the body is
// ignored.
bool IsWholeRequest(std::string_view request) {
    constexpr std::string_view kBlankLine = "\r\n\r\n", kLength = "Content-Length:";
    const size_t end = request.find(kBlankLine);
    if (end == request.npos) return false;
    const size_t field = request.find(kLength);
    const size_t length = field < end ? ParseDecimal(request.substr(field + kLength.size())) : 0;
    return request.size() >= end + kBlankLine.size() + length;
}

std::string ReceiveRequest(SOCKET connection) {
    std::string request;
    while (!IsWholeRequest(request)) {
        char piece[4096];
        const int count = recv(connection, piece, sizeof piece, 0);
        // The peer closed or failed. What came so far is returned, possibly nothing.
        if (count <= 0) break;
        request.append(piece, count);
    }
    return request;
}

/// On a free port of loopback. WSACleanup is the caller's.
SOCKET Listen(int backlog, sockaddr_in& address) {
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);

    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, backlog);
    // The port was left at 0 for bind, so the one the system chose has to be read back.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return listener;
}

void SendReply(SOCKET connection, std::string_view reply) {
    // Without the kDrips mark rfind gives npos, so the whole reply is sent and the loop is
    // skipped. With it, the text before the mark goes out, then a blank every 20 ms until sending
    // fails, which keeps a client receiving without ever finishing.
    const size_t length = std::min(reply.rfind(kDrips), reply.size());
    send(connection, reply.data(), length, 0);
    while (length < reply.size() && send(connection, " ", 1, 0) == 1) Sleep(20);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) throw std::runtime_error("this test needs the server of scripts/camera.sh");
    return value;
}

fs::path DocumentPath() {
    return "Z:" + Environment("LUMORA_CAMERA_DOCUMENT");
}

}  // namespace

BOOL WINAPI PatientRequests::SetOption(void* handle, DWORD option, void* value, DWORD size) {
    DWORD stretchedMs = 30'000;
    if (option == INTERNET_OPTION_RECEIVE_TIMEOUT) {
        // Keeps the caller's timeout for the test to check, while the real call gets 30 seconds,
        // so a slow machine does not cause a timeout. Other options pass unchanged.
        s_askedMs = *static_cast<DWORD*>(value);
        value = &stretchedMs;
    }
    // Looked up, since this program's own import may be the one that is hooked.
    const auto real =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("wininet"), "InternetSetOptionA"));
    return reinterpret_cast<decltype(&InternetSetOptionA)>(real)(handle, option, value, size);
}

// The extra headers are inserted as they are, so each must bring its own line break.
std::string HttpReply(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.0 " + std::to_string(status) + " Scripted\r\n" + headers +
           "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Challenge(const std::string& realm, const std::string& nonce) {
    return HttpReply(
        401, "Who is there?",
        "WWW-Authenticate: Digest realm=\"" + realm + "\", nonce=\"" + nonce + "\", qop=\"auth\"\r\n");
}

std::string AreasDocument(const std::string& elements) {
    return R"({"Response":{"Data":{"RectangleAreas":[)" + elements + "]}}}";
}

ScriptedCamera::ScriptedCamera(std::vector<std::string> replies) {
    sockaddr_in address;
    m_listener = Listen(SOMAXCONN, address);
    m_port = ntohs(address.sin_port);
    // Started last, because Serve reads the listener. Clients may connect at once, since the
    // system queues them until accept.
    m_thread = std::thread(&ScriptedCamera::Serve, this, std::move(replies));
}

ScriptedCamera::~ScriptedCamera() {
    // Closing the listener makes accept fail, which ends Serve and lets the join return. Winsock
    // goes last because Serve still closes its unanswered connections.
    closesocket(m_listener);
    m_thread.join();
    WSACleanup();
}

std::vector<std::string> ScriptedCamera::Requests() const {
    std::scoped_lock lock(m_lock);
    return m_requests;
}

void ScriptedCamera::Serve(const std::vector<std::string>& replies) {
    std::vector<SOCKET> unanswered;
    auto reply = replies.begin();
    for (SOCKET connection; (connection = accept(m_listener, nullptr, nullptr)) != INVALID_SOCKET;) {
        const std::string request = ReceiveRequest(connection);
        // A connection that sent nothing is neither recorded nor given a reply, so it does not
        // shift the script.
        if (request.empty()) {
            closesocket(connection);
            continue;
        }
        {
            std::scoped_lock lock(m_lock);
            // Recorded before the reply goes out, so a client that has its answer can rely on
            // Requests to include it.
            m_requests.push_back(request);
        }
        if (reply == replies.end()) {
            // Once the replies are used up, connections stay open in silence until the camera is
            // destroyed, so the client has to time out.
            unanswered.push_back(connection);
            continue;
        }
        SendReply(connection, *reply);
        closesocket(connection);
        ++reply;
    }
    for (const SOCKET connection : unanswered) closesocket(connection);
}

// Nobody accepts, and the queue of waiting connections is full.
OfflineCamera::OfflineCamera() {
    sockaddr_in address;
    m_sockets.push_back(Listen(0, address));
    m_port = ntohs(address.sin_port);
    for (int i = 0; i < 4; ++i) {
        const SOCKET filler = m_sockets.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
        // A blocking connect could wait here for a long time. The result is not checked, as an
        // attempt still under way is expected.
        u_long nonBlocking = 1;
        ioctlsocket(filler, FIONBIO, &nonBlocking);
        connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
}

OfflineCamera::~OfflineCamera() {
    for (const SOCKET each : m_sockets) closesocket(each);
    WSACleanup();
}

std::string web_camera::Address() {
    return Environment("LUMORA_CAMERA_ADDRESS");
}

// Gives the bytes unchanged, from the same file that SetDocument writes.
std::string web_camera::Document() {
    const Bytes bytes = ReadBytes(DocumentPath());
    return {bytes.begin(), bytes.end()};
}

void web_camera::SetDocument(const std::string& text) {
    WriteText(DocumentPath(), text);
}

}  // namespace lumora::test
