/*
 * Reads and writes the scene-change keys of each camera and the one sound path that all cameras
 * share. A camera's keys are reached through SceneSection, and each call goes back to the section,
 * so no value is remembered here between calls. Switches are compared as text, while numbers go
 * through ParseDecimal.
 */
#include "runtime/scene/scene_settings.h"

#include "formats/decimal.h"
#include "formats/stored_size.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

constexpr char kFileName[] = "VideoSceneSet.ini";
constexpr char kApplyFocus[] = "ApplyFocus";
constexpr char kApplyView[] = "ApplyView";
constexpr char kVideoSize[] = "VideoSize";
constexpr char kWavePathKey[] = "1";

// Keys within a record keep their order too: IoAlarm gives its switch, then the module, then the
// pin. The fallback of 1 for focus and view agrees with the start-up readers, not with
// ReadSceneChangeSettings, which falls back to 0.
constexpr SettingRecord kRecords[] = {
    {kApplyFocus, 1, SettingKey::OnUnlessZero},
    {kApplyView, 1, SettingKey::OnUnlessZero},
    {"Sensitivity", 3},
    {"DelayTime", 5},
    {"WaveAlarm", 0},
    {"IoAlarm", {"IoAlarm", 0}, {"IoAlarmMod", 0}, {"IoAlarmPin", 0}},
    {"NeverRecycle", 0},
    {"LightChange", 0},
    {"DisableAlarm", {"DisableAlarm", 0}, {"DisableAlarmType", 0}, {"DisableAlarmTime", 5}},
    {"AlarmInterval", {"AlarmIntervalEnable", 0}, {"AlarmIntervalTime", 5}},
};

IniSection WavePathSection() {
    return {DataPath(kFileName), "WavePath"};
}

// Only the exact text "1" counts as on, so "2" or "01" is off.
bool IsOne(const IniSection& section, const char* key, const char* fallback = "0") {
    return section.Text(key, fallback) == "1";
}

int Number(const IniSection& section, const char* key, const char* fallback = "0") {
    return ParseDecimal(section.Text(key, fallback));
}

}  // namespace

IniSection SceneSection(int camera) {
    return CameraSection(kFileName, camera);
}

SceneChangeSettings ReadSceneChangeSettings(int camera) {
    const IniSection section = SceneSection(camera);
    // The delay is stored in seconds, and one outside 3 to 1800 becomes 5: a stored 2 gives 5000
    // ms, a stored 1800 gives 1,800,000 ms. The range test comes before the unsigned
    // multiplication, so a negative number never reaches it.
    const int delay = Number(section, "DelayTime", "5");
    // The interval is stored in minutes and counts only while its switch is 1: 5 minutes become
    // 300,000 ms, and with the switch off the result is 0.
    const bool hasInterval = Number(section, "AlarmIntervalEnable") == 1;
    return {
        .focus = section.Text(kApplyFocus, "0") != "0",
        .view = IsOne(section, kApplyView),
        .lightChange = IsOne(section, "LightChange"),
        .sensitivity = Number(section, "Sensitivity", "3"),
        .delayMs = (delay < 3 || delay > 1800 ? 5 : delay) * 1000u,
        .intervalMs = hasInterval ? Number(section, "AlarmIntervalTime", "5") * 60'000u : 0,
    };
}

SceneAlarmActions ReadSceneAlarmActions(int camera) {
    const IniSection section = SceneSection(camera);
    return {
        .sound = IsOne(section, "WaveAlarm"),
        .soundFile = ReadSceneWavePath(DefaultSceneWavePath()),
        .output = IsOne(section, "IoAlarm"),
        .module = Number(section, "IoAlarmMod"),
        .pin = Number(section, "IoAlarmPin"),
        .keepRecord = ReadSceneKeepsRecord(camera),
    };
}

bool ReadSceneKeepsRecord(int camera) {
    return IsOne(SceneSection(camera), "NeverRecycle");
}

bool ReadSceneFocusAtStartUp(int camera) {
    return IsOne(SceneSection(camera), kApplyFocus, "1");
}

bool ReadSceneViewAtStartUp(int camera) {
    return IsOne(SceneSection(camera), kApplyView, "1");
}

SettingRecords SceneRecords() {
    return kRecords;
}

std::string ReadSceneWavePath(const std::string& ifUnset) {
    // The text "NULL" marks an unset path, so a stored "NULL" gives the caller's fallback just as
    // a missing key does.
    const std::string path = WavePathSection().Text(kWavePathKey, "NULL");
    return path == "NULL" ? ifUnset : path;
}

std::string DefaultSceneWavePath() {
    return ExePath("VideoChangeSound.wav");
}

bool WriteSceneWavePath(const std::string& path) {
    return WavePathSection().Write(kWavePathKey, path);
}

Size ReadSceneStoredSize(int camera) {
    return ParseStoredSize(SceneSection(camera).Text(kVideoSize, kStandardSizeText));
}

// Takes no size, because the one it stores is always the standard size, which is also the fallback
// of ReadSceneStoredSize.
bool WriteSceneStoredSize(int camera) {
    return SceneSection(camera).Write(kVideoSize, kStandardSizeText);
}

}  // namespace lumora
