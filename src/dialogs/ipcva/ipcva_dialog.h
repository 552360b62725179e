#pragma once

#include "dialogs/settings_dialog.h"
#include "runtime/ipcva/ipcva_settings.h"

namespace lumora {

/// Switches the analyses that IP cameras run themselves. It saves a camera when the user leaves it, for
/// another camera or by OK, and answers nothing.
class CQmIPCVADlg final : public SettingsDialog {
public:
    CQmIPCVADlg();

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id, int notification) override;

    void Load();
    void Save() const { WarnUnlessSaved(WriteIpcvaSwitches(CurrentCamera(), m_switches)); }
    void ShowCameraFlags() const;

    // Of the current camera. A switch that its model lacks shows as off, but keeps its stored value.
    IpcvaSwitches m_switches{};
    bool m_isRK7300 = false;
};

}  // namespace lumora
