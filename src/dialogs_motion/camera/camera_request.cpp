#include "dialogs_motion/camera/camera_request.h"

#include <algorithm>

#include "platform/network.h"

namespace lumora {
namespace {

constexpr char kUserAgent[] = "VexULAPI";
// Followed, a redirect would take the camera's login and areas to another server.
constexpr DWORD kFlags = INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_CACHE_WRITE |
                         INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_AUTO_REDIRECT;

// Short, because the host's thread waits for every camera in turn.
constexpr uint32_t kConnectTimeoutMs = 1'000;
constexpr uint32_t kReceiveTimeoutMs = 50;
constexpr uint32_t kExchangeTimeoutMs = 3'000;

// "Accpet" is how cameras have always got it. Spelt right, it would invite replies that we cannot unpack.
constexpr std::string_view kHeaders[] = {
    "Connection:keep-alive",
    "Cache-Control: no-cache\r\n",
    "Accept: text/html, application/xhtml+xml\r\n",
    "Accpet-Encoding: gzip, deflate\r\n",
};

void SetTimeout(HINTERNET request, DWORD option, DWORD milliseconds) {
    InternetSetOptionA(request, option, &milliseconds, sizeof milliseconds);
}

}  // namespace

std::optional<CameraRequest::Url> CameraRequest::SplitUrl(const std::string& url) {
    if (url.find_first_of("\r\n") != url.npos) return std::nullopt;

    // A length without a buffer asks for a pointer into the URL.
    URL_COMPONENTSA parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = parts.dwUrlPathLength = 1;
    if (!InternetCrackUrlA(url.c_str(), 0, 0, &parts) || !parts.dwHostNameLength || !parts.dwUrlPathLength) {
        return std::nullopt;
    }
    return Url{{parts.lpszHostName, parts.dwHostNameLength},
               parts.nPort,
               {parts.lpszUrlPath, parts.dwUrlPathLength}};
}

CameraRequest::CameraRequest(const char* method, const std::string& url) {
    const auto target = SplitUrl(url);
    if (!target) return;
    m_url = *target;

    m_session.reset(InternetOpenA(kUserAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!m_session) return;
    m_connection.reset(InternetConnectA(m_session.get(), m_url.server.c_str(), m_url.port, nullptr, nullptr,
                                        INTERNET_SERVICE_HTTP, 0, 0));
    if (!m_connection) return;
    m_request.store(HttpOpenRequestA(m_connection.get(), method, m_url.path.c_str(), "HTTP/1.0", nullptr,
                                     nullptr, kFlags, 0));
    if (!m_request) return;

    for (const std::string_view header : kHeaders) AddHeader(header);
    SetTimeout(m_request, INTERNET_OPTION_CONNECT_TIMEOUT, kConnectTimeoutMs);
    SetTimeout(m_request, INTERNET_OPTION_RECEIVE_TIMEOUT, kReceiveTimeoutMs);
    m_deadline.emplace(kExchangeTimeoutMs, [this] { m_request.Close(); });
}

void CameraRequest::AddHeader(std::string_view header) {
    HttpAddRequestHeadersA(m_request, header.data(), header.size(), HTTP_ADDREQ_FLAG_ADD_IF_NEW);
}

int CameraRequest::Send(std::string_view body) {
    if (!m_request) return 0;
    // Not every WinINet heeds its connect time-out, and then it waits minutes for a camera that is off.
    const uint32_t connectMs = std::min(kConnectTimeoutMs, m_deadline->RemainingMs());
    if (!AcceptsConnection(m_url.server, m_url.port, connectMs) ||
        !HttpSendRequestA(m_request, nullptr, 0, const_cast<char*>(body.data()), body.size())) {
        return 0;
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    HttpQueryInfoA(m_request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
    return status;
}

std::string CameraRequest::ReplyHeaders() const {
    DWORD size = 0;
    HttpQueryInfoA(m_request, HTTP_QUERY_RAW_HEADERS_CRLF, nullptr, &size, nullptr);
    std::string headers(size, '\0');
    if (!HttpQueryInfoA(m_request, HTTP_QUERY_RAW_HEADERS_CRLF, headers.data(), &size, nullptr)) return {};
    headers.resize(size);
    return headers;
}

std::optional<std::string> CameraRequest::ReadBody(size_t maxBytes) {
    std::string body;
    while (body.size() < maxBytes) {
        // Only what has arrived: a read waits until it is full, and closing may not interrupt it.
        DWORD count = 0;
        if (!InternetQueryDataAvailable(m_request, &count, 0, 0) || count == 0) break;
        char piece[8192];
        const DWORD wanted = std::min<size_t>({count, sizeof piece, maxBytes - body.size()});
        if (!InternetReadFile(m_request, piece, wanted, &count) || count == 0) break;
        body.append(piece, count);
    }
    if (!m_request) return std::nullopt;
    return body;
}

}  // namespace lumora
