#pragma once

#include "dialogs/preview_dialog.h"
#include "dialogs_motion/scene/demo_player.h"
#include "dialogs_motion/scene/scene_draft.h"

namespace lumora {

/// Edits each camera's video-change settings and skip region, and demonstrates what the two kinds of change
/// look like. It writes no file: its answer does.
class CVideoMaskDlgScene final : public PreviewDialog {
public:
    CVideoMaskDlgScene();

    void WriteAnswer(TokenWriter& answer) override;

private:
    void ReadRecord(std::string_view key, TokenReader& operands) override;

    void OnOpen() override;
    void OnClose() override;
    void OnOK() override;
    void OnCommand(int id, int notification) override;
    void OnSlider(int id) override;
    void OnTimer() override;
    void OnMouse(const MouseEvent& event) override;
    PreviewCursor CursorOverPreview() const override;

    bool OnFrame(const VideoFrame& frame) override;
    void OnVideoLost() override;
    void DrawOverlay(Canvas& canvas) override;

    void FillDemoList();
    void ShowCamera();
    void ShowSensitivity();
    void ShowDelayText();
    void EnableControls();

    /// Warns, and puts the camera list back, if the delay keeps the user from leaving the camera.
    bool MayLeaveCamera();
    void OnDelayTyped();
    void OnChooseOutput();
    void OnChooseSuspension();
    void ToggleRegionEditing();
    void ToggleDemo();

    const SceneDraft& Draft() const { return m_drafts[CurrentCamera()]; }

    /// The current camera's draft, marked as changed.
    SceneDraft& Change();

    PerCamera<SceneDraft> m_drafts;
    std::string m_soundFile;
    bool m_editsRegion = false;
    bool m_showingDelay = false;
    RubberBand m_band;

    /// Keeps live video out of the preview.
    std::atomic<bool> m_playing = false;
    std::atomic<bool> m_hasDemoPicture = false;
    bool m_wrongDemoFile = false;
    int m_alarmIcon = 0;
    LivePicture m_demoPicture;
    std::optional<DemoPlayer> m_player;
};

}  // namespace lumora
