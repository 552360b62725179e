/*
 * Takes the host's general settings into the application object and frees the scene's scaling
 * buffers at the end.
 */
#include <cstring>

#include "lumora/general.h"
#include "platform/guard.h"
#include "platform/text.h"
#include "runtime/app.h"
#include "runtime/locks.h"

using namespace lumora;

void LUMORA_CALL VideoProcessSetParentWindow(HWND window) {
    Guarded([&] { theApp.SetParentWindow(window); });
}

void* LUMORA_CALL VideoProcessAddCallbackFunction(void* callback) {
    return theApp.m_pfnProcessCallback = callback;
}

void LUMORA_CALL VideoProcessSetCameraName(int camera, const char* name) {
    constexpr size_t kMaxNameLength = 255;
    if (!IsCamera(camera) || !name) return;
    Guarded([&] {
        // InitDlg holds this lock while AddCameras reads the names.
        std::scoped_lock lock(g_csDlgStr);
        // Longer names are cut to 255 bytes.
        theApp.m_szCameraName[camera].assign(name, strnlen(name, kMaxNameLength));
    });
}

void LUMORA_CALL VideoProcessTerminate() {
    DebugText("\nPellow_~CLanguage_VideoProcessTerminate");
    theApp.scene.FreeScalingBuffers();
}
