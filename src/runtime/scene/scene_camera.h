#pragma once

#include <memory>

#include "lumora/scene_change.h"
#include "runtime/scene/scene_settings.h"

namespace lumora {

/// One camera's video-change detection and the delivery of its alarms. Guarded by its lock in g_csScene.
class SceneCamera {
public:
    static constexpr uint32_t kRepeatMs = 5000;

    void Open(int camera, bool mirrored);
    void Close();

    /// Null while the camera is closed.
    const SceneAlarmActions* Actions() const { return m_open ? &m_open->actions : nullptr; }

    /// Returns the alarm state.
    int Process(uint8_t* frame, Size size, char* isNewAlarm, SceneAlarmCallback callback,
                uint32_t soundPeriodMs);

    /// Hands the output on again if an alarm is running.
    void RepeatOutput(SceneAlarmCallback callback) const;

    void FreeScalingBuffer() { m_scaled.reset(); }

private:
    struct Detector {
        SceneAlarmActions actions;
        int reportedDelayMs;
        CSceneChangeEngine engine;
    };

    // Larger than the picture they hold: the host's libraries expect this much room.
    using ScalingBuffer = AlignedBytes<320 * 240 * 2 + 1024>;
    using Snapshot = AlignedBytes<360 * 288 * 2>;

    struct Delivery {
        bool sound;
        bool output;
        bool isNew = false;
        bool withDelay = true;
    };

    uint8_t* FetchScaled();
    void CheckSnapshot(const uint8_t* picture, Tick now);
    void RepeatWhatIsDue(SceneAlarmCallback callback, uint32_t soundPeriodMs, Tick now);
    void Deliver(SceneAlarmCallback callback, Delivery delivery) const;

    int m_camera = 0;
    /// Shared with a running callback, which may close the camera.
    std::shared_ptr<Detector> m_open;
    std::unique_ptr<ScalingBuffer> m_scaled;

    /// Kept across closing and opening.
    std::unique_ptr<Snapshot> m_snapshot;
    Tick m_snapshotChecked = 0;

    bool m_alarm = false;
    uint32_t m_sinceSoundMs = 0;
    uint32_t m_sinceOutputMs = 0;
    Tick m_timersAdvanced = 0;
};

}  // namespace lumora
