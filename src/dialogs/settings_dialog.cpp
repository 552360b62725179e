#include "dialogs/settings_dialog.h"

#include "resource_ids.h"

namespace lumora {

void SettingsDialog::Confirm() {
    m_confirmed = true;
    End(IDOK);
}

void SettingsDialog::FillCameraList() const {
    m_cameras.Fill(Item<ComboBox>(IDC_CAMERA_LIST), CurrentCamera());
}

void SettingsDialog::SelectCurrentCamera() const {
    m_cameras.Select(Item<ComboBox>(IDC_CAMERA_LIST), CurrentCamera());
}

int SettingsDialog::SelectedCamera() const {
    return m_cameras.Selected(Item<ComboBox>(IDC_CAMERA_LIST)).value_or(CurrentCamera());
}

}  // namespace lumora
