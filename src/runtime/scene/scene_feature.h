#pragma once

#include "base/cameras.h"
#include "platform/thread_timer.h"
#include "runtime/exports.h"
#include "runtime/scene/scene_camera.h"

namespace lumora {

/// Video-change detection for all cameras.
struct SceneFeature {
    SceneFeature();

    /// The caller holds the camera's lock.
    void Open(int camera, bool mirrored);

    void FreeScalingBuffers();

    /// Each guarded by its lock in g_csScene.
    PerCamera<SceneCamera> m_cameras;

    CameraFlags<kCameraCount> m_bApplyFocus;
    CameraFlags<kCameraCount> m_bApplyView;
    CameraFlags<kCameraCount> m_bSceneCamera;

    /// What the data bridge hands out while no sound file is stored. Guarded by g_csApp.
    std::string m_strWavePath;

    std::atomic<void*> m_pfnSceneCallback = nullptr;
    std::atomic<SceneAlarmCallback> m_pfnSceneCallbackExt = nullptr;

    /// Measured once, on the sound file of the first camera to open.
    std::atomic<uint32_t> m_soundPeriodMs = SceneCamera::kRepeatMs;

private:
    std::atomic_flag m_soundMeasured;
    ThreadTimer m_alarmTimer;
};

}  // namespace lumora
