#pragma once

#include <functional>

#include "base/ticks.h"
#include "platform/handles.h"

namespace lumora {

/// Interrupts work that takes too long, from a thread that ends with this object. Not for use under the
/// loader lock.
class Deadline {
public:
    /// Throws std::bad_alloc if the system has no thread to give.
    Deadline(uint32_t afterMs, std::function<void()> interrupt);
    ~Deadline();

    uint32_t RemainingMs() const;

private:
    static DWORD WINAPI Watch(void* deadline);

    const Tick m_start = GetTickCount();
    const uint32_t m_afterMs;
    const std::function<void()> m_interrupt;
    const KernelHandle m_met;
    KernelHandle m_thread;
};

}  // namespace lumora
