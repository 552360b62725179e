// The settings as data, for a host that draws its own screens or that runs the library's dialogs.
//
// A list is a count and an array of texts: keys, each followed by its operands. Numbers are decimal, and
// coordinates lie in a 320 x 240 frame. docs/token-lists.md gives the keys of each dialog name.
#pragma once

#include "api.h"

/// Gets a dialog's name and its answer, in the form that CVideoProcessData::QmData_Answer applies.
/// The tokens are valid only during the call. It must not throw.
using DialogAnswerCallback = void(LUMORA_CALL*)(char* dialogName, int count, char** tokens);

/// Hands out and applies a feature's settings by the name of its dialog. Names are compared exactly.
class LUMORA_CLASS CVideoProcessData {
public:
    CVideoProcessData();
    CVideoProcessData(const CVideoProcessData& other);
    CVideoProcessData& operator=(const CVideoProcessData& other);
    ~CVideoProcessData();

    /// 1 for "VideoProtectionDlg", "SceneChangeDlg", "MotionDetectionDlg", "HeatmapDlg", "IPCVADlg" and
    /// "IPCVASettingDlg", else 0.
    int QmData_IsDialog(char* dialogName);

    /// The stored settings of the cameras 0..63 that the host has declared for the feature; an empty list
    /// for an unknown name. "Apply" is always handed out as 1. A damaged region file is deleted.
    ///
    /// The library has one buffer for all lists, so build one at a time: this one is valid until the next
    /// InitDlg or the next answer of a dialog. Lists asked for at once are built one after the other.
    void InitDlg(char* dialogName, int& count, char**& tokens, int ignored1, int ignored2, int spare);

    /// Stores an answer for one of the first four names. An engine sees new settings when it is next opened.
    /// "NonStopClose" closes its cameras, and those that "NonStopOpen" does not name stay closed until the
    /// host opens them: after a dialog, these include the cameras that the user left unchanged.
    /// If anything cannot be saved, the rest still is, and a debug text is sent.
    void QmData_Answer(char* dialogName, int count, char** tokens);

    /// The callback is kept and never called.
    void QmData_SetCallBack(DialogAnswerCallback callback);

    /// Does nothing.
    void QmData_GetDialogParam(char* dialogName, int& count, char**& tokens);

private:
    DialogAnswerCallback m_pfnCallback;
    int m_nFrameWidth;
    int m_nFrameHeight;
    int m_nSpare;
};
static_assert(sizeof(CVideoProcessData) == 16);
