#pragma once

#include <windows.h>

#include <wininet.h>

#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumora {

/// An HTTP request to a camera, with a session and a connection of its own. It can be sent more than once.
class CameraRequest {
public:
    /// A request that cannot be opened fails when it is sent.
    CameraRequest(const char* method, const std::string& url);

    const std::string& Path() const { return m_path; }

    /// Does nothing if the request has such a header already.
    void AddHeader(std::string_view header);

    /// Returns the reply's status code, or 0 if there is no reply.
    int Send(std::string_view body);

    std::string ReplyHeaders() const;

    /// Reads until the body ends, the camera falls silent, or there are `maxBytes`.
    std::string ReadBody(size_t maxBytes);

private:
    using Handle = Owned<HINTERNET, InternetCloseHandle>;

    std::string m_path;
    Handle m_session;
    Handle m_connection;
    Handle m_request;
};

}  // namespace lumora
