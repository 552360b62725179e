#pragma once

#include <vector>

#include "base/cameras.h"
#include "dialogs/all_button.h"
#include "dialogs/camera_list.h"
#include "dialogs/language_dialog.h"
#include "runtime/text_overlay/text_overlay_settings.h"

namespace lumora {

/// Chooses, for each camera, which texts the host prints, where and in which font. It saves its own file:
/// a font as soon as it is chosen, everything else on OK.
class CQmTextOverlay final : public LanguageDialog {
public:
    /// Cameras without a name are not offered.
    explicit CQmTextOverlay(const PerCamera<std::string>& cameraNames);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id, int notification) override;
    bool PreTranslateMessage(const MSG& message) override;
    bool MirrorsTemplate() const override { return Language().IsRightToLeft(); }

    void OnClick(int id);
    void PickFont();
    void CopyToAllCameras();

    void SetUpCorners();
    void Show() const;

    TextOverlaySettings& Current() { return m_settings[m_camera]; }

    CameraList m_cameras;
    PerCamera<TextOverlaySettings> m_settings;
    int m_camera = 0;
    int m_type = 0;

    AllButton m_allButton;
    std::vector<GdiObject<HBITMAP>> m_cornerPictures;
};

}  // namespace lumora
