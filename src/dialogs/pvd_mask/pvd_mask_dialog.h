#pragma once

#include "base/bytes.h"
#include "dialogs/language_dialog.h"
#include "dialogs/pvd_mask/pvd_mask_overlay.h"

namespace lumora {

/// Edits one camera's person/vehicle detection over a still picture. It writes no file: the caller takes
/// Setting() after RunModal has returned IDOK.
class CPVDMotionMaskDlg final : public LanguageDialog {
public:
    /// Twice the standard frame, so that stored points come back as they were.
    static constexpr Size kPictureSize{640, 480};

    CPVDMotionMaskDlg();

    /// Copies a bottom-up 24-bit picture whose width is a multiple of 4. Without one the picture is black.
    void SetPreviewImage(int width, int height, const uint8_t* picture);

    /// Copies the record, unless it is null. Both it and Setting() are in the standard frame.
    void SetSetting(const PVDMaskSetting* setting);
    PVDMaskSetting Setting() const { return m_model.Stored(); }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id, int notification) override;
    void OnSlider(int id) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void FitAroundPicture() const;
    void ShowTexts();
    void ShowModel() const;
    void CheckConfidence(int kind) const;
    void ApplyPreset();
    void OnMouse(UINT message, Point point);
    void OnContextMenu(Point onScreen);
    Point InPicture(Point inDialog) const;
    void RepaintPicture() const;
    void PaintPicture(HDC dc);

    PvdMaskModel m_model;
    Size m_stillSize;
    Bytes m_still;
    Canvas m_canvas{kPictureSize};
    PvdMaskOverlay m_overlay;
};

}  // namespace lumora
