// All that leans on the internals of MinGW-w64's GCC 12. Its runtime is linked in, and expects what a plug-in
// cannot promise: to be the only one in its process, to live as long as that, and to find memory when it
// throws. The linker sends the runtime's calls of each `name` to the `__wrap_name` here.
#include "platform/compiler_runtime.h"

#include <windows.h>

#include <cxxabi.h>
#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/guard.h"

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ == MEMORY_ALLOCATION_ALIGNMENT,
              "Without -faligned-new=8, the compiler takes the heap for better aligned than it is.");

extern "C" {
extern char _tls_start;
extern uint32_t _tls_index;
extern const char lumora_unwind_tables[];  // defined by the linker
void __register_frame_info(const void* tables, void* entry);
void* __deregister_frame_info(const void* tables);
int __real_pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*);
}

// Sharing the process

// The usual start-up code gives our unwind tables to libgcc_s_dw2-1.dll if the process has that loaded. Our
// own unwinder would then find none, and the first throw would abort.
extern "C" void __wrap___gcc_register_frame() {
    static void* entry[8];  // the unwinder's, which needs six words
    __register_frame_info(lumora_unwind_tables, entry);
    std::atexit([] { __deregister_frame_info(lumora_unwind_tables); });
}

// Being unloaded

// The usual one takes a thread-local slot and some handles for good, and ends the process when, after a
// thousand loads, no slot is left.
extern "C" int __wrap_pthread_once(pthread_once_t* control, void (*initialise)()) {
    static_assert(sizeof(pthread_once_t) == sizeof(INIT_ONCE) && PTHREAD_ONCE_INIT == 0);
    auto* once = reinterpret_cast<INIT_ONCE*>(control);
    if (BOOL first = FALSE; InitOnceBeginInitialize(once, 0, &first, nullptr) && first) {
        initialise();
        InitOnceComplete(once, 0, nullptr);
    }
    return 0;
}

namespace __gnu_cxx {

/// Frees the reserve from which exceptions come when the heap is exhausted.
void __freeres();

}  // namespace __gnu_cxx

void lumora::ReleaseCompilerRuntime() {
    __gnu_cxx::__freeres();
}

// Throwing without memory. The runtime allocates three things on first use, and ends the process if it
// cannot; each has to be there beforehand.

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

// The lock on the reserve of exceptions. A mutex is allocated when it is first locked.
extern "C" int __wrap_pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t* attributes) {
    const int error = __real_pthread_mutex_init(mutex, attributes);
    if (error == 0 && pthread_mutex_lock(mutex) == 0) pthread_mutex_unlock(mutex);
    return error;
}

// The unwinder's index of its tables.
void lumora::PrepareCompilerRuntime() {
    Guarded([] { throw std::bad_alloc(); });
}
