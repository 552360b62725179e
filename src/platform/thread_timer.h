#pragma once

#include <windows.h>

#include "platform/handles.h"
#include "platform/lock.h"
#include "platform/timer_relay.h"

namespace lumora {

/// A timer without a window: it fires while the thread that started it dispatches messages.
class ThreadTimer {
public:
    /// On any thread. Only its own can kill a timer, so elsewhere it is left to kill itself when next due.
    ~ThreadTimer();

    /// Does nothing if the timer runs already. May be called from any thread.
    void Start(UINT periodMs, TIMERPROC procedure);

private:
    CCriticalSection m_lock;
    UINT_PTR m_id = 0;
    DWORD m_threadId = 0;
    /// While it is open, no other thread can get the same id.
    KernelHandle m_thread;
    Owned<TimerRelay*, TimerRelay::Free> m_relay;
};

}  // namespace lumora
