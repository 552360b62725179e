#pragma once

#include <atomic>
#include <string>

#include "base/cameras.h"
#include "formats/token_list.h"
#include "lumora/host_libraries.h"
#include "runtime/heatmap/heatmap_feature.h"
#include "runtime/ipcva/ipcva_feature.h"
#include "runtime/mask/mask_feature.h"
#include "runtime/motion/motion_feature.h"
#include "runtime/pop_dialog.h"
#include "runtime/scene/scene_feature.h"

namespace lumora {

/// The storage manager's handle; null if it did not open.
inline void* g_hStorageMan = nullptr;

/// The slot for a schedule object of the host. None is ever obtained, so nothing is ever off schedule.
inline void* g_pScheduler = nullptr;

/// The state of the library: a list of features, and what the host has said about itself.
///
/// It is built, started, shut down and destroyed under the loader lock. So none of that, in any feature,
/// may load a library or wait for a thread to exit. Each feature reads what it needs at start-up in its
/// constructor and frees what it holds in its destructor.
class CLumoraApp final : public QM_CMD_CALLBACK {
public:
    /// Builds and starts theApp. False if there is no memory for it.
    static bool Load() noexcept;

    /// Shuts theApp down. It is destroyed only if the process lives on: at process exit the other threads
    /// have been killed wherever they stood, perhaps holding a lock, and the system frees everything.
    static void Unload(bool processIsExiting) noexcept;

    /// 1 if dialogs and stored regions are mirrored, else 0. Decided once: it takes a right-to-left system
    /// language and a language file that loads. A thread that cannot read the file gets 0 and decides
    /// nothing.
    int GetLanguageLayout();
    bool IsRightToLeft() { return GetLanguageLayout() == 1; }

    void SetParentWindow(HWND window);

    MaskFeature mask;
    SceneFeature scene;
    MotionFeature motion;
    HeatmapFeature heatmap;
    IpcvaFeature ipcva;

    /// The one buffer in which every list for the host is built, by the data bridge and by the dialogs.
    TokenWriter m_DlgStr;

    PerCamera<std::string> m_szCameraName;
    void* m_pfnProcessCallback = nullptr;

    // Folders beside the host executable. They hold nothing of ours; dialogs get them as their "IniPath".
    std::string m_strMaskDataDir;
    std::string m_strSceneDataDir;
    std::string m_strMotionDataDir;
    std::string m_strHeatmapDataDir;
    std::string m_strIPCVADataDir;

private:
    CLumoraApp();
    void InitInstance();
    void ExitInstance();
    int OnCommand(QM_CMD*) override { return 1; }

    std::atomic<int> m_nLanguageLayout = -1;
    HWND m_hParentWnd = nullptr;
    bool m_bCreatePopDialog = false;
    CPopDialog m_PopDialog;
};

/// Usable between CLumoraApp::Load and CLumoraApp::Unload.
extern CLumoraApp& theApp;

}  // namespace lumora
