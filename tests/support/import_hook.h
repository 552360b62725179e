// Lets a test decide what Windows answers the code under test: the time, the language, a failure.
#pragma once

#include <windows.h>

#include <atomic>

#include "base/ticks.h"

namespace lumora::test {

/// Redirects the calls that a module makes to an imported function, for as long as both exist.
class ImportHook {
public:
    template <typename Function>
    ImportHook(HMODULE module, const char* name, Function* replacement) : m_module(module) {
        Install(name, reinterpret_cast<void*>(replacement));
    }
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

private:
    void Install(const char* name, void* replacement);

    HMODULE m_module;
    void** m_slot = nullptr;
    void* m_original = nullptr;
    void* m_replacement = nullptr;
};

/// A module's GetTickCount, standing still until it is advanced. It starts just short of its wrap.
class FakeTicks {
public:
    explicit FakeTicks(HMODULE module, Tick start = -2'000) : m_hook(module, "GetTickCount", Now) {
        s_now = start;
    }
    void Advance(uint32_t milliseconds) { s_now += milliseconds; }

private:
    static DWORD WINAPI Now() { return s_now; }

    static inline std::atomic<Tick> s_now;
    ImportHook m_hook;
};

/// Lets a test see, without waiting for a time, that the thread that made it would wait for a lock of a
/// module: before it waits, the event is set, so that whoever holds the lock can be let go on.
class LockWaits {
public:
    LockWaits(HMODULE module, HANDLE event) : m_hook(module, "EnterCriticalSection", Enter) {
        s_thread = GetCurrentThreadId();
        s_event = event;
        s_waited = false;
    }
    bool Waited() const { return s_waited; }

private:
    static void WINAPI Enter(CRITICAL_SECTION* section) {
        if (TryEnterCriticalSection(section)) return;
        if (GetCurrentThreadId() == s_thread) {
            s_waited = true;
            SetEvent(s_event);
        }
        EnterCriticalSection(section);
    }

    static inline std::atomic<DWORD> s_thread;
    static inline std::atomic<HANDLE> s_event;
    static inline std::atomic<bool> s_waited;
    ImportHook m_hook;
};

constexpr LANGID kHebrew = MAKELANGID(LANG_HEBREW, SUBLANG_DEFAULT);

/// The system's language as a module sees it.
class FakeSystemLanguage {
public:
    FakeSystemLanguage(HMODULE module, LANGID language) : m_hook(module, "GetSystemDefaultLangID", Get) {
        s_language = language;
    }

private:
    static LANGID WINAPI Get() { return s_language; }

    static inline LANGID s_language;
    ImportHook m_hook;
};

}  // namespace lumora::test
