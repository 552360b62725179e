#include "dialogs/settings_dialog.h"

#include "resource_ids.h"

namespace lumora {

void SettingsDialog::Read(TokenReader& list) {
    while (const auto key = list.Next()) {
        if (key == "VideoH") {
            m_announcedSize.width = list.Int().value_or(m_announcedSize.width);
        } else if (key == "VideoV") {
            m_announcedSize.height = list.Int().value_or(m_announcedSize.height);
        } else if (key == "GrabCam") {
            if (const auto camera = list.Int()) SetCurrentCamera(IsInTables(*camera) ? *camera : 0);
        } else if (key == "CamIndex") {
            ReadCamera(list);
        } else {
            ReadRecord(*key, list);
        }
    }
}

void SettingsDialog::ReadCamera(TokenReader& operands) {
    const auto camera = operands.Camera();
    const auto name = camera ? operands.Next() : std::nullopt;
    if (!name) return;
    const bool listed = m_cameras.Add(*camera, name->substr(0, m_limits.nameLength));
    ReadCameraOperands(*camera, listed, operands);
}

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
