#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

namespace lumora {

/// A timer procedure that lives outside this library, and so can outlive it. For the length of each call it
/// holds a reference to the library of its target, so that an unload on another thread leaves that library in
/// place until the call has returned; the last reference may then be dropped by the relay itself.
class TimerRelay {
public:
    /// Null if the system has no memory for it, or forbids generated code.
    static TimerRelay* Create(TIMERPROC target);
    static void Free(TimerRelay* relay);

    /// What to give SetTimer. It passes every call on to the target.
    TIMERPROC Procedure();

    /// From now on the procedure only kills the timer that calls it. The relay can then never be freed.
    void Abandon();

private:
    static constexpr size_t kPageBytes = 4096;

    // A page each, so that none is both writable and executable.
    alignas(kPageBytes) uint8_t m_code[kPageBytes];
    TIMERPROC m_target = nullptr;
    std::atomic<bool> m_abandoned = false;
};

}  // namespace lumora
