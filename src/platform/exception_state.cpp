// Left to itself, MinGW's runtime needs memory to throw std::bad_alloc, and ends the process if there is
// none. It allocates three things on first use; this file sees to it that each is there beforehand.
#include "platform/exception_state.h"

#include <cxxabi.h>
#include <pthread.h>

#include <cstdint>
#include <new>

#include "platform/guard.h"

extern "C" {
extern char _tls_start;
extern uint32_t _tls_index;
int __real_pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*);
}

namespace __cxxabiv1 {

/// The layout is that of the C++ binary interface.
struct __cxa_eh_globals {
    void* caughtExceptions;
    unsigned uncaughtExceptions;
};

namespace {

// In capitals, because the linker sorts by name and the section ends at ".tls$ZZZ".
[[gnu::section(".tls$LUMORA")]] __cxa_eh_globals g_stateTemplate;

}  // namespace

// A thread's exception state. It lies in the module's thread-local section, which the loader copies for
// every thread: this is what thread_local does in compilers that do not emulate it.
extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept {
    const uintptr_t* sections;
    asm volatile("movl %%fs:0x2C, %0" : "=r"(sections));  // this thread's copies, by module
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(&g_stateTemplate) - reinterpret_cast<uintptr_t>(&_tls_start);
    return reinterpret_cast<__cxa_eh_globals*>(sections[_tls_index] + offset);
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept {
    return __cxa_get_globals();
}

}  // namespace __cxxabiv1

// The lock on the reserve from which exceptions come when the heap is exhausted. A mutex is allocated when
// it is first locked, so the linker routes the making of every mutex through here.
extern "C" int __wrap_pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t* attributes) {
    const int error = __real_pthread_mutex_init(mutex, attributes);
    if (error == 0 && pthread_mutex_lock(mutex) == 0) pthread_mutex_unlock(mutex);
    return error;
}

namespace lumora {

// The unwinder's tables.
void PrepareExceptions() {
    Guarded([] { throw std::bad_alloc(); });
}

}  // namespace lumora
