#include <windows.h>

#include "runtime/app.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsExiting) {
    if (reason == DLL_PROCESS_ATTACH) return lumora::CLumoraApp::Load();
    if (reason == DLL_PROCESS_DETACH) lumora::CLumoraApp::Unload(processIsExiting != nullptr);
    return TRUE;
}
