#include "runtime/app.h"

#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/guard.h"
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

/// COM on the calling thread for as long as this lives, unless the thread has it already.
class ComForTheMoment {
public:
    ComForTheMoment() : m_joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ComForTheMoment() {
        if (m_joined) CoUninitialize();
    }
    ComForTheMoment(const ComForTheMoment&) = delete;
    ComForTheMoment& operator=(const ComForTheMoment&) = delete;

private:
    bool m_joined;
};

// Whether the language file loads; nothing if MSXML cannot be had. It needs COM, which the host may not have
// initialised on the asking thread: the answer must not depend on which of the host's threads asks first. No
// thread of ours can read it instead, for the asking thread may hold the loader lock, and then none starts.
std::optional<bool> LoadsLanguageFile() {
    const ComForTheMoment com;
    if (!XmlDocument::Create()) return std::nullopt;
    return CLanguage().LoadLanguage();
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
