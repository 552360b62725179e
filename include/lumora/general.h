// The calls that belong to no single feature. Make them from the host's user-interface thread.
//
// Loading the library creates its folders, which changes the process's current directory, and starts a
// timer on the loading thread. Unload it with no call or timer callback in progress, best from that same
// thread: a timer of any other living thread stops too, but leaves two pages of memory behind.
#pragma once

#include "api.h"

/// Names the host's main window. The first call creates a hidden pop-up window on the calling thread,
/// unless the host is the remote viewer or the video-wall program. Focus and activation stay as they are.
LUMORA_API void LUMORA_CALL VideoProcessSetParentWindow(HWND__* window);

/// Keeps `callback`, which is never called, and returns it.
LUMORA_API void* LUMORA_CALL VideoProcessAddCallbackFunction(void* callback);

/// Sets the name under which the dialogs list a camera (0..63); at most 255 characters are kept.
/// Until then a camera is "Cam 1", "Cam 2" and so on.
LUMORA_API void LUMORA_CALL VideoProcessSetCameraName(int camera, const char* name);

/// Call before unloading. Frees scratch buffers; every feature stays usable.
LUMORA_API void LUMORA_CALL VideoProcessTerminate();
