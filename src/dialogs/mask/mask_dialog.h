/*
 * Lets the user edit the masks of many cameras in one session, holding them all in memory until
 * WriteAnswer is called.
 */
#pragma once

#include "dialogs/mask/mask_draft.h"
#include "dialogs/preview_dialog.h"

namespace lumora {

/// Draws each camera's privacy masks over its live picture. It writes no file: its answer does.
class CVideoMaskDlg final : public PreviewDialog {
public:
    CVideoMaskDlg();

    void WriteAnswer(TokenWriter& answer) override;

private:
    void ReadRecord(std::string_view key, TokenReader& operands) override;
    void ReadCameraOperands(int camera, bool listed, TokenReader& operands) override;

    void OnOpen() override;
    void OnCommand(int id, int notification) override;
    void OnMouse(const MouseEvent& event) override;
    PreviewCursor CursorOverPreview() const override;

    bool OnFrame(const VideoFrame& frame) override;
    // This asks for a picture again even though no frames arrive; if there is none, the last one
    // stays.
    void OnVideoLost() override { Picture().Fetch(CurrentCamera()); }
    void DrawOverlay(Canvas& canvas) override;

    void ShowCamera();
    bool IsBlurred(int camera) const;
    // Looks up the current camera at each call, so a reference kept across SetCurrentCamera still
    // means the former camera.
    MaskDraft& Draft() { return m_drafts[CurrentCamera()]; }

    PerCamera<MaskDraft> m_drafts;
    bool m_drawsRecoverable = false;
    RubberBand m_band;
};

}  // namespace lumora
