/*
 * Checks that a data bridge built in the host's own storage can be copied and assigned, and that
 * the copy still works once the first object is destroyed. The sixth token must name camera 7,
 * which was opened before.
 */
#include "client.h"

void RunClient() {
    void* room[4];
    CVideoProcessData* first = new (room) CVideoProcessData;
    CHECK(static_cast<void*>(first) == room);
    CVideoProcessData bridge(*first);
    bridge = *first;
    first->~CVideoProcessData();

    static char name[] = "IPCVASettingDlg";
    CHECK(bridge.QmData_IsDialog(name) == 1);
    bridge.QmData_SetCallBack(nullptr);

    int count = 0;
    char** tokens = nullptr;
    Open_IPCVA_Setting_Camera(7);
    bridge.InitDlg(name, count, tokens, 0, 0, 0);
    bridge.QmData_GetDialogParam(name, count, tokens);
    CHECK(count == 6 && tokens[5][0] == '7');
    bridge.QmData_Answer(name, count, tokens);
}
