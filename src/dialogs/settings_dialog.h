#pragma once

#include <atomic>
#include <string_view>

#include "base/cameras.h"
#include "dialogs/camera_list.h"
#include "dialogs/language_dialog.h"
#include "formats/token_list.h"

namespace lumora {

/// A frame as the host feeds it.
struct VideoFrame {
    int camera;
    /// As the host gave them: the pointer may be null and the size anything.
    uint8_t* yuy2;
    Size size;
    /// False if the host has said that its rows run from bottom to top.
    bool upright = true;
};

/// What the tables of a dialog hold.
struct DialogLimits {
    int cameraCount = kCameraCount;
    size_t nameLength = 255;
};

/// A dialog that the host opens by name. The entry builds it, has it read the host's list, runs it, and
/// after Confirm has it write its answer.
class SettingsDialog : public LanguageDialog {
public:
    void Read(TokenReader& list);

    bool IsConfirmed() const { return m_confirmed; }

    /// Called when the window has gone.
    virtual void WriteAnswer(TokenWriter& /*answer*/) {}

    /// Called on the host's feeding thread, under g_csApp.
    virtual void Feed(const VideoFrame&) {}

protected:
    explicit SettingsDialog(int templateId, DialogLimits limits = {})
        : LanguageDialog(templateId), m_limits(limits) {}

    /// Reads the operands of one of the dialog's own keys, and leaves any other token alone.
    /// "VideoH", "VideoV", "GrabCam" and "CamIndex" do not get here.
    virtual void ReadRecord(std::string_view /*key*/, TokenReader& /*operands*/) {}

    /// Reads what follows the name in a "CamIndex" record; `listed` is false if the list was full.
    virtual void ReadCameraOperands(int /*camera*/, bool /*listed*/, TokenReader& /*operands*/) {}

    /// Closes the dialog with OK, so that it answers.
    void Confirm();
    void OnOK() override { Confirm(); }

    /// From "VideoH" and "VideoV".
    Size AnnouncedSize() const { return m_announcedSize; }
    const CameraList& Cameras() const { return m_cameras; }
    bool IsInTables(int camera) const { return camera >= 0 && camera < m_limits.cameraCount; }

    /// The camera being edited, always within the tables; at first "GrabCam". Any thread may ask.
    int CurrentCamera() const { return m_currentCamera; }
    void SetCurrentCamera(int camera) { m_currentCamera = camera; }

    // The drop-down list IDC_CAMERA_LIST.
    void FillCameraList() const;
    void SelectCurrentCamera() const;
    /// The current camera if nothing is selected.
    int SelectedCamera() const;

private:
    void ReadCamera(TokenReader& operands);

    DialogLimits m_limits;
    Size m_announcedSize = kStandardSize;
    CameraList m_cameras;
    std::atomic<int> m_currentCamera = 0;
    bool m_confirmed = false;
};

}  // namespace lumora
