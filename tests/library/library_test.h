#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

#include "lumora/lumora.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace lumora::test {

/// The library, loaded now if it is not yet.
HMODULE Library();

/// The next call to an export loads it afresh.
void UnloadLibrary();

/// Gives up the test's reference to the library, as a host does that unloads it, without asking whether it
/// is gone: a timer's tick may hold it a little longer.
void ReleaseLibrary();

/// Loads for good the libraries that Lumora.dll imports: what those do as they come and go is not its doing.
void PinImportedLibraries();

/// Runs `work` on the calling thread as a host's library does from its attach: under the loader lock.
void RunUnderTheLoaderLock(const std::function<void()>& work);

/// Tells one thread of a test that another has come to a point. Where the library would deadlock the wait
/// would last for ever; it gives up after half a minute instead, which no busy machine comes near.
class Signal {
public:
    void Raise() { SetEvent(m_event.get()); }
    bool Wait() const { return WaitForSingleObject(m_event.get(), kPatienceMs) == WAIT_OBJECT_0; }

private:
    static constexpr DWORD kPatienceMs = 30'000;
    KernelHandle m_event{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

/// The thread of a host that shuts down once `ready` is raised: it terminates and releases the library, then
/// raises `done`.
std::thread ShutDownOnceRaised(Signal& ready, Signal& done);

/// Counts the access violations that the calling thread meets while this lives, also those that the system
/// then swallows, as Wine does in a timer's tick.
class AccessViolations {
public:
    AccessViolations();
    ~AccessViolations();
    AccessViolations(const AccessViolations&) = delete;
    AccessViolations& operator=(const AccessViolations&) = delete;

    int Count() const { return s_count; }

private:
    static LONG WINAPI Note(EXCEPTION_POINTERS* exception);

    static inline std::atomic<int> s_count;
    static inline std::atomic<DWORD> s_thread;
    void* m_handler;
};

/// Tests of the real Lumora.dll. They call its exports as any host does: the first call loads the library,
/// so files written before it are there at start-up, and the end of the test unloads it.
class LibraryTest : public SandboxTest {
protected:
    ~LibraryTest() override { UnloadLibrary(); }
};

}  // namespace lumora::test
