// REST cameras for tests: the host's list of them, a scripted one, and a real web server that plays one.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "camera_list.h"
#include "support/import_hook.h"

namespace lumora::test {

/// The host's camera list in the real registry: empty at first, and deleted afterwards.
class CameraList {
public:
    CameraList() { host::DeleteCameraList(); }
    ~CameraList() { host::DeleteCameraList(); }

    void Add(const host::IpCamera& camera) { host::WriteCameraRecord(m_count++, camera); }

private:
    int m_count = 0;
};

/// Stretches a module's receive time-out, which a busy test machine would miss. Every test that expects an
/// answer from a camera needs one.
class PatientRequests {
public:
    explicit PatientRequests(HMODULE module) : m_hook(module, "InternetSetOptionA", SetOption) {}

    /// The time-out that the module last asked for.
    static DWORD AskedMs() { return s_askedMs; }

private:
    static BOOL WINAPI SetOption(void* handle, DWORD option, void* value, DWORD size);

    static inline std::atomic<DWORD> s_askedMs;
    ImportHook m_hook;
};

/// A whole HTTP reply. Each of `headers` ends in a line break.
std::string HttpReply(int status, const std::string& body = "", const std::string& headers = "");

/// A 401 reply with a digest challenge.
std::string Challenge(const std::string& realm = "camera", const std::string& nonce = "5eed");

/// The body in which a camera reports its areas; `elements` are JSON objects with commas between them.
std::string AreasDocument(const std::string& elements);

/// Ends a reply that then goes on with blanks, slowly but never falling silent, until the client hangs up.
constexpr char kDrips[] = "<drips>";

/// A server on loopback that gives its replies in order, one to a request, and then falls silent.
class ScriptedCamera {
public:
    explicit ScriptedCamera(std::vector<std::string> replies);
    ~ScriptedCamera();

    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

    /// Byte for byte, bodies included. A request is listed before it is answered.
    std::vector<std::string> Requests() const;

private:
    void Serve(const std::vector<std::string>& replies);

    UINT_PTR m_listener;
    int m_port;
    mutable std::mutex m_lock;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

/// A port on loopback that drops connection attempts, as a camera that is switched off does.
class OfflineCamera {
public:
    OfflineCamera();
    ~OfflineCamera();

    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    int m_port;
    std::vector<UINT_PTR> m_sockets;
};

/// The lighttpd of scripts/camera.sh. It demands host::IpCamera's default login, by digest with SHA-256
/// offered before MD5 in a realm that holds a backslash, and keeps one document: a GET gives it and a PUT
/// replaces it.
namespace web_camera {

std::string Address();
std::string Document();
void SetDocument(const std::string& text);

}  // namespace web_camera

}  // namespace lumora::test
