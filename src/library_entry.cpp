#include <windows.h>

#include "platform/compiler_runtime.h"
#include "runtime/app.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsExiting) {
    if (reason == DLL_PROCESS_ATTACH) {
        lumora::PrepareCompilerRuntime();
        return lumora::CLumoraApp::Load();
    }
    if (reason == DLL_PROCESS_DETACH) {
        lumora::CLumoraApp::Unload(processIsExiting != nullptr);
        if (!processIsExiting) lumora::ReleaseCompilerRuntime();
    }
    return TRUE;
}
