#pragma once

#include "dialogs/ipcva/ipc_setting_model.h"
#include "dialogs/preview_dialog.h"

namespace lumora {

/// Shows a camera's own analysis functions, and the rectangles that they watch, over live video. It keeps
/// nothing: no file, record or answer outlasts its window.
class CQmIPCSettingDlg final : public PreviewDialog {
public:
    CQmIPCSettingDlg();

private:
    void OnOpen() override;
    void OnCommand(int id, int notification) override;
    void OnSlider(int) override { ShowSliderValues(); }
    void OnMouse(const MouseEvent& event) override;
    bool OnFrame(const VideoFrame& frame) override;
    void OnVideoLost() override { Picture().SetBlack(); }
    void DrawOverlay(Canvas& canvas) override;

    void OnCbnSelchangeFunction();
    void OnBnClickedClear();
    void OnClickedMode(int id);

    void ResetSliders() const;
    void ShowSliderValues() const;
    void LayoutFunctionControls() const;

    IpcSettingModel m_model;
    RubberBand m_band;
    FrameScaler m_scaler;
};

}  // namespace lumora
