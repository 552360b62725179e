/*
 * Reads one camera's analysis switches into memory, shows them as check boxes and writes them back
 * when the user picks another camera or presses OK. A click changes only the copy in memory, which
 * Save later stores. The box table and the switches share one index, and that alone ties a control
 * to its stored value.
 */
#include "dialogs/ipcva/ipcva_dialog.h"

#include "dialogs/ip_camera_ids.h"
#include "resource_ids.h"

namespace lumora {
namespace {

constexpr ControlText kTexts[] = {
    {kCaption, "IDD_DIALOG_IPCVA_Title", L"IP Cam Video Analysis."},
    {IDC_IPCVA_GROUP, "IDD_IPCVA_SETTING", L"IPCam video analysis"},
    {IDOK, "IDD_OK", L"OK"},
    {IDCANCEL, "IDD_CancelBtn", L"CANCEL"},
};

/// Indexed by IpcvaAnalysis.
constexpr ControlText kBoxes[kIpcAnalysisCount] = {
    {IDC_IPCVA_MOTION, "IDD_MOTION", L"Motion Detection."},
    {IDC_IPCVA_INTRUDER, "IDD_INTRUDER", L"Intruder."},
    {IDC_IPCVA_PEOPLE_COUNT, "IDD_PEOPLECNT", L"People Count."},
    {IDC_IPCVA_MISSING, "IDD_MISSING", L"Missing Object."},
    {IDC_IPCVA_UNATTENDED, "IDD_UNATTENDED", L"Unattended Object."},
    {IDC_IPCVA_LOITERING, "IDD_LOITERING", L"Loitering."},
    {IDC_IPCVA_TAMPERING, "IDD_ALARM", L"Tampering Alarm."},
};

}  // namespace

CQmIPCVADlg::CQmIPCVADlg() : SettingsDialog(IDD_IPCVA) {}

void CQmIPCVADlg::OnInitDialog() {
    ApplyTexts(kTexts);
    ApplyTexts(kBoxes);
    FillCameraList();
    Load();
    ShowCameraFlags();
}

void CQmIPCVADlg::OnOK() {
    Save();
    Confirm();
}

void CQmIPCVADlg::OnCommand(int id, int notification) {
    if (id == IDC_CAMERA_LIST && notification == CBN_SELCHANGE) {
        // Save writes to CurrentCamera(), so it has to run before SetCurrentCamera. In the other
        // order the old camera's switches would be stored under the new one.
        Save();
        SetCurrentCamera(SelectedCamera());
        Load();
        ShowCameraFlags();
    }
    if (notification != BN_CLICKED) return;
    for (int analysis = 0; analysis < kIpcAnalysisCount; ++analysis) {
        if (id == kBoxes[analysis].id) m_switches[analysis] = Item<Button>(id).IsChecked();
    }
}

void CQmIPCVADlg::Load() {
    m_switches = ReadIpcvaSwitches(CurrentCamera());
    m_isRK7300 = ReadIsRK7300(CurrentCamera());
}

void CQmIPCVADlg::ShowCameraFlags() const {
    for (int analysis = 0; analysis < kIpcAnalysisCount; ++analysis) {
        const bool offered = m_isRK7300 || analysis == kIpcMotion;
        const auto box = Item<Button>(kBoxes[analysis].id);
        // A box that is not offered is greyed and unchecked even if its switch is true. Save
        // writes m_switches and not the boxes, so the true value survives.
        box.Enable(offered);
        box.Check(offered && m_switches[analysis]);
    }
}

}  // namespace lumora
