// The process-wide locks. Where they nest, the order is: g_csDlgStr, g_csApp, a camera's lock,
// g_csEngineCreate.
#pragma once

#include "base/cameras.h"
#include "platform/lock.h"

namespace lumora {

/// The building of every list handed to the host, and the camera names that lists carry.
inline CCriticalSection g_csDlgStr;

/// Privacy masking, the dialogs' frame feed, their opening and closing, and the data bridge's answer.
inline CCriticalSection g_csApp;

inline PerCamera<CCriticalSection> g_csScene;
inline PerCamera<CCriticalSection> g_csMotion;
inline PerHeatmapCamera<CCriticalSection> g_csHeatmap;
inline PerCamera<CCriticalSection> g_csIPCVA;

/// The creation of motion, heat-map and IP-camera objects.
inline CCriticalSection g_csEngineCreate;

/// The IP-camera state query and its answer buffer.
inline CCriticalSection g_csIPCVAState;

/// Reading, writing or deleting a region file, and writing the keys that describe it; no other lock is taken
/// under it. A reader that met a file half written would delete it as damaged.
inline CCriticalSection g_csRegionFiles;

}  // namespace lumora
