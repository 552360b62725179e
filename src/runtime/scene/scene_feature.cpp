#include "runtime/scene/scene_feature.h"

#include "base/saturate.h"
#include "platform/files.h"
#include "runtime/app.h"
#include "runtime/locks.h"

namespace lumora {
namespace {

constexpr UINT kAlarmTimerMs = 50;

void CALLBACK SceneAlarmTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    const SceneAlarmCallback callback = theApp.scene.m_pfnSceneCallbackExt;
    for (int camera = 0; callback && camera < kCameraCount; ++camera) {
        const auto alarm =
            WithCameraLock(g_csScene, camera, [&] { return theApp.scene.m_cameras[camera].RepeatOutput(); });
        // Outside the lock, as every call to the host: it may wait there for a thread that needs the camera.
        if (alarm) alarm->Deliver(callback);
    }
}

/// By the data rate in a canonical WAV header; 0 if the file has none.
uint32_t SoundLengthMs(const std::string& path) {
    constexpr size_t kRateOffset = 28;
    constexpr size_t kFormatEnd = 34;
    const Bytes header = ReadFileBytes(path, kFormatEnd).value_or(Bytes());
    if (header.size() < kFormatEnd) return 0;

    const int32_t bytesPerSecond = *ByteReader(ByteView(header).subspan(kRateOffset)).Read<int32_t>();
    return bytesPerSecond > 0 ? Truncate(double(FileLength(path)) / bytesPerSecond * 1000) : 0;
}

}  // namespace

SceneFeature::SceneFeature() : m_strWavePath(ReadSceneWavePath(DefaultSceneWavePath())) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        m_bApplyFocus.Set(camera, ReadSceneFocusAtStartUp(camera));
        m_bApplyView.Set(camera, ReadSceneViewAtStartUp(camera));
    }
}

void SceneFeature::Open(int camera, bool mirrored) {
    m_alarmTimer.Start(kAlarmTimerMs, SceneAlarmTimerProc);
    m_cameras[camera].Open(camera, mirrored);
    if (!m_soundMeasured.test_and_set())
        m_soundPeriodMs += SoundLengthMs(m_cameras[camera].Actions()->soundFile);
}

void SceneFeature::FreeScalingBuffers() {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        WithCameraLock(g_csScene, camera, [&] { m_cameras[camera].FreeScalingBuffer(); });
    }
}

}  // namespace lumora
