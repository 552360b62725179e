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
    if (m_open) return;

    const SceneChangeSettings settings = ReadSceneChangeSettings(camera);
    const RectList stored =
        RegionFile::SceneMask(camera).Read(RegionFile::IfInvalid::Keep).rects.value_or(RectList());
    m_open = std::make_shared<Detector>(
        ReadSceneAlarmActions(camera), settings.delayMs + kReportedExtraMs,
        CSceneChangeEngine(settings, ToStandardFrame(stored, ReadSceneStoredSize(camera)), mirrored));
    m_camera = camera;
    m_alarm = false;
}

void SceneCamera::Close() {
    m_open.reset();
    FreeScalingBuffer();
}

int SceneCamera::Process(uint8_t* frame, Size size, char* isNewAlarm, SceneAlarmCallback callback,
                         uint32_t soundPeriodMs) {
    if (!m_open || size.IsEmpty()) return 0;
    uint8_t* picture = size == kStandardSize ? frame : FetchScaled();
    if (!picture) return 0;

    const Tick now = GetTickCount();
    CSceneChangeEngine& engine = m_open->engine;
    const Result result = engine.SceneChangeDetection(picture, now);
    CheckSnapshot(picture, now);

    const bool isNew = result == Result::Changed && !m_alarm;
    if (result != Result::NotAnalysed) m_alarm = result == Result::Changed;
    if (isNewAlarm) *isNewAlarm = isNew;
    if (!m_alarm) return 0;

    if (isNew) {
        m_sinceSoundMs = m_sinceOutputMs = 0;
        m_timersAdvanced = now;
        if (callback) Deliver(callback, {m_open->actions.sound, m_open->actions.output, true});
    } else if (callback) {
        RepeatWhatIsDue(callback, soundPeriodMs, now);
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
    m_snapshotChecked = now;
    if (!m_open->engine.WantsSnapshot()) return;

    // No memory for a snapshot is no reason to lose an alarm.
    if (!m_snapshot) m_snapshot.reset(new (std::nothrow) Snapshot());
    if (m_snapshot) std::memcpy(m_snapshot->data(), picture, kStandardSize.width * kStandardSize.height * 2);
}

void SceneCamera::RepeatWhatIsDue(SceneAlarmCallback callback, uint32_t soundPeriodMs, Tick now) {
    const uint32_t elapsedMs = TicksBetween(now, std::exchange(m_timersAdvanced, now));
    if (m_open->actions.sound) m_sinceSoundMs += elapsedMs;
    if (m_open->actions.output) m_sinceOutputMs += elapsedMs;

    // An action that is exactly on its period holds the other back, so that the next frame hands on both.
    if (m_sinceSoundMs == soundPeriodMs || m_sinceOutputMs == kRepeatMs) return;
    const Delivery due{m_sinceSoundMs > soundPeriodMs, m_sinceOutputMs > kRepeatMs};
    if (due.sound) m_sinceSoundMs = 0;
    if (due.output) m_sinceOutputMs = 0;
    if (due.sound || due.output) Deliver(callback, due);
}

void SceneCamera::RepeatOutput(SceneAlarmCallback callback) const {
    if (m_open && m_alarm && m_open->actions.output)
        Deliver(callback, {.sound = false, .output = true, .withDelay = false});
}

void SceneCamera::Deliver(SceneAlarmCallback callback, Delivery delivery) const {
    const std::shared_ptr<const Detector> open = m_open;
    const auto fromOne = [&](int index) { return delivery.output ? static_cast<int>(index + 1u) : 0; };
    const Size size = m_snapshot ? kStandardSize : Size{};
    callback(m_camera, delivery.sound ? open->actions.soundFile.c_str() : "", fromOne(open->actions.module),
             fromOne(open->actions.pin), delivery.isNew, delivery.withDelay ? open->reportedDelayMs : 0,
             size.width, size.height, 1, m_snapshot ? m_snapshot->data() : nullptr);
}

}  // namespace lumora
