// The motion dialog as its tests open and work it.
#pragma once

#include "dialogs/motion_ids.h"
#include "library/bridge.h"
#include "library/dialog_driver.h"
#include "resource_ids.h"

namespace lumora::test {

constexpr char kMotionName[] = "MotionDetectionDlg";
constexpr char kMotionIni[] = "VideoMotionSet.ini";

class MotionDialogDriver : public DialogDriver {
public:
    explicit MotionDialogDriver(Tokens tokens) : DialogDriver(kMotionName, std::move(tokens)) {}

    /// With what the data bridge hands out for the cameras from 0 on.
    explicit MotionDialogDriver(int cameras = 1) : MotionDialogDriver(StoredSettings(cameras)) {}

    /// Corner by corner, as a polygon.
    void DrawRectangle(const Rect& rect) {
        ClickAt({rect.left, rect.top});
        ClickAt({rect.right, rect.top});
        ClickAt({rect.right, rect.bottom});
        DoubleClickAt({rect.left, rect.bottom});
    }

    void CutOut(Point from, Point to) {
        Click(IDC_MOTION_CUT);
        Drag(from, to);
        Click(IDC_MOTION_ADD);
    }

    /// Clicks OK and returns the answer's words.
    std::string Confirm() {
        Click(IDOK);
        return Answer().value().Words();
    }

private:
    static Tokens StoredSettings(int cameras) {
        for (int camera = 0; camera < cameras; ++camera) AddMotionDetectionCamera(camera);
        return SettingsOf(kMotionName);
    }
};

/// Enters a camera in the host's list.
inline void DescribeCamera(int camera, IniValues values) {
    const fs::path list = DataFile("").parent_path().parent_path() / "Common" / "IPCameraSetting.ini";
    fs::create_directories(list.parent_path());
    WriteIni(list, "CH" + std::to_string(camera), values);
}

}  // namespace lumora::test
