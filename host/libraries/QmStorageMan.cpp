// Stands in for the host's storage manager: it stores nothing, and hands each command to whoever listens.
#include "stand_ins.h"

namespace {

struct StorageManager {
    QM_CMD_CALLBACK* client = nullptr;
    StandInCommandSink sink = nullptr;
    void* sinkContext = nullptr;
} g_manager;

}  // namespace

// There is one manager, and its address is the handle. Opening it again replaces the callback.
void* LUMORA_CALL QmStorageManDll_Init(QM_CMD_CALLBACK* callback) {
    g_manager.client = callback;
    return &g_manager;
}

int LUMORA_CALL QmStorageManDll_Execute(void* handle, QM_CMD* command) {
    if (handle != &g_manager || !g_manager.client) return 0;
    // The sink sees the command before the client does, and the client's answer is the result.
    if (g_manager.sink) g_manager.sink(g_manager.sinkContext, command);
    return g_manager.client->OnCommand(command);
}

void LUMORA_CALL QmStorageManDll_Uninit(void* handle) {
    // The sink stays set, so it also serves the next client.
    if (handle == &g_manager) g_manager.client = nullptr;
}

void LUMORA_CALL StandInSetCommandSink(StandInCommandSink sink, void* context) {
    g_manager.sink = sink;
    g_manager.sinkContext = context;
}

QM_CMD_CALLBACK* LUMORA_CALL StandInStorageClient() {
    return g_manager.client;
}
