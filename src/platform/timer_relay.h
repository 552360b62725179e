#pragma once

#include <windows.h>

namespace lumora {

/// A timer procedure that lives outside this library, and so can outlive it.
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
    alignas(kPageBytes) char m_code[kPageBytes];
    void* volatile m_target;
};

}  // namespace lumora
