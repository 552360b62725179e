#include "platform/thread_timer.h"

namespace lumora {

ThreadTimer::~ThreadTimer() {
    // On any other thread the id would name somebody else's timer.
    if (m_id && m_thread == GetCurrentThreadId()) KillTimer(nullptr, m_id);
}

void ThreadTimer::Start(UINT periodMs, TIMERPROC procedure) {
    std::scoped_lock lock(m_lock);
    if (m_id) return;
    m_id = SetTimer(nullptr, 0, periodMs, procedure);
    m_thread = GetCurrentThreadId();
}

}  // namespace lumora
