#pragma once

#include <windows.h>

#include "platform/lock.h"

namespace lumora {

/// A timer without a window: it fires while the thread that started it dispatches messages.
class ThreadTimer {
public:
    ~ThreadTimer();

    /// Does nothing if the timer runs already. May be called from any thread.
    void Start(UINT periodMs, TIMERPROC procedure);

private:
    CCriticalSection m_lock;
    UINT_PTR m_id = 0;
    DWORD m_thread = 0;
};

}  // namespace lumora
