/*
 * Watches one camera for a changed scene and prepares the alarms the host is to get. Open loads
 * the actions, settings and mask into a detector; Process feeds it frames, keeps track of whether
 * an alarm is running, and fills in either a new alarm or a repeat that is due. The caller holds
 * the camera's lock for all this and calls Deliver after releasing it, as the alarm has copies of
 * what it passes on.
 */
#include "runtime/scene/scene_camera.h"

#include <cstring>
#include <utility>

#include "formats/stored_size.h"
#include "lumora/host_libraries.h"
#include "runtime/region_files.h"

namespace lumora {

using Result = CSceneChangeEngine::Result;

void SceneCamera::Open(int camera, bool mirrored) {
    constexpr int kReportedExtraMs = 3000;
    // An open camera keeps its detector, so changed settings take effect after closing and opening
    // again.
    if (m_open) return;

    const SceneChangeSettings settings = ReadSceneChangeSettings(camera);
    // A missing or invalid mask file gives an empty list, not a failure.
    const RectList stored =
        RegionFile::SceneMask(camera).Read(RegionFile::IfInvalid::Keep).rects.value_or(RectList());
    // The mask is converted from its stored size because the engine is given pictures of the
    // standard size. A delay of 2000 ms is reported to the host as 5000.
    m_open = std::make_unique<Detector>(
        ReadSceneAlarmActions(camera), settings.delayMs + kReportedExtraMs,
        CSceneChangeEngine(settings, ToStandardFrame(stored, ReadSceneStoredSize(camera)), mirrored));
    m_camera = camera;
    // Close leaves this flag alone. If it stayed set, the first change after reopening would not
    // count as new.
    m_alarm = false;
}

void SceneCamera::Close() {
    m_open.reset();
    FreeScalingBuffer();
}

int SceneCamera::Process(uint8_t* frame, Size size, char* isNewAlarm, uint32_t soundPeriodMs,
                         std::optional<Alarm>* alarm) {
    if (!m_open || size.IsEmpty()) return 0;
    // A frame of another size is not scaled here: the camera's picture is requested in the
    // standard size instead, and without one the alarm state stays as it is.
    uint8_t* picture = size == kStandardSize ? frame : FetchScaled();
    if (!picture) return 0;

    const Tick now = GetTickCount();
    CSceneChangeEngine& engine = m_open->engine;
    const Result result = engine.SceneChangeDetection(picture, now);
    CheckSnapshot(picture, now);

    // Must come before the next line, which overwrites the old state it compares with.
    const bool isNew = result == Result::Changed && !m_alarm;
    // A frame that was not analysed says nothing about the scene, so a running alarm goes on
    // through it.
    if (result != Result::NotAnalysed) m_alarm = result == Result::Changed;
    if (isNewAlarm) *isNewAlarm = isNew;
    if (!m_alarm) return 0;

    if (isNew) {
        // Both periods start with the new alarm, so the first repeat comes a full period later.
        m_sinceSoundMs = m_sinceOutputMs = 0;
        m_timersAdvanced = now;
        if (alarm) *alarm = Prepare({m_open->actions.sound, m_open->actions.output, true});
    } else if (alarm) {
        *alarm = RepeatWhatIsDue(soundPeriodMs, now);
    }
    return static_cast<int>(Result::Changed);
}

uint8_t* SceneCamera::FetchScaled() {
    if (!m_scaled) m_scaled = std::make_unique<ScalingBuffer>();
    int scratch = 0;
    return QueryImage(m_camera, kStandardSize.width, kStandardSize.height, 1, 0, 0, m_scaled->data(),
                      &scratch)
               ? m_scaled->data()
               : nullptr;
}

void SceneCamera::CheckSnapshot(const uint8_t* picture, Tick now) {
    constexpr uint32_t kCheckEveryMs = 1000;
    if (TicksBetween(now, m_snapshotChecked) <= kCheckEveryMs) return;
    // Noted even if the engine wants no snapshot, so that it is asked at most about once a second
    // and not for every frame.
    m_snapshotChecked = now;
    if (!m_open->engine.WantsSnapshot()) return;

    // No memory for a snapshot is no reason to lose an alarm.
    if (!m_snapshot) m_snapshot.reset(new (std::nothrow) Snapshot());
    if (m_snapshot) std::memcpy(m_snapshot->data(), picture, kStandardSize.width * kStandardSize.height * 2);
}

std::optional<SceneCamera::Alarm> SceneCamera::RepeatWhatIsDue(uint32_t soundPeriodMs, Tick now) {
    // Takes the time since the last advance and moves the mark in one step. An action that is
    // switched off gains no time, so it does not become due.
    const uint32_t elapsedMs = TicksBetween(now, std::exchange(m_timersAdvanced, now));
    if (m_open->actions.sound) m_sinceSoundMs += elapsedMs;
    if (m_open->actions.output) m_sinceOutputMs += elapsedMs;

    // An action that is exactly on its period holds the other back, so that the next frame hands on both.
    if (m_sinceSoundMs == soundPeriodMs || m_sinceOutputMs == kRepeatMs) return std::nullopt;
    // With frames 40 ms apart, an output at exactly 5000 ms waits for the next frame and is due at
    // 5040.
    const Delivery due{m_sinceSoundMs > soundPeriodMs, m_sinceOutputMs > kRepeatMs};
    // Back to zero, not reduced by the period, so the excess of 40 ms is not carried over.
    if (due.sound) m_sinceSoundMs = 0;
    if (due.output) m_sinceOutputMs = 0;
    return due.sound || due.output ? std::optional(Prepare(due)) : std::nullopt;
}

std::optional<SceneCamera::Alarm> SceneCamera::RepeatOutput() const {
    if (!m_open || !m_alarm || !m_open->actions.output) return std::nullopt;
    // Leaves the timers alone, so the regular repeats keep their rhythm.
    return Prepare({.sound = false, .output = true, .withDelay = false});
}

SceneCamera::Alarm SceneCamera::Prepare(Delivery delivery) const {
    const SceneAlarmActions& actions = m_open->actions;
    // Stored indexes count from 0 and the host's from 1: module 0 is passed as 1, and 0 means no
    // output.
    const auto fromOne = [&](int index) { return delivery.output ? static_cast<int>(index + 1u) : 0; };
    // Without memory for the copy the alarm goes without its snapshot.
    std::unique_ptr<Snapshot> snapshot(m_snapshot ? new (std::nothrow) Snapshot(*m_snapshot) : nullptr);
    return {m_camera,
            delivery.sound ? actions.soundFile : "",
            fromOne(actions.module),
            fromOne(actions.pin),
            delivery.isNew,
            delivery.withDelay ? m_open->reportedDelayMs : 0,
            std::move(snapshot)};
}

void SceneCamera::Alarm::Deliver(SceneAlarmCallback callback) const {
    // Without a snapshot the host gets a size of 0 by 0 and a null picture. The pointers passed
    // belong to this alarm, so they hold only as long as it exists.
    const Size size = snapshot ? kStandardSize : Size{};
    callback(camera, soundFile.c_str(), module, pin, isNew, delayMs, size.width, size.height, 1,
             snapshot ? snapshot->data() : nullptr);
}

}  // namespace lumora
