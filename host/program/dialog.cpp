/*
 * Shows one of the library's dialogs while a second thread feeds it video. RunDialog looks the
 * dialog up, declares the camera, sets the callback and starts Feed before it opens the dialog. An
 * answer goes through ApplyAnswer to the data bridge. If a screenshot is wanted, Feed takes it
 * after the last frame and closes the window.
 */
#include "dialog.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

#include "feature.h"
#include "lumora/lumora.h"
#include "output.h"
#include "player.h"

namespace host {
namespace {

struct DemoDialog {
    const char* shortName;
    const char* name;
    void (*declareCamera)();
};

/// Has an export of its own instead of a name, and offers every camera that has been given a name.
constexpr char kTextOverlay[] = "textoverlay";

const DemoDialog kDialogs[] = {
    {"privacy", "VideoProtectionDlg", [] { AddMaskCamera(kCamera); }},
    {"motion", "MotionDetectionDlg", [] { AddMotionDetectionCamera(kCamera); }},
    {"scene", "SceneChangeDlg", [] { AddSceneChangeCamera(kCamera); }},
    {"heatmap", "HeatmapDlg", [] { AddMotionHeatmapCamera(kCamera); }},
    {"ipcva", "IPCVADlg", [] { Add_IPCVA_Camera(kCamera); }},
    {"ipcsetting", "IPCVASettingDlg", [] { Open_IPCVA_Setting_Camera(kCamera); }},
    {kTextOverlay, kTextOverlay, [] {}},
};

// Accepts the short or the full name. The error lists the short names gathered on the way, which
// by then are all of them.
const DemoDialog& FindDialog(const std::string& name) {
    std::string known;
    for (const DemoDialog& dialog : kDialogs) {
        if (name == dialog.shortName || name == dialog.name) return dialog;
        known += std::string(" ") + dialog.shortName;
    }
    throw std::invalid_argument("there is no dialog '" + name + "', only:" + known);
}

void LUMORA_CALL ApplyAnswer(char* name, int count, char** tokens) {
    CVideoProcessData().QmData_Answer(name, count, tokens);
    Report("dialog", "%s answered with %d tokens; the settings are stored", name, count);
}

/// Null unless the thread shows a window.
HWND WindowOf(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    // If the call fails, this is still null from the initialisation.
    return info.hwndActive;
}

/// Feeds the dialog, as a host's decoding thread does. A screenshot is taken when the video ends.
void Feed(std::stop_token stop, CVideoProcessUI& entry, const Options& options, DWORD dialogThread) {
    Player player(options);
    while (!stop.stop_requested()) {
        auto frame = player.NextFrame();
        if (!frame) break;
        BITMAPINFOHEADER header{};
        header.biWidth = frame->width;
        header.biHeight = frame->height;
        entry.QmUI_Video(kCamera, frame->yuy2.data(), frame->yuy2.size(), &header);
    }
    // Without a screenshot the feeding just ends, and the window is left to the user.
    if (!options.screenshot) return;

    while (!stop.stop_requested() && !WindowOf(dialogThread)) Sleep(100);
    // Still null if the wait ended by a stop request.
    const HWND window = WindowOf(dialogThread);
    // An exception that left the thread's function would end the program.
    try {
        SavePicture(FindDialog(options.dialog).shortName, window);
    } catch (const std::exception& error) {
        Report("dialog", "%s", error.what());
    }
    // Posted, not sent, so this thread does not wait for the dialog's thread.
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

void RunDialog(const Options& options) {
    const DemoDialog& dialog = FindDialog(options.dialog);
    // A copy, because the calls below take a writable name.
    std::string name = dialog.name;
    dialog.declareCamera();

    CVideoProcessUI entry;
    entry.QmUI_SetCallBack(ApplyAnswer);
    // Declared after `entry`, so it is destroyed first: it requests a stop and joins while `entry`
    // and `options` still exist. The thread id is taken here, on the thread that opens the dialog.
    const std::jthread feeder(Feed, std::ref(entry), std::cref(options), GetCurrentThreadId());
    if (name == kTextOverlay) return VideoProcessTextOverlayUI(0, GetDesktopWindow(), 0);

    int count = 0;
    char** tokens = nullptr;
    // Fills in the count and the tokens that the dialog is then opened with.
    CVideoProcessData().InitDlg(name.data(), count, tokens, 0, 0, 0);
    entry.QmUI_Dialog(name.data(), nullptr, count, tokens);
}

}  // namespace host
