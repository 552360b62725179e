#pragma once

#include "dialogs/heatmap/heatmap_trial.h"
#include "dialogs/preview_dialog.h"

namespace lumora {

/// Sets how each camera's heat map is shown, draws its areas and tries both on live video. It holds one
/// camera at a time, and writes that camera's files when the user leaves it or presses OK.
class CQmHeatmapDlg final : public PreviewDialog {
public:
    CQmHeatmapDlg();

private:
    bool MirrorsTemplate() const override { return Language().IsRightToLeft(); }

    void OnOpen() override;
    void OnOK() override;
    void OnCommand(int id, int notification) override;
    void OnTimer() override;

    void LoadCamera();
    void SaveCamera() const;
    void ChangeCamera();
    Region AcrossLayout(RectList rects) const;

    bool ChangeSetting(int id);
    void ShowSettings();
    void TakeMaximum();
    void TakeDwell();
    void StepDwell(int step);
    void StartTest();
    void ResetTest();

    void OnMouse(const MouseEvent& event) override;
    PreviewCursor CursorOverPreview() const override;
    void EndClick(Point point);
    void ClosePolygon();
    void DropPolygon();
    void PassRegion();

    bool OnFrame(const VideoFrame& frame) override;
    void OnVideoLost() override;
    void DrawOverlay(Canvas& canvas) override;

    HeatmapDisplaySettings m_settings;
    Region m_region;
    /// The camera's areas were drawn at another preview size. They are not shown, but the heat map uses them,
    /// so they stay until the user clears them or draws new ones.
    bool m_hasUnshownAreas = false;
    PolygonTool m_polygon;
    std::optional<Tick> m_testStart;
    HeatmapTrial m_trial;

    // Guarded by g_csApp.
    FrameScaler m_scaler;
    Bytes m_ownFrame = Bytes(kPreviewYuy2Bytes);
};

}  // namespace lumora
