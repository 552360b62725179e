/*
 * Calls the dialog class through a copy whose original is already destroyed. Unknown dialog names
 * must be turned down, and settings stored for one camera must come back for that camera alone.
 */
#include "client.h"

namespace {

void __stdcall NeverCalled(char*, int, char**) {
    CHECK(false);
}

// Static, because this client has no C runtime to clear them.
IPCVA_Setting g_stored, g_fetched;
QMUI_INPUT_INFO g_info;

}  // namespace

void RunClient() {
    alignas(4) char room[sizeof(CVideoProcessUI)];
    CVideoProcessUI* original = new (room) CVideoProcessUI;
    // Under Microsoft's ABI a constructor returns its object's address, and a host may use that
    // result, so it has to be the storage passed in.
    CHECK(static_cast<void*>(original) == room);
    CVideoProcessUI entry(*original);
    entry = *original;
    original->~CVideoProcessUI();

    char unknown[] = "videoprotectiondlg";
    entry.QmUI_SetCallBack(NeverCalled);
    CHECK(entry.QmUI_Dialog(unknown, nullptr, 0, nullptr) == 2);
    CHECK(entry.QmUI_IsDialog(unknown) == 0);
    entry.QmUI_Answer(unknown, 0, nullptr);
    entry.QmUI_Video_SetInfo(g_info);
    entry.QmUI_Video(0, nullptr, 0, nullptr);

    char name[] = "IPCVA_SETTING";
    g_stored.rcRegion[7].bottom = 77;
    entry.QmUI_IPCVA_Setting(name, 63, g_stored);
    entry.QmUI_IPCVA_Setting(name, 64, g_stored);
    // Camera 62 gets the same settings under an unknown name, so the later fetch for it must find
    // a bottom of 0 and a region id of -1.
    entry.QmUI_IPCVA_Setting(unknown, 62, g_stored);
    entry.QmUI_IPCVA_ToCamera(name, 63, g_fetched);
    CHECK(g_fetched.rcRegion[7].bottom == 77 && g_fetched.nRegionId[0] == 0);
    entry.QmUI_IPCVA_ToCamera(name, 62, g_fetched);
    CHECK(g_fetched.rcRegion[7].bottom == 0 && g_fetched.nRegionId[0] == -1);

    // The 5 shows whether the call writes at all: an unknown name leaves it alone, a known one
    // sets it to 0.
    int changed = 5;
    entry.QmUI_GetStatusUI(unknown, changed);
    CHECK(changed == 5);
    entry.QmUI_GetStatusUI(name, changed);
    CHECK(changed == 0);
}
