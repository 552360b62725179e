// The settings dialogs.
#pragma once

#include "api.h"
#include "data_bridge.h"
#include "ipcva.h"

/// How the host's frames are laid out.
struct QMUI_INPUT_INFO {
    /// 0 if the rows run from bottom to top. Only the heat-map dialog heeds it.
    unsigned char bUpright;
    unsigned char reserved[67];
};
static_assert(sizeof(QMUI_INPUT_INFO) == 68);

/// Opens the dialogs by name and feeds them live video. Names are compared exactly.
class LUMORA_CLASS CVideoProcessUI {
public:
    CVideoProcessUI();
    CVideoProcessUI(const CVideoProcessUI& other);
    ~CVideoProcessUI();
    CVideoProcessUI& operator=(const CVideoProcessUI& other);

    void QmUI_SetCallBack(DialogAnswerCallback callback);

    /// Runs "VideoProtectionDlg", "SceneChangeDlg", "MotionDetectionDlg", "HeatmapDlg", "IPCVADlg" or
    /// "IPCVASettingDlg" modally, filled from a list such as CVideoProcessData::InitDlg gives, and returns 2.
    /// After OK the first four call the callback; the heat-map dialog has saved its own files and passes no
    /// tokens. `parent` may be null. The texts are the language file's only if the thread has initialised
    /// COM.
    int QmUI_Dialog(char* dialogName, HWND__* parent, int count, char** tokens);

    /// Offers a YUY2 frame to the dialog that this object has opened; any thread may call it at any time.
    /// The size is the header's, and `length` is not used. The heat-map dialog's test draws into the frame.
    void QmUI_Video(int camera, unsigned char* frame, int length, tagBITMAPINFOHEADER* header);
    void QmUI_Video_SetInfo(QMUI_INPUT_INFO info);

    /// Store and fetch the analysis areas of a camera (0..63). `name` must be "IPCVA_SETTING". The motion
    /// dialog takes the areas out of the record, and remembers them until another record is stored.
    void QmUI_IPCVA_Setting(char* name, int camera, IPCVA_Setting setting);
    void QmUI_IPCVA_ToCamera(char* name, int camera, IPCVA_Setting& setting);

    /// For the name "IPCVA_SETTING": 1 if the motion dialog was last closed with OK and no call has asked
    /// since, else 0. OK writes only the areas that were taken from a record or drawn by the user.
    void QmUI_GetStatusUI(char* name, int& changed);

    /// Always 0.
    int QmUI_IsDialog(char* dialogName);

    /// Does nothing.
    void QmUI_Answer(char* dialogName, int count, char** tokens);

private:
    DialogAnswerCallback m_pfnCallback;
    char m_szDialogName[260];
    QMUI_INPUT_INFO m_InputInfo;
};
static_assert(sizeof(CVideoProcessUI) == 332);
