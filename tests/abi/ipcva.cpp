/*
 * Checks that assignment returns its target, that opening or closing camera 5 twice succeeds, and
 * that cameras 64 and -1 are refused.
 */
#include "client.h"

void RunClient() {
    CQmIPCVA first(0), second(1);
    CHECK(&(first = second) == &first);
    CHECK(IPCVA_Open(5) && IPCVA_Open(5) && !IPCVA_Open(64));
    CHECK(IPCVA_Close(5) && IPCVA_Close(5) && !IPCVA_Close(-1));
}
