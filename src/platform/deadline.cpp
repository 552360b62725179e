#include "platform/deadline.h"

#include <new>

#include "platform/guard.h"

namespace lumora {

Deadline::Deadline(uint32_t afterMs, std::function<void()> interrupt)
    : m_afterMs(afterMs),
      m_interrupt(std::move(interrupt)),
      m_met(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (m_met) m_thread.reset(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
    if (!m_thread) throw std::bad_alloc();
}

Deadline::~Deadline() {
    SetEvent(m_met.get());
    WaitForSingleObject(m_thread.get(), INFINITE);
}

uint32_t Deadline::RemainingMs() const {
    return m_afterMs - std::min<uint32_t>(GetTickCount() - m_start, m_afterMs);
}

DWORD WINAPI Deadline::Watch(void* deadline) {
    const auto& self = *static_cast<const Deadline*>(deadline);
    if (WaitForSingleObject(self.m_met.get(), self.RemainingMs()) == WAIT_TIMEOUT) Guarded(self.m_interrupt);
    return 0;
}

}  // namespace lumora
