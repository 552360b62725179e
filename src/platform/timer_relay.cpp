#include "platform/timer_relay.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace lumora {
namespace {

struct [[gnu::packed]] MachineCode {
    uint8_t jump[2] = {0xFF, 0x25};  // jmp [target]
    void* volatile* target = nullptr;

    uint8_t pushTimerId[4] = {0xFF, 0x74, 0x24, 0x0C};  // push [esp + 12]
    uint8_t pushNoWindow[2] = {0x6A, 0x00};             // push 0
    uint8_t load = 0xB8;                                // mov eax, killTimer
    FARPROC killTimer = nullptr;
    uint8_t call[2] = {0xFF, 0xD0};         // call eax
    uint8_t leave[3] = {0xC2, 0x10, 0x00};  // ret 16
};
static_assert(sizeof(void*) == 4, "The code is that of a 32-bit x86 processor.");

}  // namespace

TimerRelay* TimerRelay::Create(TIMERPROC target) {
    // The exported address, not the one of a stub inside this library.
    const FARPROC killTimer = GetProcAddress(GetModuleHandleA("user32.dll"), "KillTimer");
    void* pages = VirtualAlloc(nullptr, sizeof(TimerRelay), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!pages) return nullptr;

    auto* relay = new (pages) TimerRelay;
    relay->m_target = reinterpret_cast<void*>(target);
    new (relay->m_code) MachineCode{.target = &relay->m_target, .killTimer = killTimer};
    if (DWORD before; !VirtualProtect(relay->m_code, kPageBytes, PAGE_EXECUTE_READ, &before)) {
        Free(relay);
        return nullptr;
    }
    FlushInstructionCache(GetCurrentProcess(), relay->m_code, sizeof(MachineCode));
    return relay;
}

void TimerRelay::Free(TimerRelay* relay) {
    VirtualFree(relay, 0, MEM_RELEASE);
}

TIMERPROC TimerRelay::Procedure() {
    return reinterpret_cast<TIMERPROC>(m_code);
}

void TimerRelay::Abandon() {
    m_target = m_code + offsetof(MachineCode, pushTimerId);
}

}  // namespace lumora
