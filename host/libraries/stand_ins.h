// How the host program and the tests talk to the stand-in libraries. Lumora itself uses none of this.
#pragma once

#include "lumora/host_libraries.h"

using StandInCommandSink = void (*)(void* context, QM_CMD* command);

extern "C" {

/// QmStorageMan.dll passes every command to `sink`. Set it while no command is being executed.
void LUMORA_CALL StandInSetCommandSink(StandInCommandSink sink, void* context);

/// The callback that QmStorageMan.dll was opened with; null while it is closed.
QM_CMD_CALLBACK* LUMORA_CALL StandInStorageClient();

/// Gives QMImageScale.dll a camera's latest picture as top-down YUY2 of an even width; null takes it away.
void LUMORA_CALL StandInSetPicture(int camera, const unsigned char* yuy2, int width, int height);
}
