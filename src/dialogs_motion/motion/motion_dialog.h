#pragma once

#include "dialogs/all_button.h"
#include "dialogs/preview_dialog.h"
#include "dialogs_motion/camera/camera_client.h"
#include "dialogs_motion/motion/motion_bindings.h"
#include "dialogs_motion/motion/motion_editor.h"
#include "dialogs_motion/motion/preview_engine.h"

namespace lumora {

/// Sets up motion detection, and what follows on motion, over each camera's live picture.
///
/// A handler changes the current camera's record and ShowCamera shows it. Regions and detection options go
/// out in the answer; the dialog saves the rest itself on OK, but "ALL" and a chosen sound at once.
class CVideoMaskDlgMotion final : public PreviewDialog {
public:
    CVideoMaskDlgMotion();

    /// Hands the built-in detection's areas to the cameras and the host, too.
    void WriteAnswer(TokenWriter& answer) override;

private:
    // motion_dialog.cpp: opening and closing, the preview and the mouse.
    void ReadRecord(std::string_view key, TokenReader& operands) override;
    bool MirrorsTemplate() const override { return Language().IsRightToLeft(); }
    void OnOpen() override;
    void LoadCameras();
    LevelRegions AcrossLayout(const LevelRegions& regions) const;
    void OnOK() override;
    void OnCancel() override;
    bool OnFrame(const VideoFrame& frame) override;
    void OnTimer() override;
    void DrawOverlay(Canvas& canvas) override;
    void OnMouse(const MouseEvent& event) override;
    void Conclude(MotionEditor::Outcome outcome);
    PreviewCursor CursorOverPreview() const override;
    void RebuildEngine();
    void GiveRegionsToEngine();

    // motion_dialog_setup.cpp: what is the same for every camera.
    void SetUpControls();
    void MakeRoomForPreview();
    void ApplyLanguageTexts();
    void FillLists();

    // motion_dialog_view.cpp: the current camera in the controls.
    void ShowCamera();
    void ShowValues();
    void ShowTools();
    void EnableDetectionControls();
    void EnableEventControls();

    // motion_dialog_commands.cpp: the controls' handlers.
    bool PreTranslateMessage(const MSG& message) override;
    void OnCommand(int id, int notification) override;
    void OnSlider(int id) override;
    void OnClicked(int id);
    void OnBox(const BoxBinding& box);
    void OnSelected(int id, int position);
    void OnDurationTyped();
    void SwitchCamera();
    void ToggleLayoutMode();
    void ResetToDefault();
    void ApplyToAll();
    void RecordAll();
    void EditPvdMask();

    MotionCamera& Camera() { return m_records[CurrentCamera()]; }

    /// In the order of the list, each once.
    std::vector<int> ListedCameras() const;

    PerCamera<MotionCamera> m_records;
    OutputCounts m_outputs;
    CameraClient m_client;
    /// From OnOpen on.
    std::optional<MotionEditor> m_editor;
    AllButton m_recordAll;

    /// The layout button has switched its mode on, which locks most other controls.
    bool m_layoutLocked = false;
    /// Changes of the duration edit are not the user's.
    bool m_showingValues = false;
    bool m_indicatesMotion = false;

    // Shared with the feeding thread.
    FrameScaler m_scaler;
    PreviewEngine m_engine;
    std::atomic<bool> m_hasPicture = false;
};

}  // namespace lumora
