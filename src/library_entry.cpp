// The library's entry point, and what it takes for the statically linked C++ runtime, which expects to live
// as long as its process, to leave nothing behind when a host unloads it.
#include <windows.h>

#include <pthread.h>

#include "runtime/app.h"

namespace __gnu_cxx {

/// Frees the runtime's emergency pool for exceptions.
void __freeres();

}  // namespace __gnu_cxx

// The linker sends the runtime's calls of pthread_once here. The usual one takes a thread-local slot and
// some handles for good, and ends the process when, after a thousand loads, no slot is left.
extern "C" int __wrap_pthread_once(pthread_once_t* control, void (*initialise)()) {
    static_assert(sizeof(pthread_once_t) == sizeof(INIT_ONCE) && PTHREAD_ONCE_INIT == 0);
    auto* once = reinterpret_cast<INIT_ONCE*>(control);
    if (BOOL first = FALSE; InitOnceBeginInitialize(once, 0, &first, nullptr) && first) {
        initialise();
        InitOnceComplete(once, 0, nullptr);
    }
    return 0;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsExiting) {
    if (reason == DLL_PROCESS_ATTACH) return lumora::CLumoraApp::Load();
    if (reason == DLL_PROCESS_DETACH) {
        lumora::CLumoraApp::Unload(processIsExiting != nullptr);
        if (!processIsExiting) __gnu_cxx::__freeres();
    }
    return TRUE;
}
