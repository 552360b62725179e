#include "platform/network.h"

#include <winsock2.h>

#include <ws2tcpip.h>

#include "platform/handles.h"

namespace lumora {
namespace {

/// Attempts to connect that run side by side, since a name may have an address that leads nowhere.
class Attempts {
public:
    Attempts() = default;
    Attempts(const Attempts&) = delete;
    Attempts& operator=(const Attempts&) = delete;
    ~Attempts() {
        while (m_pending.fd_count > 0) Drop(m_pending.fd_array[0]);
    }

    void Start(const addrinfo& address) {
        if (m_pending.fd_count == FD_SETSIZE) return;
        const SOCKET attempt = socket(address.ai_family, address.ai_socktype, address.ai_protocol);
        if (attempt == INVALID_SOCKET) return;
        FD_SET(attempt, &m_pending);
        u_long nonBlocking = 1;
        const bool started = ioctlsocket(attempt, FIONBIO, &nonBlocking) == 0 &&
                             (connect(attempt, address.ai_addr, address.ai_addrlen) == 0 ||
                              WSAGetLastError() == WSAEWOULDBLOCK);
        if (!started) Drop(attempt);
    }

    bool AnySucceeds(uint32_t withinMs) {
        const DWORD start = GetTickCount();
        for (DWORD spent = 0; m_pending.fd_count > 0 && spent < withinMs; spent = GetTickCount() - start) {
            const long leftMs = withinMs - spent;
            timeval left{leftMs / 1000, leftMs % 1000 * 1000};
            fd_set connected = m_pending, refused = m_pending;
            if (select(0, nullptr, &connected, &refused, &left) <= 0) return false;
            if (connected.fd_count > 0) return true;
            for (u_int i = 0; i < refused.fd_count; ++i) Drop(refused.fd_array[i]);
        }
        return false;
    }

private:
    void Drop(SOCKET attempt) {
        FD_CLR(attempt, &m_pending);
        closesocket(attempt);
    }

    fd_set m_pending{};
};

bool Connects(const char* server, const char* port, uint32_t withinMs) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    Owned<addrinfo*, freeaddrinfo> addresses;
    if (getaddrinfo(server, port, &wanted, Out(addresses)) != 0) return false;

    Attempts attempts;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next)
        attempts.Start(*address);
    return attempts.AnySucceeds(withinMs);
}

}  // namespace

bool AcceptsConnection(const std::string& server, uint16_t port, uint32_t withinMs) {
    const std::string service = std::to_string(port);
    if (WSADATA winsock; WSAStartup(MAKEWORD(2, 2), &winsock) != 0) return false;
    const bool accepted = Connects(server.c_str(), service.c_str(), withinMs);
    WSACleanup();
    return accepted;
}

}  // namespace lumora
