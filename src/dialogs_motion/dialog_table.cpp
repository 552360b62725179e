#include "dialogs_motion/dialog_table.h"

#include "dialogs/heatmap/heatmap_dialog.h"
#include "dialogs/ipcva/ipc_setting_dialog.h"
#include "dialogs/ipcva/ipcva_dialog.h"
#include "dialogs/mask/mask_dialog.h"
#include "dialogs_motion/motion/motion_dialog.h"
#include "dialogs_motion/scene/scene_dialog.h"

namespace lumora {
namespace {

template <typename Class>
std::unique_ptr<SettingsDialog> Create() {
    return std::make_unique<Class>();
}

constexpr DialogKind kDialogKinds[] = {
    {kSceneDialog, Create<CVideoMaskDlgScene>, DialogKind::Answers},
    {kMaskDialog, Create<CVideoMaskDlg>, DialogKind::Answers},
    {kHeatmapDialog, Create<CQmHeatmapDlg>, DialogKind::Answers},
    {kIpcvaDialog, Create<CQmIPCVADlg>, DialogKind::Silent},
    {kIpcvaSettingDialog, Create<CQmIPCSettingDlg>, DialogKind::Silent},
    {kMotionDialog, Create<CVideoMaskDlgMotion>, DialogKind::Answers},
};

}  // namespace

const DialogKind* FindDialogKind(std::string_view name) {
    for (const DialogKind& kind : kDialogKinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

}  // namespace lumora
