#include "runtime/app.h"

#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/handles.h"
#include "platform/xml_document.h"
#include "runtime/folders.h"
#include "runtime/language.h"

namespace lumora {
namespace {

/// Room for the application object that neither builds nor destroys it.
union AppStorage {
    constexpr AppStorage() : unused() {}
    ~AppStorage() {}

    char unused;
    CLumoraApp app;
};

constinit AppStorage g_storage;
bool g_built = false;

std::string MakeFeatureFolder(const char* name) {
    std::string path = ExePath(name);
    EnterNewFolder(path);
    return path;
}

/// The remote viewer and the video wall have no use for the pop-up window.
bool HostWantsPopUp() {
    std::string path = GetExePath();
    CharUpperA(path.data());
    return !path.ends_with("FARWATCH.EXE") && !path.ends_with("WALLGRID.EXE");
}

DWORD WINAPI LoadLanguageFileWithCom(void* loaded) {
    Guarded([&] {
        if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return;
        if (XmlDocument::Create()) *static_cast<std::optional<bool>*>(loaded) = CLanguage().LoadLanguage();
        CoUninitialize();
    });
    return 0;
}

// Whether the language file loads; nothing if MSXML cannot be had. It needs COM, which the host may not have
// initialised on the asking thread, so then a thread of our own reads the file: the answer must not depend on
// which of the host's threads asks first.
std::optional<bool> LoadsLanguageFile() {
    if (XmlDocument::Create()) return CLanguage().LoadLanguage();
    std::optional<bool> loaded;
    const KernelHandle reader(CreateThread(nullptr, 0, LoadLanguageFileWithCom, &loaded, 0, nullptr));
    if (reader) WaitForSingleObject(reader.get(), INFINITE);
    return loaded;
}

}  // namespace

constinit CLumoraApp& theApp = g_storage.app;

bool CLumoraApp::Load() noexcept {
    return Guarded([] {
        MakeDataFolder();
        new (&theApp) CLumoraApp;
        g_built = true;
        theApp.InitInstance();
        return true;
    });
}

void CLumoraApp::Unload(bool processIsExiting) noexcept {
    if (!std::exchange(g_built, false)) return;
    theApp.ExitInstance();
    if (!processIsExiting) theApp.~CLumoraApp();
}

CLumoraApp::CLumoraApp() {
    for (int camera = 0; camera < kCameraCount; ++camera)
        m_szCameraName[camera] = "Cam " + CameraNumber(camera);
}

void CLumoraApp::InitInstance() {
    m_strMaskDataDir = MakeFeatureFolder("VideoMaskData");
    m_strSceneDataDir = MakeFeatureFolder("VideoSceneChangeData");
    m_strMotionDataDir = MakeFeatureFolder("VideoMotionDetectionData");
    m_strHeatmapDataDir = MakeFeatureFolder("VideoHeatmapData");
    m_strIPCVADataDir = MakeFeatureFolder("VideoIPCVA");
    m_bCreatePopDialog = HostWantsPopUp();
    g_hStorageMan = QmStorageManDll_Init(this);
}

void CLumoraApp::ExitInstance() {
    constexpr unsigned kScheduleKind = 0x84000;
    if (g_pScheduler) QmVASche_Release(std::exchange(g_pScheduler, nullptr), kScheduleKind);
    if (g_hStorageMan) QmStorageManDll_Uninit(std::exchange(g_hStorageMan, nullptr));
}

int CLumoraApp::GetLanguageLayout() {
    if (int unasked = -1; m_nLanguageLayout == unasked) {
        // Read before the load: the language file and the brand file have no say here.
        const bool systemIsRightToLeft = CLanguage().IsRightToLeft();
        const std::optional<bool> loaded = systemIsRightToLeft ? LoadsLanguageFile() : false;
        // A query that could not read the file decides nothing.
        if (!loaded) return 0;
        m_nLanguageLayout.compare_exchange_strong(unasked, *loaded);
    }
    return m_nLanguageLayout;
}

void CLumoraApp::SetParentWindow(HWND window) {
    m_hParentWnd = window;
    if (m_bCreatePopDialog) m_PopDialog.CreateOnDesktop();
}

}  // namespace lumora
