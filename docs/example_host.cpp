// The least that a host does to watch one camera. The tests build and run it as host-guide.md says.
#include <windows.h>

#include <objbase.h>

#include <cstdio>
#include <vector>

#include "lumora/lumora.h"

namespace {

constexpr int kCamera = 0;
constexpr int kWidth = 320;
constexpr int kHeight = 240;

void LUMORA_CALL OnAlarm(int camera, const char*, int, int, int isNew, int, int, int, int, unsigned char*) {
    if (isNew) std::printf("camera %d has been covered, turned or defocused\n", camera);
}

void LUMORA_CALL OnAnswer(char* dialogName, int count, char** tokens) {
    CVideoProcessData().QmData_Answer(dialogName, count, tokens);
}

/// While this runs, a decoding thread passes frames to `dialogs.QmUI_Video`.
void EditMotionSettings(CVideoProcessUI& dialogs, HWND parent) {
    char name[] = "MotionDetectionDlg";
    int count = 0;
    char** tokens = nullptr;
    CVideoProcessData().InitDlg(name, count, tokens, 0, 0, 0);
    dialogs.QmUI_SetCallBack(OnAnswer);
    dialogs.QmUI_Dialog(name, parent, count, tokens);
    // The answer has closed every listed camera, and opened only those that the user changed.
    MotionDetectionOpen(kCamera, 0, 0);
}

/// Analysis comes first, because the last two calls draw into the frame.
void OnFrame(unsigned char* yuy2) {
    char isNewAlarm = 0;
    if (MotionDetection(kCamera, yuy2, kWidth, kHeight)) std::puts("motion");
    SceneChangeDetection(kCamera, yuy2, kWidth, kHeight, &isNewAlarm);
    MotionHeatmap(kCamera, yuy2, kWidth, kHeight);
    VideoMaskingProcessLive(kCamera, yuy2, kWidth, kHeight, 0);
}

}  // namespace

int main(int argc, char**) {
    CoInitialize(nullptr);
    VideoProcessSetCameraName(kCamera, "Front door");
    AddMotionDetectionCamera(kCamera);
    SceneChangeAddCallbackFunctionExt(OnAlarm);

    MotionDetectionOpen(kCamera, 0, 0);
    SceneChangeDetectionOpen(kCamera, 0, 0);
    MotionHeatmapOpen(kCamera, 0, 0);
    VideoProtectionOpen(kCamera, kWidth, kHeight);

    CVideoProcessUI dialogs;
    if (argc > 1) EditMotionSettings(dialogs, nullptr);

    std::vector<unsigned char> frame(kWidth * kHeight * 2, 128);
    for (int i = 0; i < 10; ++i) OnFrame(frame.data());

    VideoProtectionClose(kCamera);
    MotionHeatmapClose(kCamera);
    SceneChangeDetectionClose(kCamera);
    MotionDetectionClose(kCamera);
    VideoProcessTerminate();
}
