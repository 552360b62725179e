// A library of a host that calls Lumora as it is loaded, under the loader lock. What it calls, the test
// program that loads it says.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    using Work = void (*)();
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    if (const auto work = reinterpret_cast<Work>(GetProcAddress(GetModuleHandleW(nullptr), "WorkOfAttach")))
        work();
    return TRUE;
}
