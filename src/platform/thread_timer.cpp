#include "platform/thread_timer.h"

namespace lumora {

ThreadTimer::~ThreadTimer() {
    // A timer ends with its thread.
    if (!m_id || WaitForSingleObject(m_thread.get(), 0) == WAIT_OBJECT_0) return;

    if (m_threadId == GetCurrentThreadId()) {
        KillTimer(nullptr, m_id);
    } else if (m_relay) {
        m_relay.release()->Abandon();
    }
}

void ThreadTimer::Start(UINT periodMs, TIMERPROC procedure) {
    std::scoped_lock lock(m_lock);
    if (m_id) return;
    m_threadId = GetCurrentThreadId();
    m_thread.reset(OpenThread(SYNCHRONIZE, FALSE, m_threadId));
    m_relay.reset(TimerRelay::Create(procedure));
    m_id = SetTimer(nullptr, 0, periodMs, m_relay ? m_relay->Procedure() : procedure);
}

}  // namespace lumora
