#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lumora/scene_change.h"
#include "runtime/scene/scene_settings.h"

namespace lumora {

/// One camera's video-change detection and the delivery of its alarms. Guarded by its lock in g_csScene.
class SceneCamera {
    // Larger than the picture it holds: the host's libraries expect this much room.
    using Snapshot = AlignedBytes<360 * 288 * 2>;

public:
    static constexpr uint32_t kRepeatMs = 5000;

    /// What one call hands to the host's callback, which is called once the camera's lock is released. So
    /// it holds its own copy of everything it passes: the callback may close the camera or paint the
    /// snapshot, and another thread may take the next snapshot meanwhile.
    struct Alarm {
        int camera;
        std::string soundFile;
        int module;
        int pin;
        bool isNew;
        int delayMs;
        std::unique_ptr<Snapshot> snapshot;

        void Deliver(SceneAlarmCallback callback) const;
    };

    void Open(int camera, bool mirrored);
    void Close();

    /// Null while the camera is closed.
    const SceneAlarmActions* Actions() const { return m_open ? &m_open->actions : nullptr; }

    /// Returns the alarm state. `alarm` receives what the host's callback is to get, if anything; it is null
    /// while the host has no callback.
    int Process(uint8_t* frame, Size size, char* isNewAlarm, uint32_t soundPeriodMs,
                std::optional<Alarm>* alarm);

    /// The output to hand on again, if an alarm is running.
    std::optional<Alarm> RepeatOutput() const;

    void FreeScalingBuffer() { m_scaled.reset(); }

private:
    struct Detector {
        SceneAlarmActions actions;
        int reportedDelayMs;
        CSceneChangeEngine engine;
    };

    // Larger than the picture it holds, as the snapshot is.
    using ScalingBuffer = AlignedBytes<320 * 240 * 2 + 1024>;

    struct Delivery {
        bool sound;
        bool output;
        bool isNew = false;
        bool withDelay = true;
    };

    uint8_t* FetchScaled();
    void CheckSnapshot(const uint8_t* picture, Tick now);
    std::optional<Alarm> RepeatWhatIsDue(uint32_t soundPeriodMs, Tick now);
    Alarm Prepare(Delivery delivery) const;

    int m_camera = 0;
    std::unique_ptr<Detector> m_open;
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
