#pragma once

#include <windows.h>

#include <wininet.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "platform/deadline.h"
#include "platform/handles.h"

namespace lumora {

/// An HTTP request to a camera, with a session and a connection of its own. It can be sent more than once. It
/// goes to its URL's server and nowhere else: a redirect is a reply like any other.
/// Three seconds after it was made, whatever it is doing fails, and so does all that follows.
class CameraRequest {
public:
    /// A request that cannot be opened fails when it is sent.
    CameraRequest(const char* method, const std::string& url);

    const std::string& Path() const { return m_url.path; }

    /// Does nothing if the request has such a header already.
    void AddHeader(std::string_view header);

    /// Returns the reply's status code, or 0 if there is no reply.
    int Send(std::string_view body);

    std::string ReplyHeaders() const;

    /// Reads until the body ends, the camera falls silent, or there are `maxBytes`. Nothing if the time has
    /// run out.
    std::optional<std::string> ReadBody(size_t maxBytes);

private:
    using Handle = Owned<HINTERNET, InternetCloseHandle>;

    struct Url {
        std::string server;
        INTERNET_PORT port = 0;
        std::string path;
    };

    /// Any thread may close it, which makes a call that is waiting on it fail.
    struct SharedHandle : std::atomic<HINTERNET> {
        ~SharedHandle() { Close(); }
        void Close() {
            if (const HINTERNET handle = exchange(nullptr)) InternetCloseHandle(handle);
        }
    };

    static std::optional<Url> SplitUrl(const std::string& url);

    Url m_url;
    Handle m_session;
    Handle m_connection;
    SharedHandle m_request;
    /// Last, so that it ends before the request does.
    std::optional<Deadline> m_deadline;
};

}  // namespace lumora
