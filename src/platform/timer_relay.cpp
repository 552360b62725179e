#include "platform/timer_relay.h"

#include <cstring>
#include <initializer_list>
#include <new>

namespace lumora {
namespace {

static_assert(sizeof(void*) == 4, "The code is that of a 32-bit x86 processor.");
static_assert(sizeof(std::atomic<bool>) == 1 && std::atomic<bool>::is_always_lock_free);

/// Writes the few 32-bit x86 instructions that a relay needs, named as an assembler would name them.
class X86Code {
public:
    using Label = uint8_t*;

    explicit X86Code(uint8_t* at) : m_start(at), m_at(at) {}

    void CmpByteZero(const volatile void* at) { Emit({0x80, 0x3D}, at, {0x00}); }
    void TestEax() { Emit({0x85, 0xC0}); }

    /// Short jumps forward, to where `Land` is next called with their label.
    Label Jz() { return ShortJump(0x74); }
    Label Jnz() { return ShortJump(0x75); }
    void Land(Label jump) { *jump = static_cast<uint8_t>(m_at - jump - 1); }

    void Push(uint8_t value) { Emit({0x6A, value}); }
    void PushEsp() { Emit({0x54}); }
    void PushEax() { Emit({0x50}); }
    void PushEcx() { Emit({0x51}); }
    void PushAt(const volatile void* at) { Emit({0xFF, 0x35}, at); }
    void PushStack(uint8_t offset) { Emit({0xFF, 0x74, 0x24, offset}); }
    void PopEax() { Emit({0x58}); }
    void PopEcx() { Emit({0x59}); }
    void AddEsp(uint8_t bytes) { Emit({0x83, 0xC4, bytes}); }

    /// Through eax, which no call preserves anyway.
    void Call(const void* function) { Emit({0xB8}, function, {0xFF, 0xD0}); }
    void Jmp(const void* function) { Emit({0xB8}, function, {0xFF, 0xE0}); }
    void CallAt(const volatile void* at) { Emit({0xFF, 0x15}, at); }
    void Ret(uint8_t argumentBytes) { Emit({0xC2, argumentBytes, 0x00}); }

    size_t Size() const { return m_at - m_start; }

private:
    void Emit(std::initializer_list<uint8_t> bytes) {
        for (const uint8_t byte : bytes) *m_at++ = byte;
    }

    void Emit(std::initializer_list<uint8_t> before, const volatile void* address,
              std::initializer_list<uint8_t> after = {}) {
        Emit(before);
        std::memcpy(m_at, &address, sizeof address);
        m_at += sizeof address;
        Emit(after);
    }

    Label ShortJump(uint8_t opcode) {
        *m_at++ = opcode;
        return m_at++;
    }

    uint8_t* m_start;
    uint8_t* m_at;
};

/// The exported address, not the one of a stub inside this library.
const void* Export(const char* library, const char* function) {
    return reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleA(library), function));
}

}  // namespace

TimerRelay* TimerRelay::Create(TIMERPROC target) {
    const void* pinLibrary = Export("kernel32.dll", "GetModuleHandleExW");
    const void* freeLibrary = Export("kernel32.dll", "FreeLibrary");
    const void* killTimer = Export("user32.dll", "KillTimer");
    void* pages = VirtualAlloc(nullptr, sizeof(TimerRelay), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!pages) return nullptr;

    auto* relay = new (pages) TimerRelay;
    relay->m_target = target;

    // Called as the timer procedure: [esp] is the return address, then the window, message, id and time.
    X86Code code(relay->m_code);
    code.CmpByteZero(&relay->m_abandoned);
    const X86Code::Label toKill = code.Jnz();
    code.Push(0);  // room for the library's handle
    code.PushEsp();
    code.PushAt(&relay->m_target);
    code.Push(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS);
    code.Call(pinLibrary);
    code.TestEax();
    const X86Code::Label toUnpinned = code.Jz();  // the library is gone
    // And perhaps another in its place, if the relay was abandoned meanwhile.
    code.CmpByteZero(&relay->m_abandoned);
    const X86Code::Label toUnpin = code.Jnz();
    for (int argument = 0; argument < 4; ++argument) code.PushStack(20);  // time, id, message, window
    code.CallAt(&relay->m_target);
    // Returns from FreeLibrary straight to the caller, for the library may take this relay with it.
    code.PopEax();  // the library
    code.PopEcx();  // the return address
    code.AddEsp(16);
    code.PushEax();
    code.PushEcx();
    code.Jmp(freeLibrary);

    code.Land(toUnpin);
    code.PushStack(0);  // the library
    code.Call(freeLibrary);
    code.Land(toUnpinned);
    code.PopEax();
    code.Land(toKill);
    code.PushStack(12);  // the id
    code.Push(0);        // no window
    code.Call(killTimer);
    code.Ret(16);

    if (DWORD before; !VirtualProtect(relay->m_code, kPageBytes, PAGE_EXECUTE_READ, &before)) {
        Free(relay);
        return nullptr;
    }
    FlushInstructionCache(GetCurrentProcess(), relay->m_code, code.Size());
    return relay;
}

void TimerRelay::Free(TimerRelay* relay) {
    VirtualFree(relay, 0, MEM_RELEASE);
}

TIMERPROC TimerRelay::Procedure() {
    return reinterpret_cast<TIMERPROC>(m_code);
}

void TimerRelay::Abandon() {
    m_abandoned = true;
}

}  // namespace lumora
