#include "dialogs_motion/camera/camera_request.h"

#include <algorithm>
#include <optional>

namespace lumora {
namespace {

constexpr char kUserAgent[] = "VexULAPI";
constexpr DWORD kFlags =
    INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES;

/// Short, because a dialog waits for every camera in turn.
constexpr DWORD kReceiveTimeoutMs = 50;

// "Accpet" is how cameras have always got it. Spelt right, it would invite replies that we cannot unpack.
constexpr std::string_view kHeaders[] = {
    "Connection:keep-alive",
    "Cache-Control: no-cache\r\n",
    "Accept: text/html, application/xhtml+xml\r\n",
    "Accpet-Encoding: gzip, deflate\r\n",
};

struct Url {
    std::string server;
    INTERNET_PORT port;
    std::string path;
};

std::optional<Url> SplitUrl(const std::string& url) {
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

}  // namespace

CameraRequest::CameraRequest(const char* method, const std::string& url) {
    const auto target = SplitUrl(url);
    if (!target) return;
    m_path = target->path;

    m_session.reset(InternetOpenA(kUserAgent, INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!m_session) return;
    m_connection.reset(InternetConnectA(m_session.get(), target->server.c_str(), target->port, nullptr,
                                        nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!m_connection) return;
    m_request.reset(HttpOpenRequestA(m_connection.get(), method, m_path.c_str(), "HTTP/1.0", nullptr, nullptr,
                                     kFlags, 0));
    if (!m_request) return;

    for (const std::string_view header : kHeaders) AddHeader(header);
    DWORD timeout = kReceiveTimeoutMs;
    InternetSetOptionA(m_request.get(), INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
}

void CameraRequest::AddHeader(std::string_view header) {
    HttpAddRequestHeadersA(m_request.get(), header.data(), header.size(), HTTP_ADDREQ_FLAG_ADD_IF_NEW);
}

int CameraRequest::Send(std::string_view body) {
    if (!m_request ||
        !HttpSendRequestA(m_request.get(), nullptr, 0, const_cast<char*>(body.data()), body.size())) {
        return 0;
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    HttpQueryInfoA(m_request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
    return status;
}

std::string CameraRequest::ReplyHeaders() const {
    DWORD size = 0;
    HttpQueryInfoA(m_request.get(), HTTP_QUERY_RAW_HEADERS_CRLF, nullptr, &size, nullptr);
    std::string headers(size, '\0');
    if (!HttpQueryInfoA(m_request.get(), HTTP_QUERY_RAW_HEADERS_CRLF, headers.data(), &size, nullptr))
        return {};
    headers.resize(size);
    return headers;
}

std::string CameraRequest::ReadBody(size_t maxBytes) {
    std::string body;
    while (body.size() < maxBytes) {
        char piece[8192];
        const DWORD wanted = std::min(sizeof piece, maxBytes - body.size());
        DWORD count = 0;
        if (!InternetReadFile(m_request.get(), piece, wanted, &count) || count == 0) break;
        body.append(piece, count);
    }
    return body;
}

}  // namespace lumora
